// The agreement file's field reader on any content: it never returns more
// than the file holds, its value is a piece of the file, and a value written
// in either form a list field allows reads back unchanged.
#include "shell/agreement.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool holds, const char* what, std::string_view content)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s; content of %zu bytes\n", what, content.size());
    std::abort();
}

bool onlyBlanks(std::string_view text)
{
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string without(std::string_view text, std::string_view characters)
{
    std::string kept;
    for (char c : text) {
        if (characters.find(c) == std::string_view::npos)
            kept += c;
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);

    const std::optional<QByteArray> read = numbrook::ReadFirstField(content);
    const std::optional<std::string_view> field =
        read ? std::optional<std::string_view>(std::in_place, read->constData(), read->size()) : std::nullopt;
    require(field.has_value() != onlyBlanks(content), "a field found in blanks, or none in text", content);
    if (field) {
        require(field->size() <= content.size(), "the field is longer than the file", content);
        require(content.find(*field) != std::string_view::npos, "the field is not in the file", content);
        const bool quoted = content[content.find_first_not_of(" \t")] == '"';
        require(field->find_first_of(quoted ? "\"" : ",\r\n") == std::string_view::npos,
                "the field runs past its end", content);
    }

    // Any text without quotes, quoted and followed by more of the file.
    const std::string value = without(content, "\"");
    const std::string quotedFile = " \t\"" + value + "\"," + std::string(content);
    require(numbrook::ReadFirstField(quotedFile) == QByteArrayView(value),
            "a quoted value does not read back", content);

    // The same without quotes, where it cannot be mistaken for its end.
    std::string plain = without(content, "\",\r\n");
    plain.erase(0, plain.find_first_not_of(" \t"));
    if (!plain.empty()) {
        const std::string plainFile = "  " + plain + "\r\n" + std::string(content);
        require(numbrook::ReadFirstField(plainFile) == QByteArrayView(plain),
                "a plain value does not read back", content);
    }
    return 0;
}
