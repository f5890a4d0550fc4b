/*
 * Pure text functions over bytes already read: one picks out the first field, the other normalises
 * line ends. They open no file and keep no state.
 */
#include "shell/agreement.h"

namespace numbrook {

std::optional<std::string> ReadFirstField(std::string_view fileContent)
{
    const std::size_t start = fileContent.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = fileContent.substr(start);

    if (rest.front() == '"') {
        rest.remove_prefix(1);
        return std::string(rest.substr(0, rest.find('"')));
    }
    // Blanks before the comma stay in the field, so "no ,x" gives "no " and does not equal "no".
    return std::string(rest.substr(0, rest.find_first_of(",\r\n")));
}

std::string JoinTermsLines(std::string_view fileContent)
{
    std::string text;
    text.reserve(fileContent.size() + fileContent.size() / 16 + 2);
    while (!fileContent.empty()) {
        const std::size_t end = fileContent.find('\n');
        std::string_view line = fileContent.substr(0, end);
        // A CR at the very end of the file stays, so "a\r" becomes "a\r\r\n".
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        text.append(line);
        text.append("\r\n");
        if (end == std::string_view::npos)
            break;
        fileContent.remove_prefix(end + 1);
    }
    return text;
}

} // namespace numbrook
