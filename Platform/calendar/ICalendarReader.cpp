#include "Platform/calendar/ICalendarReader.h"

#include "Platform/calendar/FarEventFilter.h"

#include <libical/ical.h>

#include <QColor>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace platform {
namespace {

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
struct IteratorFree {
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentFree>;
using IteratorPtr = std::unique_ptr<icalrecur_iterator, IteratorFree>;

const icaltimezone* utc() { return icaltimezone_get_utc_timezone(); }

// Years outside this span are taken for damage, not for dates anyone plans around.
bool plausible(const icaltimetype& t) {
    return !icaltime_is_null_time(t) && icaltime_is_valid_time(t) && t.year >= 1583 && t.year <= 9999 &&
           QDate(t.year, t.month, t.day).isValid();
}

constexpr qint64 kMsPerDay = 86'400'000;
constexpr qint64 kWallClockSlackMs = FarEventFilter::kWallClockSlackMs;

bool isWallClock(const icaltimetype& t) { return t.is_date || !t.zone; }

// The fields of `t` read as a UTC time, in milliseconds since the epoch.
std::optional<qint64> fieldsAsUtcMs(const icaltimetype& t) {
    const QDate date(t.year, t.month, t.day);
    if (t.is_date) return (date.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * kMsPerDay;
    const QTime time(t.hour, t.minute, t.second);
    if (!time.isValid()) return std::nullopt;
    return (date.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * kMsPerDay + time.msecsSinceStartOfDay();
}

// The instant a zoned `t` names. Wall-clock times (dates, floating times) are read as if they were
// UTC: cheap, and off from their instant by less than kWallClockSlackMs.
std::optional<qint64> roughMs(const icaltimetype& t) {
    if (!plausible(t)) return std::nullopt;
    if (isWallClock(t)) return fieldsAsUtcMs(t);
    const icaltimetype u = icaltime_convert_to_zone(t, const_cast<icaltimezone*>(utc()));
    if (!plausible(u)) return std::nullopt;
    return fieldsAsUtcMs(u);
}

// Dates and floating times are the user's local wall-clock; zoned times are converted exactly.
std::optional<QDateTime> toQt(const icaltimetype& t) {
    const auto rough = roughMs(t);
    if (!rough) return std::nullopt;
    if (t.is_date) return QDateTime(QDate(t.year, t.month, t.day), QTime(0, 0));
    if (!t.zone) return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
    return QDateTime::fromMSecsSinceEpoch(*rough, Qt::UTC);
}

// The instant `t` names. Local conversions are the dear part of reading, so a wall-clock time
// takes one only here.
std::optional<qint64> exactMs(const icaltimetype& t) {
    if (!isWallClock(t)) return roughMs(t);
    const auto q = toQt(t);
    if (!q) return std::nullopt;
    return q->toMSecsSinceEpoch();
}

// `when` in the same kind of time as `like` (date, floating or zoned), for the rule iterator.
icaltimetype toIcal(const QDateTime& when, const icaltimetype& like) {
    icaltimetype t = icaltime_null_time();
    if (like.is_date || !like.zone) {
        const QDateTime local = when.toLocalTime();
        t.year = local.date().year();
        t.month = local.date().month();
        t.day = local.date().day();
        if (like.is_date) {
            t.is_date = 1;
            return t;
        }
        t.hour = local.time().hour();
        t.minute = local.time().minute();
        t.second = local.time().second();
        return t;
    }
    const QDateTime u = when.toUTC();
    t.year = u.date().year();
    t.month = u.date().month();
    t.day = u.date().day();
    t.hour = u.time().hour();
    t.minute = u.time().minute();
    t.second = u.time().second();
    t.zone = utc();
    return icaltime_convert_to_zone(t, const_cast<icaltimezone*>(like.zone));
}

// A date list property's value in the zone its TZID names: the file's own definition first, then
// libical's built-in zones. Without TZID a time is UTC or floating as written.
icaltimetype inItsZone(icalcomponent* event, icalproperty* p, icaltimetype t) {
    if (t.is_date || t.zone) return t;
    icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
    if (!tzid) return t;
    const char* name = icalparameter_get_tzid(tzid);
    if (!name) return t;
    const icaltimezone* zone = nullptr;
    if (icalcomponent* calendar = icalcomponent_get_parent(event)) zone = icalcomponent_get_timezone(calendar, name);
    if (!zone) zone = icaltimezone_get_builtin_timezone(name);
    t.zone = zone;
    return t;
}

QString describe(icalcomponent* event) {
    const char* uid = icalcomponent_get_uid(event);
    return uid ? QStringLiteral("event \"%1\"").arg(QString::fromUtf8(uid)) : QStringLiteral("an event without UID");
}

// The text of a parse error the parser left inside `event` about a rule or date, if any.
std::optional<QString> brokenPart(icalcomponent* event) {
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY)) {
        const QString text = QString::fromUtf8(icalproperty_get_xlicerror(p));
        for (const char* name : {"RRULE", "EXRULE", "RDATE", "EXDATE", "DTSTART", "DTEND", "DURATION"})
            if (text.contains(QLatin1String(name))) return text;
    }
    return std::nullopt;
}

// The window asked for, as instants.
struct Window {
    qint64 startMs;
    qint64 endMs;
};

class EventExpander {
public:
    EventExpander(icalcomponent* event, const QString& calendar, Window window, const std::set<qint64>& replaced,
                  ICalendarReader::Reading& out)
        : event_(event), calendar_(calendar), window_(window), out_(out), excluded_(replaced) {}

    void run() {
        if (auto broken = brokenPart(event_)) return skip(*broken);
        dtstart_ = icalcomponent_get_dtstart(event_);
        const auto roughFirst = roughMs(dtstart_);
        if (!roughFirst) return skip(QStringLiteral("no readable start"));
        const icaltimetype dtend = icalcomponent_get_dtend(event_);
        const bool hasEnd = !icaltime_is_null_time(dtend);
        const auto roughLast = hasEnd ? roughMs(dtend) : *roughFirst + (dtstart_.is_date ? kMsPerDay : 0);
        if (!roughLast) return skip(QStringLiteral("no readable end"));
        icalproperty* rule = icalcomponent_get_first_property(event_, ICAL_RRULE_PROPERTY);
        const bool recurs = rule || icalcomponent_get_first_property(event_, ICAL_RDATE_PROPERTY);
        // Most events of a long calendar lie far from the window: leave them before any local
        // conversion.
        if (!recurs && !mayTouchWindow(*roughFirst, std::max<qint64>(0, *roughLast - *roughFirst))) return;

        const auto first = exactMs(dtstart_);
        if (!first) return skip(QStringLiteral("no readable start"));
        if (!hasEnd) {
            length_ = dtstart_.is_date ? 86400 : 0;
        } else {
            const auto last = exactMs(dtend);
            if (!last) return skip(QStringLiteral("no readable end"));
            length_ = std::max<qint64>(0, (*last - *first) / 1000);
        }
        if (const char* summary = icalcomponent_get_summary(event_)) title_ = QString::fromUtf8(summary);
        if (const char* uid = icalcomponent_get_uid(event_)) uid_ = QString::fromUtf8(uid);

        collectExceptions();
        std::vector<Instance> starts;
        if (rule) {
            if (!expandRule(icalproperty_get_rrule(rule), *first, starts)) return;
        } else {
            starts.push_back({*first, dtstart_});
        }
        addRecurrenceDates(starts);
        std::ranges::stable_sort(starts, {}, &Instance::ms);
        const auto [dupFirst, dupLast] = std::ranges::unique(starts, {}, &Instance::ms);
        starts.erase(dupFirst, dupLast);
        int added = 0;
        for (const Instance& s : starts) {
            if (excluded_.contains(s.ms) || !overlaps(s.ms)) continue;
            if (++added > ICalendarReader::kMaxInstancesPerEvent) {
                out_.problems.append(QStringLiteral("%1 has more than %2 instances in the window; the rest are left out")
                                         .arg(describe(event_))
                                         .arg(ICalendarReader::kMaxInstancesPerEvent));
                break;
            }
            add(s);
        }
    }

private:
    // One start: its instant, and the time as written, for the kind of time shown.
    struct Instance {
        qint64 ms;
        icaltimetype time;
    };

    void skip(const QString& why) { out_.problems.append(QStringLiteral("%1 skipped: %2").arg(describe(event_), why)); }

    bool overlaps(qint64 s) const {
        return length_ == 0 ? (s >= window_.startMs && s < window_.endMs)
                            : (s < window_.endMs && s + length_ * 1000 > window_.startMs);
    }

    // Whether a span given by rough instants could overlap the window once converted exactly.
    bool mayTouchWindow(qint64 roughStart, qint64 roughLength) const {
        return roughStart - kWallClockSlackMs < window_.endMs && roughStart + roughLength + kWallClockSlackMs > window_.startMs;
    }

    void add(const Instance& s) {
        const auto start = toQt(s.time);
        if (!start) return;
        CalendarEvent e;
        e.id = uid_ + u'@' + QDateTime::fromMSecsSinceEpoch(s.ms, Qt::UTC).toString(Qt::ISODate);
        e.calendar = calendar_;
        e.title = title_;
        e.start = *start;
        e.end = start->addSecs(length_);
        e.allDay = dtstart_.is_date != 0;
        out_.events.push_back(std::move(e));
    }

    void collectExceptions() {
        for (icalproperty* p = icalcomponent_get_first_property(event_, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event_, ICAL_EXDATE_PROPERTY)) {
            if (auto ms = exactMs(inItsZone(event_, p, icalproperty_get_exdate(p)))) excluded_.insert(*ms);
        }
    }

    void addRecurrenceDates(std::vector<Instance>& starts) const {
        for (icalproperty* p = icalcomponent_get_first_property(event_, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event_, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype r = icalproperty_get_rdate(p);
            const icaltimetype t = inItsZone(event_, p, icaltime_is_null_time(r.time) ? r.period.start : r.time);
            if (auto ms = exactMs(t)) starts.push_back({*ms, t});
        }
    }

    // Instances of the rule whose span can touch the window; false when the rule is unusable.
    bool expandRule(const icalrecurrencetype& recurrence, qint64 firstMs, std::vector<Instance>& starts) {
        if (recurrence.freq == ICAL_NO_RECURRENCE) {
            skip(QStringLiteral("unreadable recurrence rule"));
            return false;
        }
        IteratorPtr it(icalrecur_iterator_new(recurrence, dtstart_));
        if (!it) {
            skip(QStringLiteral("recurrence rule cannot be expanded"));
            return false;
        }
        // Jump close to the window instead of walking from the first instance (a rule started
        // decades ago would otherwise take all the steps); a COUNT needs the walk from the start.
        const qint64 from = window_.startMs - length_ * 1000 - 1000;
        if (recurrence.count == 0 && firstMs < from)
            icalrecur_iterator_set_start(it.get(), toIcal(QDateTime::fromMSecsSinceEpoch(from, Qt::UTC), dtstart_));
        const bool wallClock = isWallClock(dtstart_);
        int steps = 0;
        int inWindow = 0;
        for (icaltimetype t = icalrecur_iterator_next(it.get()); !icaltime_is_null_time(t);
             t = icalrecur_iterator_next(it.get())) {
            if (++steps > ICalendarReader::kMaxRuleSteps) {
                out_.problems.append(QStringLiteral("%1: recurrence stopped after %2 steps")
                                         .arg(describe(event_))
                                         .arg(ICalendarReader::kMaxRuleSteps));
                break;
            }
            t.zone = dtstart_.zone;
            auto s = roughMs(t);
            if (!s) break;
            if (wallClock) {
                if (*s - kWallClockSlackMs >= window_.endMs) break;
                if (!mayTouchWindow(*s, length_ * 1000)) continue;
                s = exactMs(t);
                if (!s) break;
            }
            if (*s >= window_.endMs) break;
            if (!overlaps(*s)) continue;
            starts.push_back({*s, t});
            // One spare instance, so that the cap is noticed and reported.
            if (++inWindow > ICalendarReader::kMaxInstancesPerEvent + static_cast<int>(excluded_.size())) break;
        }
        return true;
    }

    icalcomponent* event_;
    const QString& calendar_;
    const Window window_;
    ICalendarReader::Reading& out_;
    // EXDATEs, and instances that a component of their own (RECURRENCE-ID) replaces, as instants.
    std::set<qint64> excluded_;
    icaltimetype dtstart_ = icaltime_null_time();
    qint64 length_ = 0;
    QString uid_;
    std::optional<QString> title_;
};

// The instants, per UID, that components with a RECURRENCE-ID replace.
std::map<QString, std::set<qint64>> replacedInstances(icalcomponent* calendar) {
    std::map<QString, std::set<qint64>> replaced;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const char* uid = icalcomponent_get_uid(e);
        icalproperty* id = icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY);
        if (!uid || !id) continue;
        if (auto when = exactMs(inItsZone(e, id, icalproperty_get_recurrenceid(id))))
            replaced[QString::fromUtf8(uid)].insert(*when);
    }
    return replaced;
}

// The colour a calendar names for itself: RFC 7986's COLOR (a CSS colour name), else Apple's
// X-APPLE-CALENDAR-COLOR ("#RRGGBB" or "#RRGGBBAA"; the bar is drawn opaque, so alpha is dropped).
std::optional<QColor> calendarColor(icalcomponent* calendar) {
    constexpr qsizetype kMaxColorText = 64;
    const auto parse = [](const char* raw) -> std::optional<QColor> {
        if (!raw) return std::nullopt;
        QString text = QString::fromUtf8(raw).trimmed();
        if (text.isEmpty() || text.size() > kMaxColorText) return std::nullopt;
        if (text.startsWith(u'#') && text.size() == 9) text.truncate(7);
        if (!QColor::isValidColorName(text)) return std::nullopt;
        QColor color = QColor::fromString(text);
        color.setAlpha(255);
        return color;
    };
    if (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_COLOR_PROPERTY))
        if (auto color = parse(icalproperty_get_color(p))) return color;
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY)) {
        const char* name = icalproperty_get_x_name(p);
        if (name && qstricmp(name, "X-APPLE-CALENDAR-COLOR") == 0)
            if (auto color = parse(icalproperty_get_x(p))) return color;
    }
    return std::nullopt;
}

// The parser takes a C string, so a NUL would end the whole text there; and the far-event filter
// must see the same lines the parser does, or the reading of an event would depend on the window.
// A NUL ends only its own line: the rest of that line is dropped.
QByteArray withoutNulLineTails(const QByteArray& text) {
    if (!text.contains('\0')) return text;
    QByteArray out;
    out.reserve(text.size());
    bool dropping = false;
    for (const char c : text) {
        if (c == '\n' || c == '\r') dropping = false;
        else if (c == '\0') dropping = true;
        if (!dropping) out.append(c);
    }
    return out;
}

}  // namespace

ICalendarReader::Reading ICalendarReader::read(const QByteArray& text, const QString& calendar,
                                               const QDateTime& start, const QDateTime& end) {
    Reading reading;
    if (!start.isValid() || !end.isValid() || end <= start) return reading;
    const Window window{start.toMSecsSinceEpoch(), end.toMSecsSinceEpoch()};
    const QByteArray near = FarEventFilter::withoutFarEvents(withoutNulLineTails(text), window.startMs, window.endMs);
    ComponentPtr root(icalparser_parse_string(near.constData()));
    if (!root) {
        reading.problems.append(QStringLiteral("not an iCalendar text"));
        return reading;
    }
    const auto expandAll = [&](icalcomponent* calendarComponent) {
        const auto replaced = replacedInstances(calendarComponent);
        const std::size_t first = reading.events.size();
        for (icalcomponent* e = icalcomponent_get_first_component(calendarComponent, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(calendarComponent, ICAL_VEVENT_COMPONENT)) {
            const std::set<qint64> none;
            const char* uid = icalcomponent_get_uid(e);
            const bool isMaster = !icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY);
            const auto it = uid && isMaster ? replaced.find(QString::fromUtf8(uid)) : replaced.end();
            EventExpander(e, calendar, window, it == replaced.end() ? none : it->second, reading).run();
        }
        if (const auto color = calendarColor(calendarComponent))
            for (std::size_t i = first; i < reading.events.size(); ++i) reading.events[i].calendarColor = color;
    };
    if (icalcomponent_isa(root.get()) == ICAL_VEVENT_COMPONENT) {
        EventExpander(root.get(), calendar, window, {}, reading).run();
    } else if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        expandAll(root.get());
    } else {
        // Several calendars in one text come wrapped in an XROOT.
        for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            expandAll(c);
    }
    return reading;
}

}  // namespace platform
