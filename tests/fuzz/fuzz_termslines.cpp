// The terms reader against a separate reading by std::getline: the text
// shown is the file's lines, each followed by CR LF, whatever the bytes.
#include "shell/agreement.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string content(reinterpret_cast<const char*>(data), size);

    std::istringstream lines(content);
    std::string expected;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r' && !lines.eof())
            line.pop_back(); // the CR of a CR LF line end
        expected += line + "\r\n";
    }

    if (numbrook::JoinTermsLines(content) != QByteArrayView(expected)) {
        std::fprintf(stderr, "the terms text differs from its lines; file of %zu bytes\n", size);
        std::abort();
    }
    return 0;
}
