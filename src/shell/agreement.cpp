/*
 * Cuts the first field out of a text and rewrites a text's line ends as CR LF, both by narrowing a
 * view of the caller's bytes and copying only what is returned.
 */
#include "shell/agreement.h"

namespace numbrook {

namespace {

// The position of the first byte of text that is one of chars, or the size
// of text where there is none.
qsizetype findFirstOf(QByteArrayView text, QByteArrayView chars)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (chars.contains(text[i]))
            return i;
    }
    return text.size();
}

} // namespace

std::optional<QByteArray> ReadFirstField(QByteArrayView fileContent)
{
    qsizetype start = 0;
    while (start < fileContent.size() && (fileContent[start] == ' ' || fileContent[start] == '\t'))
        ++start;
    // Blanks alone give nothing, whereas ",x" gives an empty field. Past this check rest has a
    // first byte to look at.
    if (start == fileContent.size())
        return std::nullopt;
    QByteArrayView rest = fileContent.sliced(start);

    if (rest.front() == '"') {
        rest = rest.sliced(1);
        return rest.first(findFirstOf(rest, "\"")).toByteArray();
    }
    return rest.first(findFirstOf(rest, ",\r\n")).toByteArray();
}

QByteArray JoinTermsLines(QByteArrayView fileContent)
{
    QByteArray text;
    // Room for the CRs added to lines of 16 bytes or more on average, and for a last CR LF;
    // shorter lines only make it grow.
    text.reserve(fileContent.size() + fileContent.size() / 16 + 2);
    while (!fileContent.isEmpty()) {
        const qsizetype end = fileContent.indexOf('\n');
        QByteArrayView line = end < 0 ? fileContent : fileContent.first(end);
        if (end >= 0 && line.endsWith('\r'))
            line.chop(1);
        text.append(line);
        text.append("\r\n");
        if (end < 0)
            break;
        fileContent = fileContent.sliced(end + 1);
    }
    return text;
}

} // namespace numbrook
