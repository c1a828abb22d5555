#pragma once

#include <QDateTime>
#include <QRegularExpression>
#include <QStringView>

#include <optional>

namespace varomint {

// Reads the internet date-and-time form: "2025-03-01T12:00:00Z" or with an offset "+01:00",
// and, for the fractional parser only, fractional seconds after the seconds ("12:00:00.250Z").
// Immutable once built; shared across threads.
class IsoDateParser {
public:
    enum class Seconds { whole, fractional };
    explicit IsoDateParser(Seconds seconds);

    // The instant in UTC; none when the text is not in this parser's form or names no real time.
    std::optional<QDateTime> parse(QStringView text) const;

    // The two process-wide parsers, built on first use.
    static const IsoDateParser& wholeSeconds();
    static const IsoDateParser& fractionalSeconds();

private:
    bool fractional_;
    QRegularExpression pattern_;
};

// Tries the whole-seconds form, then the fractional one.
std::optional<QDateTime> parseForecastDate(QStringView text);

}  // namespace varomint
