#include "drill/numbers.h"

#include "drill/decimaldigits.h"

#include <QByteArray>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace numbrook {

namespace {

// The power of ten of a number's leading digit, such as 2 for "123" and -3 for
// "0.00123", saturated far beyond what a double holds. Only used to tell an
// overflow from an underflow.
long long decimalOrder(std::string_view number)
{
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        const bool negative = number[i] == '-';
        if (number[i] == '+' || number[i] == '-')
            ++i;
        for (; i < number.size() && exponent < 1'000'000'000; ++i)
            exponent = exponent * 10 + (number[i] - '0');
        if (negative)
            exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return std::numeric_limits<long long>::min();
    const long long order =
        first < point ? static_cast<long long>(point - first - 1) : -static_cast<long long>(first - point);
    return order + exponent;
}

} // namespace

double readNumber(QByteArrayView text)
{
    // A digit of any script counts at its value; every other rule reads ASCII.
    const std::string ascii =
        asciiDigits(std::string_view(text.data(), static_cast<std::size_t>(text.size())));
    std::string compact;
    compact.reserve(ascii.size());
    for (char c : ascii) {
        if (c != ' ' && c != '\t' && c != '\n')
            compact.push_back(c);
    }

    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t n = compact.size();
    std::size_t i = 0;
    bool negative = false;
    if (i < n && (compact[i] == '+' || compact[i] == '-')) {
        negative = compact[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    std::size_t digits = 0;
    while (i < n && isDigit(compact[i])) {
        ++i;
        ++digits;
    }
    if (i < n && compact[i] == '.') {
        ++i;
        while (i < n && isDigit(compact[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    std::size_t end = i;
    if (i < n && (compact[i] == 'e' || compact[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (compact[j] == '+' || compact[j] == '-'))
            ++j;
        if (j < n && isDigit(compact[j])) {
            while (j < n && isDigit(compact[j]))
                ++j;
            end = j;
        }
    }

    // The unsigned mantissa and exponent, read exactly rounded in the C
    // locale; the sign is applied here.
    std::string number = compact.substr(mantissaStart, end - mantissaStart);
    if (number.front() == '.')
        number.insert(number.begin(), '0');
    bool inRange = false;
    double value = QByteArray(number.data(), static_cast<qsizetype>(number.size())).toDouble(&inRange);
    if (!inRange)
        value = decimalOrder(number) < 0 ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

QString formatScoreNumber(double value)
{
    // The shorter of the plain and the exponent form, each with the fewest
    // digits that read back as the same value; the plain form on a tie.
    const double magnitude = std::fabs(value);
    QByteArray plain = QByteArray::number(magnitude, 'f', QLocale::FloatingPointShortest);
    if (!plain.contains('.'))
        plain = QByteArray::number(magnitude, 'f', 0); // every digit of a whole number
    const QByteArray exponent = QByteArray::number(magnitude, 'e', QLocale::FloatingPointShortest);
    const QByteArray& digits = exponent.size() < plain.size() ? exponent : plain;
    return QLatin1Char(std::signbit(value) && value != 0.0 ? '-' : ' ') + QString::fromLatin1(digits);
}

} // namespace numbrook
