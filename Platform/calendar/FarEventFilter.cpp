#include "Platform/calendar/FarEventFilter.h"

#include <QDate>

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

constexpr qint64 kMsPerDay = 86'400'000;

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && qstrnicmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// A start or end: its fields read as UTC (wall-clock times are off by their zone's offset).
struct RoughTime {
    qint64 ms;
    bool isDate;
};

// "yyyyMMdd" with VALUE=DATE, or "yyyyMMddTHHmmss" with an optional Z and no parameter.
std::optional<RoughTime> roughTime(std::string_view params, std::string_view value) {
    const bool isDate = sameName(params, ";VALUE=DATE");
    if (!isDate && !params.empty()) return std::nullopt;
    if (isDate ? value.size() != 8 : (value.size() != 15 && !(value.size() == 16 && value[15] == 'Z'))) return std::nullopt;
    const auto y = digits(value, 0, 4), mo = digits(value, 4, 2), d = digits(value, 6, 2);
    if (!y || !mo || !d || *y < 1583 || !QDate::isValid(*y, *mo, *d)) return std::nullopt;
    const qint64 days = QDate(*y, *mo, *d).toJulianDay() - QDate(1970, 1, 1).toJulianDay();
    if (isDate) return RoughTime{days * kMsPerDay, true};
    if (value[8] != 'T') return std::nullopt;
    const auto h = digits(value, 9, 2), mi = digits(value, 11, 2), s = digits(value, 13, 2);
    if (!h || !mi || !s || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    return RoughTime{days * kMsPerDay + ((*h * 60 + *mi) * 60 + *s) * 1000LL, false};
}

// "P[nW]" or "P[nD][T[nH][nM][nS]]" without sign or parameter.
std::optional<qint64> durationMs(std::string_view params, std::string_view value) {
    if (!params.empty() || value.size() < 3 || value.size() > 32 || value[0] != 'P') return std::nullopt;
    qint64 total = 0;
    bool inTime = false;
    bool any = false;
    qint64 number = -1;
    for (std::size_t i = 1; i < value.size(); ++i) {
        const char c = value[i];
        if (c >= '0' && c <= '9') {
            number = (number < 0 ? 0 : number * 10) + (c - '0');
            continue;
        }
        if (c == 'T' && !inTime && number < 0) {
            inTime = true;
            continue;
        }
        if (number < 0) return std::nullopt;
        qint64 unit = 0;
        if (!inTime && c == 'W') unit = 7 * kMsPerDay;
        else if (!inTime && c == 'D') unit = kMsPerDay;
        else if (inTime && c == 'H') unit = 3'600'000;
        else if (inTime && c == 'M') unit = 60'000;
        else if (inTime && c == 'S') unit = 1'000;
        else return std::nullopt;
        total += number * unit;
        number = -1;
        any = true;
    }
    if (!any || number >= 0) return std::nullopt;
    return total;
}

// One logical line: its name, its parameters (from the first ';') and its value.
struct ContentLine {
    std::string_view name;
    std::string_view params;
    std::string_view value;
};

ContentLine split(std::string_view line) {
    const std::size_t colon = line.find(':');
    const std::string_view head = line.substr(0, colon);
    const std::size_t semicolon = head.find(';');
    return {head.substr(0, semicolon), semicolon == std::string_view::npos ? std::string_view() : head.substr(semicolon),
            colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1)};
}

// Whether the event whose logical lines these are can be left out for the window.
bool isFarPlainEvent(const std::vector<std::string_view>& lines, qint64 startMs, qint64 endMs) {
    std::optional<RoughTime> start;
    std::optional<RoughTime> end;
    std::optional<qint64> duration;
    int starts = 0;
    int ends = 0;
    for (const std::string_view line : lines) {
        const ContentLine c = split(line);
        if (sameName(c.name, "DTSTART")) {
            ++starts;
            start = roughTime(c.params, c.value);
            if (!start) return false;
        } else if (sameName(c.name, "DTEND")) {
            ++ends;
            end = roughTime(c.params, c.value);
            if (!end) return false;
        } else if (sameName(c.name, "DURATION")) {
            ++ends;
            duration = durationMs(c.params, c.value);
            if (!duration) return false;
        } else if (sameName(c.name, "RRULE") || sameName(c.name, "RDATE") || sameName(c.name, "EXRULE") ||
                   sameName(c.name, "EXDATE") || sameName(c.name, "RECURRENCE-ID") || sameName(c.name, "BEGIN") ||
                   sameName(c.name, "X-LIC-ERROR")) {
            return false;
        }
    }
    if (starts != 1 || ends > 1) return false;
    if (end && end->isDate != start->isDate) return false;
    const qint64 length = end ? std::max<qint64>(0, end->ms - start->ms) : duration ? *duration : start->isDate ? kMsPerDay : 0;
    const qint64 slack = FarEventFilter::kWallClockSlackMs;
    return start->ms - slack >= endMs || start->ms + length + slack <= startMs;
}

}  // namespace

QByteArray FarEventFilter::withoutFarEvents(const QByteArray& text, qint64 windowStartMs, qint64 windowEndMs) {
    const std::string_view all(text.constData(), static_cast<std::size_t>(text.size()));
    QByteArray kept;
    std::size_t keptUpTo = 0;  // all before this is copied to `kept` or left out
    bool tookOut = false;
    int depth = 0;              // components open around the current line
    bool inCalendar = false;    // depth 1 is a VCALENDAR
    std::size_t eventBegin = std::string_view::npos;
    std::vector<std::string_view> eventLines;
    std::deque<std::string> unfolded;  // lines that were folded, joined; a deque keeps views valid

    std::size_t at = 0;
    while (at < all.size()) {
        // One logical line: a physical line and the ones after it that start with a space or tab.
        const std::size_t lineStart = at;
        std::size_t lineEnd = all.find('\n', at);
        std::size_t next = lineEnd == std::string_view::npos ? all.size() : lineEnd + 1;
        while (next < all.size() && (all[next] == ' ' || all[next] == '\t')) {
            lineEnd = all.find('\n', next);
            next = lineEnd == std::string_view::npos ? all.size() : lineEnd + 1;
        }
        at = next;
        std::string_view raw = all.substr(lineStart, next - lineStart);
        std::string_view line = raw;
        if (raw.find("\n ") != std::string_view::npos || raw.find("\n\t") != std::string_view::npos) {
            std::string joined;
            for (std::size_t i = 0; i < raw.size(); ++i) {
                if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
                if (raw[i] == '\n') {
                    ++i;  // the space or tab that folds
                    continue;
                }
                joined += raw[i];
            }
            unfolded.push_back(std::move(joined));
            line = unfolded.back();
        }
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);

        const ContentLine c = split(line);
        if (sameName(c.name, "BEGIN")) {
            if (depth == 0) inCalendar = sameName(c.value, "VCALENDAR");
            if (depth == 1 && inCalendar && sameName(c.value, "VEVENT")) {
                eventBegin = lineStart;
                eventLines.clear();
                unfolded.clear();
            } else if (eventBegin != std::string_view::npos) {
                eventLines.push_back(line);  // a nested component keeps the event
            }
            ++depth;
        } else if (sameName(c.name, "END")) {
            --depth;
            if (depth == 1 && eventBegin != std::string_view::npos) {
                if (sameName(c.value, "VEVENT") && isFarPlainEvent(eventLines, windowStartMs, windowEndMs)) {
                    if (!tookOut) kept.reserve(text.size());
                    kept.append(all.data() + keptUpTo, static_cast<qsizetype>(eventBegin - keptUpTo));
                    keptUpTo = next;
                    tookOut = true;
                }
                eventBegin = std::string_view::npos;
            }
            if (depth < 0) break;  // unbalanced: the parser makes of it what it can
        } else if (eventBegin != std::string_view::npos) {
            eventLines.push_back(line);
        }
    }
    if (!tookOut) return text;
    kept.append(all.data() + keptUpTo, static_cast<qsizetype>(all.size() - keptUpTo));
    return kept;
}

}  // namespace platform
