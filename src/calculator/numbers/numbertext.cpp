#include "numbers/numbertext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Below this magnitude a double times 10000 still fits the Currency range, so
// the double can be written through the same rounding as its Currency value.
constexpr double kCurrencyWritable = 9.0e14;

} // namespace

double textToNumber(const QString& text)
{
    const QChar* chars = text.constData();
    const qsizetype size = text.size();
    qsizetype i = 0;

    while (i < size && (chars[i] == u' ' || chars[i] == u'\t'))
        ++i;

    bool negative = false;
    if (i < size && (chars[i] == u'+' || chars[i] == u'-')) {
        negative = chars[i] == u'-';
        ++i;
    }

    // Leading zeros carry nothing and would only lengthen the buffer.
    while (i < size && chars[i] == u'0' && i + 1 < size && isAsciiDigit(chars[i + 1]))
        ++i;
    const qsizetype wholeBegin = i;
    while (i < size && isAsciiDigit(chars[i]))
        ++i;
    const qsizetype wholeEnd = i;

    qsizetype fractionBegin = i;
    qsizetype fractionEnd = i;
    if (i < size && chars[i] == u'.') {
        ++i;
        fractionBegin = i;
        while (i < size && isAsciiDigit(chars[i]))
            ++i;
        fractionEnd = i;
    }

    if (wholeBegin == wholeEnd && fractionBegin == fractionEnd)
        return 0.0; // no digit at all: "", "-", ".", "abc", "NO DATA!"

    // Rebuild the number in the one shape from_chars reads the same everywhere:
    // digits, then "." and digits, no sign, no locale.
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(wholeEnd - wholeBegin + fractionEnd - fractionBegin + 2));
    if (wholeBegin == wholeEnd)
        ascii.push_back('0');
    for (qsizetype k = wholeBegin; k < wholeEnd; ++k)
        ascii.push_back(static_cast<char>(chars[k].unicode()));
    if (fractionBegin != fractionEnd) {
        ascii.push_back('.');
        for (qsizetype k = fractionBegin; k < fractionEnd; ++k)
            ascii.push_back(static_cast<char>(chars[k].unicode()));
    }

    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value,
                                              std::chars_format::fixed);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too many whole digits for a double: the largest finite one is the
        // honest answer. Otherwise it was a fraction too small to hold.
        const bool hasWholeValue = wholeEnd > wholeBegin && chars[wholeBegin] != u'0';
        value = hasWholeValue ? std::numeric_limits<double>::max() : 0.0;
    } else if (error != std::errc()) {
        value = 0.0;
    }
    if (!std::isfinite(value))
        value = std::numeric_limits<double>::max();

    if (value == 0.0)
        return 0.0; // never -0
    return negative ? -value : value;
}

QString numberToText(Currency value)
{
    const std::int64_t raw = value.raw();
    // Unsigned negation keeps INT64_MIN well defined.
    const std::uint64_t magnitude = raw < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(raw)
                                            : static_cast<std::uint64_t>(raw);
    const auto scale = static_cast<std::uint64_t>(Currency::kScale);
    const std::uint64_t whole = magnitude / scale;
    std::uint64_t fraction = magnitude % scale;

    QString text;
    if (raw < 0)
        text.append(u'-');
    text.append(QString::number(static_cast<qulonglong>(whole)));

    if (fraction != 0) {
        std::array<char, 4> digits{};
        for (int k = 3; k >= 0; --k) {
            digits[static_cast<std::size_t>(k)] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        std::size_t used = digits.size();
        while (digits[used - 1] == '0')
            --used;
        text.append(u'.');
        text.append(QLatin1StringView(digits.data(), static_cast<qsizetype>(used)));
    }
    return text;
}

QString numberToText(double value)
{
    // No caller computes these; should one ever, the text says what it is.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (!std::isfinite(value))
        return QStringLiteral("0");

    // One rounding rule for every number shown: a double is written as the
    // Currency value it converts to, so a label and its copy never disagree.
    if (std::fabs(value) < kCurrencyWritable)
        return numberToText(Currency::fromDouble(value));

    // Doubles this large step by at least 1/8, so four decimals hold them
    // exactly; only the zeros need trimming.
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, 4);
    if (error != std::errc())
        return QStringLiteral("0");
    const char* last = end;
    while (last > buffer.data() && last[-1] == '0')
        --last;
    if (last > buffer.data() && last[-1] == '.')
        --last;
    return QString::fromLatin1(buffer.data(), static_cast<qsizetype>(last - buffer.data()));
}

double roundUpHundredths(double value)
{
    return std::ceil(value * 100.0) / 100.0;
}

double roundUpThousandths(double value)
{
    return std::ceil(value * 1000.0) / 1000.0;
}

Currency roundUpHundredths(Currency value)
{
    const double hundredths = (value * Currency::fromInt(100)).toDouble();
    return Currency::fromDouble(std::ceil(hundredths) / 100.0);
}
