#include "Platform/calendar/ICalendarReader.h"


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

// Dates and floating times are the user's local wall-clock; zoned times are converted exactly.
std::optional<QDateTime> toQt(const icaltimetype& t) {
    if (!plausible(t)) return std::nullopt;
    if (t.is_date) return QDateTime(QDate(t.year, t.month, t.day), QTime(0, 0));
    if (!t.zone) return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
    const icaltimetype u = icaltime_convert_to_zone(t, const_cast<icaltimezone*>(utc()));
    if (!plausible(u)) return std::nullopt;
    QDateTime result(QDate(u.year, u.month, u.day), QTime(u.hour, u.minute, u.second), Qt::UTC);
    if (!result.isValid()) return std::nullopt;
    return result;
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

class EventExpander {
public:
    EventExpander(icalcomponent* event, const QString& calendar, const QDateTime& start, const QDateTime& end,
                  const std::set<QDateTime>& replaced, ICalendarReader::Reading& out)
        : event_(event), calendar_(calendar), start_(start), end_(end), out_(out), excluded_(replaced) {}

    void run() {
        if (auto broken = brokenPart(event_)) return skip(*broken);
        dtstart_ = icalcomponent_get_dtstart(event_);
        const auto first = toQt(dtstart_);
        if (!first) return skip(QStringLiteral("no readable start"));
        const icaltimetype dtend = icalcomponent_get_dtend(event_);
        if (icaltime_is_null_time(dtend)) {
            length_ = dtstart_.is_date ? 86400 : 0;
        } else {
            const auto last = toQt(dtend);
            if (!last) return skip(QStringLiteral("no readable end"));
            length_ = std::max<qint64>(0, first->secsTo(*last));
        }
        if (const char* summary = icalcomponent_get_summary(event_)) title_ = QString::fromUtf8(summary);
        if (const char* uid = icalcomponent_get_uid(event_)) uid_ = QString::fromUtf8(uid);

        collectExceptions();
        std::vector<QDateTime> starts;
        icalproperty* rule = icalcomponent_get_first_property(event_, ICAL_RRULE_PROPERTY);
        if (rule) {
            if (!expandRule(icalproperty_get_rrule(rule), starts)) return;
        } else {
            starts.push_back(*first);
        }
        addRecurrenceDates(starts);
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        int added = 0;
        for (const QDateTime& s : starts) {
            if (excluded_.contains(s) || !overlaps(s)) continue;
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
    void skip(const QString& why) { out_.problems.append(QStringLiteral("%1 skipped: %2").arg(describe(event_), why)); }

    bool overlaps(const QDateTime& s) const {
        const QDateTime e = s.addSecs(length_);
        return length_ == 0 ? (s >= start_ && s < end_) : (s < end_ && e > start_);
    }

    void add(const QDateTime& s) {
        CalendarEvent e;
        e.id = uid_ + u'@' + s.toUTC().toString(Qt::ISODate);
        e.calendar = calendar_;
        e.title = title_;
        e.start = s;
        e.end = s.addSecs(length_);
        e.allDay = dtstart_.is_date != 0;
        out_.events.push_back(std::move(e));
    }

    void collectExceptions() {
        for (icalproperty* p = icalcomponent_get_first_property(event_, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event_, ICAL_EXDATE_PROPERTY)) {
            if (auto q = toQt(inItsZone(event_, p, icalproperty_get_exdate(p)))) excluded_.insert(*q);
        }
    }

    void addRecurrenceDates(std::vector<QDateTime>& starts) const {
        for (icalproperty* p = icalcomponent_get_first_property(event_, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event_, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype r = icalproperty_get_rdate(p);
            const icaltimetype t = icaltime_is_null_time(r.time) ? r.period.start : r.time;
            if (auto q = toQt(inItsZone(event_, p, t))) starts.push_back(*q);
        }
    }

    // Instances of the rule whose span can touch the window; false when the rule is unusable.
    bool expandRule(const icalrecurrencetype& recurrence, std::vector<QDateTime>& starts) {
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
        const QDateTime from = start_.addSecs(-length_ - 1);
        if (recurrence.count == 0 && toQt(dtstart_) < from) icalrecur_iterator_set_start(it.get(), toIcal(from, dtstart_));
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
            const auto s = toQt(t);
            if (!s || *s >= end_) break;
            if (!overlaps(*s)) continue;
            starts.push_back(*s);
            // One spare instance, so that the cap is noticed and reported.
            if (++inWindow > ICalendarReader::kMaxInstancesPerEvent + static_cast<int>(excluded_.size())) break;
        }
        return true;
    }

    icalcomponent* event_;
    const QString& calendar_;
    const QDateTime& start_;
    const QDateTime& end_;
    ICalendarReader::Reading& out_;
    // EXDATEs, and instances that a component of their own (RECURRENCE-ID) replaces.
    std::set<QDateTime> excluded_;
    icaltimetype dtstart_ = icaltime_null_time();
    qint64 length_ = 0;
    QString uid_;
    std::optional<QString> title_;
};

// The instances, per UID, that components with a RECURRENCE-ID replace.
std::map<QString, std::set<QDateTime>> replacedInstances(icalcomponent* calendar) {
    std::map<QString, std::set<QDateTime>> replaced;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const char* uid = icalcomponent_get_uid(e);
        icalproperty* id = icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY);
        if (!uid || !id) continue;
        if (auto when = toQt(inItsZone(e, id, icalproperty_get_recurrenceid(id))))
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

}  // namespace

ICalendarReader::Reading ICalendarReader::read(const QByteArray& text, const QString& calendar,
                                               const QDateTime& start, const QDateTime& end) {
    Reading reading;
    if (!start.isValid() || !end.isValid() || end <= start) return reading;
    ComponentPtr root(icalparser_parse_string(text.constData()));
    if (!root) {
        reading.problems.append(QStringLiteral("not an iCalendar text"));
        return reading;
    }
    const auto expandAll = [&](icalcomponent* calendarComponent) {
        const auto replaced = replacedInstances(calendarComponent);
        const std::size_t first = reading.events.size();
        for (icalcomponent* e = icalcomponent_get_first_component(calendarComponent, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(calendarComponent, ICAL_VEVENT_COMPONENT)) {
            std::set<QDateTime> none;
            const char* uid = icalcomponent_get_uid(e);
            const bool isMaster = !icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY);
            const auto it = uid && isMaster ? replaced.find(QString::fromUtf8(uid)) : replaced.end();
            EventExpander(e, calendar, start, end, it == replaced.end() ? none : it->second, reading).run();
        }
        if (const auto color = calendarColor(calendarComponent))
            for (std::size_t i = first; i < reading.events.size(); ++i) reading.events[i].calendarColor = color;
    };
    if (icalcomponent_isa(root.get()) == ICAL_VEVENT_COMPONENT) {
        EventExpander(root.get(), calendar, start, end, {}, reading).run();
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
