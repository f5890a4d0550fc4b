// readNumber against a second, separately written reading of the same
// grammar: skip blanks, tabs and line feeds anywhere; an optional sign; digits
// with at most one '.'; an exponent only when a digit follows "e", "e+" or
// "e-". A decimal digit of any script counts as the ASCII digit of its value:
// the reference decodes UTF-8 with the C library and takes digit values from
// Qt's Unicode data by its own calls, apart from the program's decoder. The
// accepted characters are then converted by strtod, so the fuzzer also checks
// readNumber's own conversion, overflow and underflow included.
#include "drill/numbers.h"

#include <QChar>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>

namespace {

class Cursor {
public:
    explicit Cursor(std::string_view text)
        : m_text(text)
    {
        skipBlanks();
    }
    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }
    char take()
    {
        const char c = m_text[m_pos++];
        skipBlanks();
        return c;
    }
    std::size_t mark() const { return m_pos; }
    void rewind(std::size_t mark) { m_pos = mark; }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() &&
               (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\n'))
            ++m_pos;
    }
    std::string_view m_text;
    std::size_t m_pos = 0;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The characters of text that form its leading number, blanks removed;
// empty when the text does not begin with one.
std::string leadingNumber(std::string_view text)
{
    Cursor in(text);
    std::string taken;
    if (in.peek() == '+' || in.peek() == '-')
        taken += in.take();
    bool sawDigit = false;
    bool sawPoint = false;
    while (isDigit(in.peek()) || (in.peek() == '.' && !sawPoint)) {
        sawDigit = sawDigit || isDigit(in.peek());
        sawPoint = sawPoint || in.peek() == '.';
        taken += in.take();
    }
    if (!sawDigit)
        return {};
    if (in.peek() == 'e' || in.peek() == 'E') {
        const std::size_t beforeExponent = in.mark();
        std::string exponent(1, in.take());
        if (in.peek() == '+' || in.peek() == '-')
            exponent += in.take();
        if (isDigit(in.peek())) {
            while (isDigit(in.peek()))
                exponent += in.take();
            taken += exponent;
        } else {
            in.rewind(beforeExponent);
        }
    }
    return taken;
}

// The text as ASCII: a decimal digit of any script as its ASCII digit, any
// other character past ASCII, or a byte that is not valid UTF-8, as '?'.
std::string asciiDigits(std::string_view text)
{
    std::string ascii;
    std::mbstate_t state{};
    for (std::size_t i = 0; i < text.size();) {
        wchar_t c = 0;
        const std::size_t used = std::mbrtowc(&c, text.data() + i, text.size() - i, &state);
        if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2)) {
            state = std::mbstate_t{};
            ascii += '?';
            ++i;
            continue;
        }
        i += used == 0 ? 1 : used; // used is 0 for a NUL character
        const auto code = static_cast<char32_t>(c);
        if (code < 0x80)
            ascii += static_cast<char>(code);
        else if (QChar::category(code) == QChar::Number_DecimalDigit)
            ascii += static_cast<char>('0' + QChar::digitValue(code));
        else
            ascii += '?';
    }
    return ascii;
}

double referenceReading(std::string_view text)
{
    const std::string number = leadingNumber(asciiDigits(text));
    return number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::setlocale(LC_CTYPE, "C.UTF-8");
    std::setlocale(LC_NUMERIC, "C");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double got = numbrook::readNumber(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    const double expected = referenceReading(text);
    if (std::isnan(got) || std::memcmp(&got, &expected, sizeof got) != 0) {
        std::fprintf(stderr, "readNumber gave %.17g, the reference reading %.17g\n", got, expected);
        std::abort();
    }
    return 0;
}
