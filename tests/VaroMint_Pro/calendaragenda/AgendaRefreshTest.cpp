#include "VaroMint_Pro/calendar/CalendarEventStore.h"
#include "VaroMint_Pro/calendar/agenda/DailyAgendaPanel.h"
#include "VaroMint_Pro/calendar/agenda/DailyAgendaWidgetContent.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/PermissionState.h"
#include "Platform/sim/SimCalendarStore.h"
#include "Platform/test/SimScope.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace varomint {
namespace {

using platform::sim::CalendarEventState;
using platform::sim::CalendarTime;

// The scenario's calendar at noon, with a meeting this afternoon.
class AgendaRefreshTest : public testing::Test {
protected:
    AgendaRefreshTest() {
        sim.clock().setWallTime(QDateTime(QDate(2026, 3, 14), QTime(12, 0)));
        setEvents({{"Review", 15, 16}});
    }
    void setEvents(const QList<std::tuple<const char*, int, int>>& events) {
        platform::sim::CalendarState state;
        state.calendars = {QStringLiteral("Home")};
        for (const auto& [title, from, to] : events) {
            CalendarEventState e;
            e.id = QString::fromUtf8(title);
            e.calendar = QStringLiteral("Home");
            e.title = QString::fromUtf8(title);
            e.start = CalendarTime{.at = QDateTime(QDate(2026, 3, 14), QTime(from, 0))};
            e.end = CalendarTime{.at = QDateTime(QDate(2026, 3, 14), QTime(to, 0))};
            state.events.append(e);
        }
        sim.calendarStore().setState(state);
    }
    void setAccess(platform::sim::PermissionStatus status) {
        platform::sim::PermissionState permissions = sim.desktop().permissions();
        permissions.calendar = status;
        permissions.onRequest = status;
        sim.desktop().setPermissions(permissions);
    }
    void show(QWidget& w) {
        w.setAttribute(Qt::WA_DontShowOnScreen);
        w.show();
        sim.exec().runUntilIdle();
    }

    platform::test::SimScope sim;
};

TEST_F(AgendaRefreshTest, TheTileFindsGrantedAccessAtItsNextFiveMinuteRefreshAndStopsWhenHidden) {
    setAccess(platform::sim::PermissionStatus::denied);
    DailyAgendaWidgetContent tile({140, 60}, false, sim.platform());
    show(tile);
    EXPECT_EQ(tile.emptyStateText(), QStringLiteral("No calendar access"));
    EXPECT_EQ(tile.compactSymbol(), QStringLiteral("exclamationmark.triangle"));

    // Granted in the settings: nothing tells the tile, its refresh finds it.
    setAccess(platform::sim::PermissionStatus::granted);
    sim.exec().advance(299s);
    EXPECT_TRUE(tile.eventStore().todayEvents().empty());
    sim.exec().advance(1s);
    EXPECT_EQ(tile.countText(), QStringLiteral("1"));
    EXPECT_EQ(tile.emptyStateText(), QString());

    tile.hide();
    sim.exec().runUntilIdle();
    setEvents({{"Review", 15, 16}, {"Call", 17, 18}});
    sim.exec().advance(600s);
    EXPECT_EQ(tile.countText(), QStringLiteral("1")) << "a hidden tile neither listens nor refreshes";
    EXPECT_TRUE(sim.exec().isIdle());
}

TEST_F(AgendaRefreshTest, ThePanelReadsAgainOnEveryChangeButNotOnATimer) {
    DailyAgendaPanel panel({}, sim.platform());
    show(panel);
    EXPECT_EQ(panel.summaryLabel()->text(), QStringLiteral("1 of 1 events left"));
    EXPECT_EQ(panel.weekdayLabel()->text(), QLocale().dayName(6, QLocale::ShortFormat).toUpper());
    EXPECT_EQ(panel.dayLabel()->text(), QStringLiteral("14"));

    setEvents({{"Lunch", 11, 13}, {"Review", 15, 16}});
    sim.exec().runUntilIdle();
    EXPECT_EQ(panel.summaryLabel()->text(), QStringLiteral("2 of 2 events left"));
    EXPECT_TRUE(sim.exec().isIdle()) << "no refresh is scheduled while the panel is open";
}

}  // namespace
}  // namespace varomint
