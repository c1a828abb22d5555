#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace varomint {

namespace {

constexpr QLatin1StringView kSpecifierPattern{
    R"(%(?:(\d+)\$)?[-+ 0#]*(?:\d+|\*)?(?:\.(?:\d+|\*))?(?:hh|h|ll|l|L|q|z|j|t)?([@diouxXeEfgGaAcCsSpn%]))"};
constexpr int kPositionGroup = 1;
constexpr int kConversionGroup = 2;

constexpr QChar kLiteralPercent{u'%'};
constexpr QChar kObjectConversion{u'@'};
constexpr QChar kCStringConversion{u's'};
constexpr QChar kUnicodeStringConversion{u'S'};
constexpr QChar kUnicodeCharConversion{u'C'};
// Stores the count of characters written so far through its argument: never allowed in a
// translation, and never performed by our formatting.
constexpr QChar kWriteCountConversion{u'n'};

constexpr int kDefaultFloatPrecision = 6;
// The widest field and the longest precision a placeholder may ask for: the program's own texts
// use a few characters, and a translation asking for billions would exhaust memory.
constexpr int kMaxFieldWidth = 1024;

// Absent when the pattern does not compile; then no string has specifiers.
const QRegularExpression* specifierPattern() {
    static const QRegularExpression pattern{QString(kSpecifierPattern)};
    return pattern.isValid() ? &pattern : nullptr;
}

bool hasConversion(const QList<SafeLocalizedFormat::Specifier>& specifiers, QChar conversion) {
    for (const SafeLocalizedFormat::Specifier& specifier : specifiers)
        if (specifier.conversion == conversion) return true;
    return false;
}

// The argument each specifier reads: its own number, else the next one in turn among the
// unnumbered ones. Formatting reads the arguments by the same rule.
QList<qint64> argumentNumbers(const QList<SafeLocalizedFormat::Specifier>& specifiers) {
    QList<qint64> numbers;
    numbers.reserve(specifiers.size());
    qint64 next = 1;
    for (const SafeLocalizedFormat::Specifier& specifier : specifiers)
        numbers.push_back(specifier.position ? *specifier.position : next++);
    return numbers;
}

std::optional<qint64> readPosition(QStringView digits) {
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

// --- formatting -------------------------------------------------------------------------

struct Conversion {
    bool leftAlign = false;
    bool plusSign = false;
    bool spaceSign = false;
    bool zeroPad = false;
    bool alternate = false;
    int width = 0;
    std::optional<int> precision;
    QString length;
    QChar letter;
};

int readCount(QStringView text, qsizetype& at) {
    qint64 value = 0;
    while (at < text.size() && text[at].isDigit()) {
        value = std::min<qint64>(value * 10 + text[at].digitValue(), std::numeric_limits<int>::max());
        ++at;
    }
    return int(value);
}

// Reads one matched specifier ("%2$-08.3lld"); the pattern has already checked its shape.
Conversion parseConversion(QStringView matched) {
    Conversion c;
    qsizetype at = 1;  // past '%'
    const qsizetype dollar = matched.indexOf(u'$');
    if (dollar >= 0) at = dollar + 1;
    for (; at < matched.size(); ++at) {
        const QChar ch = matched[at];
        if (ch == u'-') c.leftAlign = true;
        else if (ch == u'+') c.plusSign = true;
        else if (ch == u' ') c.spaceSign = true;
        else if (ch == u'0') c.zeroPad = true;
        else if (ch == u'#') c.alternate = true;
        else break;
    }
    // A "*" width or precision is not used by the program's texts; it is ignored and takes no
    // argument.
    if (at < matched.size() && matched[at] == u'*') ++at;
    else c.width = readCount(matched, at);
    if (at < matched.size() && matched[at] == u'.') {
        ++at;
        if (at < matched.size() && matched[at] == u'*') ++at;
        else c.precision = readCount(matched, at);
    }
    c.letter = matched.back();
    c.length = matched.mid(at, matched.size() - 1 - at).toString();
    return c;
}

bool exceedsFieldBound(const QStringView matched) {
    const Conversion c = parseConversion(matched);
    return c.width > kMaxFieldWidth || c.precision.value_or(0) > kMaxFieldWidth;
}

QString padded(QString body, const Conversion& c) {
    if (body.size() >= c.width) return body;
    const QString fill(c.width - body.size(), u' ');
    return c.leftAlign ? body + fill : fill + body;
}

// Sign or prefix, then digits, padded with zeros in between when asked.
QString paddedNumber(const QString& prefix, QString digits, const Conversion& c, bool zeroPadAllowed) {
    if (c.zeroPad && !c.leftAlign && zeroPadAllowed) {
        const qsizetype missing = c.width - prefix.size() - digits.size();
        if (missing > 0) digits.prepend(QString(missing, u'0'));
        return prefix + digits;
    }
    return padded(prefix + digits, c);
}

QString signPrefix(bool negative, const Conversion& c) {
    if (negative) return QStringLiteral("-");
    if (c.plusSign) return QStringLiteral("+");
    if (c.spaceSign) return QStringLiteral(" ");
    return {};
}

QString unsignedDigits(std::uint64_t magnitude, int base, bool upper) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, base);
    QString digits = QString::fromLatin1(buffer, result.ptr - buffer);
    return upper ? digits.toUpper() : digits;
}

qint64 integerOf(const FormatArgument& argument) {
    const auto& value = argument.value();
    if (const qint64* i = std::get_if<qint64>(&value)) return *i;
    if (const double* d = std::get_if<double>(&value)) {
        if (!std::isfinite(*d)) return 0;
        if (*d >= 9.2e18) return std::numeric_limits<qint64>::max();
        if (*d <= -9.2e18) return std::numeric_limits<qint64>::min();
        return qint64(*d);
    }
    return 0;
}

double realOf(const FormatArgument& argument) {
    const auto& value = argument.value();
    if (const double* d = std::get_if<double>(&value)) return *d;
    if (const qint64* i = std::get_if<qint64>(&value)) return double(*i);
    return 0.0;
}

QString textOf(const FormatArgument& argument) {
    const auto& value = argument.value();
    if (const QString* s = std::get_if<QString>(&value)) return *s;
    if (const qint64* i = std::get_if<qint64>(&value)) return QString::number(*i);
    return QString::number(std::get<double>(value), 'g', QLocale::FloatingPointShortest);
}

// "hh" and "h" narrow the value as the C conversions do; every other length reads all of it.
qint64 narrowedSigned(qint64 value, const QString& length) {
    if (length == u"hh") return std::int8_t(value);
    if (length == u"h") return std::int16_t(value);
    return value;
}

std::uint64_t narrowedUnsigned(qint64 value, const QString& length) {
    if (length == u"hh") return std::uint8_t(value);
    if (length == u"h") return std::uint16_t(value);
    return std::uint64_t(value);
}

QString formatSignedInteger(const FormatArgument& argument, const Conversion& c) {
    const qint64 value = narrowedSigned(integerOf(argument), c.length);
    const std::uint64_t magnitude = value < 0 ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    QString digits = unsignedDigits(magnitude, 10, false);
    if (c.precision) {
        if (*c.precision == 0 && magnitude == 0) digits.clear();
        else if (digits.size() < *c.precision) digits.prepend(QString(*c.precision - digits.size(), u'0'));
    }
    return paddedNumber(signPrefix(value < 0, c), digits, c, !c.precision);
}

QString formatUnsignedInteger(const FormatArgument& argument, const Conversion& c) {
    const std::uint64_t value = narrowedUnsigned(integerOf(argument), c.length);
    const char16_t letter = c.letter.unicode();
    const int base = letter == u'o' ? 8 : (letter == u'x' || letter == u'X') ? 16 : 10;
    QString digits = unsignedDigits(value, base, letter == u'X');
    if (c.precision) {
        if (*c.precision == 0 && value == 0) digits.clear();
        else if (digits.size() < *c.precision) digits.prepend(QString(*c.precision - digits.size(), u'0'));
    }
    QString prefix;
    if (c.alternate && base == 8 && !digits.startsWith(u'0')) digits.prepend(u'0');
    if (c.alternate && base == 16 && value != 0) prefix = letter == u'X' ? QStringLiteral("0X") : QStringLiteral("0x");
    return paddedNumber(prefix, digits, c, !c.precision);
}

QString formatReal(const FormatArgument& argument, const Conversion& c) {
    const double value = realOf(argument);
    const char16_t letter = c.letter.unicode();
    const bool upper = QChar(letter).isUpper();
    const bool negative = std::signbit(value) && !std::isnan(value);
    const double magnitude = std::fabs(value);
    QString digits;
    if (std::isnan(value)) {
        digits = QStringLiteral("nan");
    } else if (std::isinf(value)) {
        digits = QStringLiteral("inf");
    } else {
        char buffer[400];
        std::to_chars_result result{};
        const char lower = char(QChar(letter).toLower().unicode());
        if (lower == 'a') {
            result = c.precision ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::hex, *c.precision)
                                 : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::hex);
        } else {
            const std::chars_format style = lower == 'e'   ? std::chars_format::scientific
                                            : lower == 'g' ? std::chars_format::general
                                                           : std::chars_format::fixed;
            int precision = c.precision.value_or(kDefaultFloatPrecision);
            if (lower == 'g' && precision == 0) precision = 1;
            result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, style, precision);
        }
        if (result.ec != std::errc()) return {};
        digits = QString::fromLatin1(buffer, result.ptr - buffer);
        if (lower == 'a') digits.prepend(QStringLiteral("0x"));
    }
    if (upper) digits = digits.toUpper();
    return paddedNumber(signPrefix(negative, c), digits, c, std::isfinite(value));
}

QString formatCharacter(const FormatArgument& argument, const Conversion& c) {
    const auto& value = argument.value();
    QString body;
    if (const QString* s = std::get_if<QString>(&value)) {
        body = s->left(1);
    } else {
        const qint64 code = integerOf(argument);
        if (code > 0 && code <= 0x10FFFF) {
            const char32_t point = char32_t(code);
            body = QString::fromUcs4(&point, 1);
        }
    }
    return padded(body, c);
}

QString formatText(const FormatArgument& argument, const Conversion& c) {
    QString body = textOf(argument);
    if (c.precision && body.size() > *c.precision) body.truncate(*c.precision);
    return padded(body, c);
}

QString formatPointer(const FormatArgument& argument, const Conversion& c) {
    return padded(QStringLiteral("0x") + unsignedDigits(std::uint64_t(integerOf(argument)), 16, false), c);
}

QString formatOne(const FormatArgument& argument, const Conversion& c) {
    switch (c.letter.unicode()) {
    case u'd':
    case u'i':
        return formatSignedInteger(argument, c);
    case u'o':
    case u'u':
    case u'x':
    case u'X':
        return formatUnsignedInteger(argument, c);
    case u'e':
    case u'E':
    case u'f':
    case u'g':
    case u'G':
    case u'a':
    case u'A':
        return formatReal(argument, c);
    case u'c':
    case u'C':
        return formatCharacter(argument, c);
    case u'p':
        return formatPointer(argument, c);
    case u'n':
        return {};
    default:  // '@', 's', 'S'
        return formatText(argument, c);
    }
}

}  // namespace

namespace SafeLocalizedFormat {

QList<Specifier> specifiers(const QString& text) {
    QList<Specifier> found;
    const QRegularExpression* pattern = specifierPattern();
    if (!pattern) return found;
    QRegularExpressionMatchIterator matches = pattern->globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QStringView conversion = match.capturedView(kConversionGroup);
        if (conversion.isEmpty() || conversion.front() == kLiteralPercent) continue;
        Specifier specifier;
        specifier.conversion = conversion.front();
        if (match.hasCaptured(kPositionGroup)) specifier.position = readPosition(match.capturedView(kPositionGroup));
        found.push_back(specifier);
    }
    return found;
}

QChar normalizedConversion(QChar conversion) {
    switch (conversion.unicode()) {
    case u'@':
        return u'@';
    case u'd':
    case u'i':
    case u'u':
    case u'x':
    case u'X':
    case u'o':
    case u'c':
    case u'C':
        return u'd';
    case u'f':
    case u'F':
    case u'e':
    case u'E':
    case u'g':
    case u'G':
    case u'a':
    case u'A':
        return u'f';
    case u's':
    case u'S':
        return u's';
    case u'p':
        return u'p';
    default:
        return conversion;
    }
}

bool isCompatible(const QString& localized, const QString& base) {
    if (const QRegularExpression* pattern = specifierPattern()) {
        QRegularExpressionMatchIterator matches = pattern->globalMatch(localized);
        while (matches.hasNext())
            if (exceedsFieldBound(matches.next().capturedView())) return false;
    }
    const QList<Specifier> l = specifiers(localized);
    const QList<Specifier> b = specifiers(base);

    if (hasConversion(l, kCStringConversion) && !hasConversion(b, kCStringConversion)) return false;
    if (hasConversion(l, kUnicodeStringConversion) && !hasConversion(b, kUnicodeStringConversion)) return false;
    if (b.size() < l.size()) return false;
    if (hasConversion(l, kUnicodeCharConversion) && !hasConversion(b, kUnicodeCharConversion)) return false;
    if (hasConversion(l, kWriteCountConversion)) return false;
    if (l.isEmpty()) return true;

    // Each placeholder of the translation must read an argument that the English string reads,
    // as the same kind of value; without argument numbers, the placeholders pair up in order.
    QHash<qint64, QChar> baseClasses;
    const QList<qint64> baseNumbers = argumentNumbers(b);
    for (qsizetype i = 0; i < b.size(); ++i) baseClasses.insert(baseNumbers[i], normalizedConversion(b[i].conversion));
    const QList<qint64> localizedNumbers = argumentNumbers(l);
    for (qsizetype i = 0; i < l.size(); ++i) {
        const auto found = baseClasses.constFind(localizedNumbers[i]);
        if (found == baseClasses.cend() || *found != normalizedConversion(l[i].conversion)) return false;
    }
    return true;
}

QString format(const QString& format, const QList<FormatArgument>& arguments) {
    const QRegularExpression* pattern = specifierPattern();
    if (!pattern) return format;
    QString out;
    out.reserve(format.size());
    qsizetype copied = 0;
    qint64 next = 1;
    QRegularExpressionMatchIterator matches = pattern->globalMatch(format);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        out += QStringView(format).mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        const QStringView conversion = match.capturedView(kConversionGroup);
        if (conversion.front() == kLiteralPercent) {
            out += kLiteralPercent;
            continue;
        }
        std::optional<qint64> number;
        if (match.hasCaptured(kPositionGroup)) number = readPosition(match.capturedView(kPositionGroup));
        const qint64 index = (number ? *number : next++) - 1;
        if (index < 0 || index >= arguments.size()) continue;
        // The English texts are ours, but no placeholder may ask for an unbounded field.
        Conversion bounded = parseConversion(match.capturedView());
        bounded.width = std::min(bounded.width, kMaxFieldWidth);
        if (bounded.precision) bounded.precision = std::min(*bounded.precision, kMaxFieldWidth);
        out += formatOne(arguments[index], bounded);
    }
    out += QStringView(format).mid(copied);
    return out;
}

}  // namespace SafeLocalizedFormat

QString safeLocalizedFormat(const QString& format, const QList<FormatArgument>& arguments) {
    const QString localized = localizedText(format, {});
    if (localized == format) return SafeLocalizedFormat::format(format, arguments);

    platform::FormatVerdicts& cache = platform::Platform::current().localizer().formatVerdicts();
    std::optional<bool> verdict = cache.verdict(format);
    if (!verdict) {
        verdict = SafeLocalizedFormat::isCompatible(localized, format);
        cache.store(*verdict, format);
    }
    return SafeLocalizedFormat::format(*verdict ? localized : format, arguments);
}

}  // namespace varomint
