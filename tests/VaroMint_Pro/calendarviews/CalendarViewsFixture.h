#pragma once

#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimCalendarStore.h"
#include "Platform/test/SimScope.h"

#include <QLocale>

#include <gtest/gtest.h>

// The simulated desktop on a Saturday noon (local time) in an English (US) locale, with a
// calendar the test fills.
class CalendarViewsTest : public ::testing::Test {
protected:
    CalendarViewsTest() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        sim.clock().setWallTime(kNow);
    }
    ~CalendarViewsTest() override { QLocale::setDefault(previousLocale_); }

    static inline const QDateTime kNow{QDate(2026, 3, 14), QTime(12, 0)};
    static QDateTime at(int day, int hour, int minute = 0) { return {kNow.date().addDays(day), QTime(hour, minute)}; }

    static platform::sim::CalendarEventState timed(const char* title, QDateTime start, QDateTime end) {
        return {.id = QString::fromUtf8(title), .calendar = QStringLiteral("Home"), .title = QString::fromUtf8(title),
                .start = platform::sim::CalendarTime{.at = start}, .end = platform::sim::CalendarTime{.at = end}};
    }
    static platform::sim::CalendarEventState allDay(const char* title, int day, int days = 1) {
        auto e = timed(title, at(day, 0), at(day + days, 0));
        e.allDay = true;
        return e;
    }
    void setEvents(QList<platform::sim::CalendarEventState> events) {
        sim.calendarStore().setState({.calendars = {QStringLiteral("Home")}, .events = std::move(events)});
    }
    void setCalendarPermission(platform::sim::PermissionStatus status) {
        platform::sim::PermissionState permissions = sim.desktop().permissions();
        permissions.calendar = status;
        permissions.onRequest = status;
        sim.desktop().setPermissions(permissions);
    }

    platform::test::SimScope sim;

private:
    QLocale previousLocale_ = QLocale();
};
