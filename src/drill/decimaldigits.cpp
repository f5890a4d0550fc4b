#include "drill/decimaldigits.h"

#include <QChar>
#include <QList>
#include <QString>

namespace numbrook {

int decimalDigitValue(char32_t c)
{
    return QChar::category(c) == QChar::Number_DecimalDigit ? QChar::digitValue(c) : -1;
}

std::string asciiDigits(std::string_view utf8)
{
    // Qt's decoder puts a replacement character, which is no digit, for each
    // malformed sequence.
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    std::string ascii;
    ascii.reserve(utf8.size());
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80)
            ascii.push_back(static_cast<char>(c));
        else if (const int digit = decimalDigitValue(c); digit >= 0)
            ascii.push_back(static_cast<char>('0' + digit));
        else
            ascii.push_back('?');
    }
    return ascii;
}

} // namespace numbrook
