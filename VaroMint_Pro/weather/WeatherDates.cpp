#include "VaroMint_Pro/weather/WeatherDates.h"

#include <QTimeZone>

namespace varomint {

namespace {

// Dates are short; anything longer is not one and is not matched at all.
constexpr qsizetype kMaxDateLength = 40;
constexpr int kMaxOffsetHours = 23;

}  // namespace

IsoDateParser::IsoDateParser(Seconds seconds) : fractional_(seconds == Seconds::fractional) {
    // [0-9], not \d: other scripts' digits are no part of the form.
    const QString fraction = fractional_ ? QStringLiteral("\\.([0-9]{1,9})") : QString();
    pattern_ = QRegularExpression(
        QStringLiteral("\\A([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})%1"
                       "(?:(Z)|([+-])([0-9]{2}):([0-9]{2}))\\z")
            .arg(fraction));
    pattern_.optimize();
}

std::optional<QDateTime> IsoDateParser::parse(QStringView text) const {
    if (text.size() > kMaxDateLength) return std::nullopt;
    const QRegularExpressionMatch match = pattern_.match(text.toString());
    if (!match.hasMatch()) return std::nullopt;
    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    int milliseconds = 0;
    if (fractional_) {
        const QString digits = (match.captured(7) + QStringLiteral("00")).left(3);
        milliseconds = digits.toInt();
    }
    const QTime time(number(4), number(5), number(6), milliseconds);
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    const int zoneGroup = fractional_ ? 8 : 7;
    int offsetSeconds = 0;
    if (match.capturedView(zoneGroup).isEmpty()) {
        const int hours = number(zoneGroup + 2);
        const int minutes = number(zoneGroup + 3);
        if (hours > kMaxOffsetHours || minutes > 59) return std::nullopt;
        offsetSeconds = (hours * 60 + minutes) * 60;
        if (match.capturedView(zoneGroup + 1) == u"-") offsetSeconds = -offsetSeconds;
    }
    const QDateTime utc = QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
    if (!utc.isValid()) return std::nullopt;
    return utc;
}

const IsoDateParser& IsoDateParser::wholeSeconds() {
    static const IsoDateParser parser(Seconds::whole);
    return parser;
}

const IsoDateParser& IsoDateParser::fractionalSeconds() {
    static const IsoDateParser parser(Seconds::fractional);
    return parser;
}

std::optional<QDateTime> parseForecastDate(QStringView text) {
    if (auto date = IsoDateParser::wholeSeconds().parse(text)) return date;
    return IsoDateParser::fractionalSeconds().parse(text);
}

}  // namespace varomint
