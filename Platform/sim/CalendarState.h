#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::sim {

// A calendar time as a scenario writes it: a moment, seconds from the scenario's start, or a
// local wall-clock time on a day counted from the start's day.
struct CalendarTime {
    std::optional<QDateTime> at;
    std::optional<double> in;
    int day = 0;
    QTime time;

    bool operator==(const CalendarTime&) const = default;
};

struct CalendarEventState {
    std::optional<QString> id;
    std::optional<QString> calendar;
    std::optional<QString> title;
    std::optional<CalendarTime> start;
    std::optional<CalendarTime> end;
    bool allDay = false;

    bool operator==(const CalendarEventState&) const = default;
};

struct CalendarState {
    QStringList calendars;
    // Calendar name -> colour text ("#1badf8", "tomato"); a calendar without one has no colour.
    QHash<QString, QString> calendarColors;
    QList<CalendarEventState> events;

    bool operator==(const CalendarState&) const = default;
};

}  // namespace platform::sim
