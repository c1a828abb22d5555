#include "CalendarViewsFixture.h"

#include "VaroMint_Pro/calendar/CalendarEventStore.h"
#include "VaroMint_Pro/calendar/panel/CalendarDayCell.h"
#include "VaroMint_Pro/calendar/panel/CalendarMonthView.h"
#include "VaroMint_Pro/calendar/panel/CalendarPanel.h"
#include "VaroMint_Pro/calendar/rows/CalendarAccessDeniedRow.h"
#include "VaroMint_Pro/calendar/rows/CalendarEventRow.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include <QLabel>

namespace varomint {
namespace {

class CalendarPanelTest : public CalendarViewsTest {
protected:
    std::unique_ptr<CalendarPanel> open() {
        auto panel = std::make_unique<CalendarPanel>([this] { ++dismissals; }, nullptr,
                                                     [this](const QDateTime& d) { opened.push_back(d); });
        panel->show();
        sim.exec().runUntilIdle();
        return panel;
    }
    static QStringList listed(const CalendarPanel& panel) {
        QStringList titles;
        if (panel.section() != CalendarPanel::Section::events) return titles;
        for (const auto* row : panel.sectionView()->findChildren<CalendarEventRow*>())
            titles.append(row->event().title.value_or(QString()));
        return titles;
    }
    static CalendarDayCell& cell(const CalendarPanel& panel, const QDateTime& day) {
        CalendarDayCell* c = panel.monthView()->cell(day.date());
        EXPECT_TRUE(c) << day.toString().toStdString();
        static CalendarDayCell none{QDate(), {}};
        return c ? *c : none;
    }

    int dismissals = 0;
    std::vector<QDateTime> opened;
};

TEST_F(CalendarPanelTest, ItOpensOnTodayWithTodaysEventsUnderTodaysDate) {
    setEvents({timed("Stand-up", at(0, 9), at(0, 9, 15)), timed("Lunch", at(0, 13), at(0, 14)),
               timed("Review", at(1, 9), at(1, 10))});
    auto panel = open();
    EXPECT_EQ(panel->monthView()->title(), "March 2026");
    EXPECT_EQ(listed(*panel), QStringList({"Stand-up", "Lunch"}));
    EXPECT_EQ(panel->selectedDateTitle(), "Saturday, Mar 14");
    const auto headers = panel->sectionView()->findChildren<QLabel*>();
    EXPECT_TRUE(std::ranges::any_of(headers, [](const QLabel* l) { return l->text() == "SATURDAY, MAR 14"; }));
    // Today is selected: full circle, white bold number, no dot; tomorrow has its dot.
    const CalendarDayCell& today = cell(*panel, at(0, 0));
    EXPECT_EQ(today.circleColor(), resolvedAccentColor());
    EXPECT_EQ(today.numberColor(), QColor(Qt::white));
    EXPECT_TRUE(today.numberIsBold());
    EXPECT_FALSE(today.showsEventMark());
    EXPECT_TRUE(cell(*panel, at(1, 0)).showsEventMark());
    EXPECT_FALSE(cell(*panel, at(2, 0)).showsEventMark());
}

TEST_F(CalendarPanelTest, TappingDaysListsTheirEventsAndASecondTapOpensTheDayAfterClosing) {
    setEvents({timed("Review", at(1, 9), at(1, 10))});
    auto panel = open();
    EXPECT_EQ(panel->section(), CalendarPanel::Section::none);
    panel->monthView()->tapDay(at(1, 0).date());
    EXPECT_EQ(listed(*panel), QStringList({"Review"}));
    EXPECT_EQ(panel->selectedDateTitle(), "Sunday, Mar 15");
    // Now today is only today: a pale circle and a bold number.
    const CalendarDayCell& today = cell(*panel, at(0, 0));
    EXPECT_NEAR(today.circleColor().alphaF(), CalendarDayCell::kTodayCircleOpacity, 0.01);
    EXPECT_TRUE(today.numberIsBold());
    EXPECT_FALSE(cell(*panel, at(1, 0)).showsEventMark());
    panel->monthView()->tapDay(at(2, 0).date());
    EXPECT_EQ(panel->section(), CalendarPanel::Section::none);
    EXPECT_TRUE(opened.empty());
    panel->monthView()->tapDay(at(2, 0).date());
    EXPECT_EQ(dismissals, 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].date(), at(2, 0).date());
}

TEST_F(CalendarPanelTest, AHolidayIsListedOnItsFirstDayAndANightEventOnBothDays) {
    setEvents({allDay("Trip", 1, 3), timed("Night shift", at(4, 22), at(5, 2))});
    auto panel = open();
    const struct {
        int day;
        QStringList events;
    } cases[] = {{1, {"Trip"}}, {2, {}}, {3, {}}, {4, {"Night shift"}}, {5, {"Night shift"}}, {6, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        panel->monthView()->tapDay(at(c.day, 0).date());
        EXPECT_EQ(listed(*panel), c.events);
        // The dot and the list agree: shown on the day when it is not the selected one.
        panel->monthView()->tapDay(at(0, 0).date());
        EXPECT_EQ(cell(*panel, at(c.day, 0)).showsEventMark(), !c.events.isEmpty());
    }
}

TEST_F(CalendarPanelTest, AnotherMonthKeepsTheSelectedDayAndListsOnlyWhatStillCoversIt) {
    setEvents({timed("Late party", at(17, 22), at(18, 3)), timed("Dinner", at(17, 19), at(17, 21)),
               timed("April fool", at(18, 12), at(18, 13))});
    auto panel = open();
    // March 31.
    panel->monthView()->tapDay(at(17, 0).date());
    EXPECT_EQ(listed(*panel), QStringList({"Dinner", "Late party"}));
    panel->monthView()->changeMonth(1);
    EXPECT_EQ(panel->monthView()->title(), "April 2026");
    EXPECT_EQ(panel->selectedDate().date(), QDate(2026, 3, 31));
    EXPECT_FALSE(panel->monthView()->cell(QDate(2026, 3, 31)));
    EXPECT_EQ(listed(*panel), QStringList({"Late party"}));
    EXPECT_TRUE(cell(*panel, at(18, 0)).showsEventMark());
    panel->monthView()->changeMonth(1);
    EXPECT_EQ(panel->section(), CalendarPanel::Section::none);
}

TEST_F(CalendarPanelTest, TheNextMonthFromTheThirtyFirstIsTheNextMonth) {
    sim.clock().setWallTime(QDateTime(QDate(2026, 1, 31), QTime(12, 0)));
    auto panel = open();
    panel->monthView()->changeMonth(1);
    EXPECT_EQ(panel->monthView()->title(), "February 2026");
    EXPECT_EQ(panel->monthView()->monthDays().size(), 28u);
    EXPECT_EQ(panel->selectedDate().date(), QDate(2026, 1, 31));
    panel->monthView()->changeMonth(-2);
    EXPECT_EQ(panel->monthView()->title(), "December 2025");
}

TEST_F(CalendarPanelTest, RefusedAccessShowsTheWayToThePrivacySettingsUntilItIsGranted) {
    setCalendarPermission(platform::sim::PermissionStatus::denied);
    setEvents({timed("Lunch", at(0, 13), at(0, 14))});
    auto panel = open();
    EXPECT_EQ(panel->section(), CalendarPanel::Section::access);
    EXPECT_EQ(panel->sectionView()->findChildren<CalendarAccessDeniedRow*>().size(), 1);
    EXPECT_FALSE(cell(*panel, at(0, 0)).showsEventMark());
    // Granted in the system settings: the next month change picks it up.
    setCalendarPermission(platform::sim::PermissionStatus::granted);
    panel->monthView()->changeMonth(1);
    panel->monthView()->changeMonth(-1);
    EXPECT_EQ(listed(*panel), QStringList({"Lunch"}));
}

}  // namespace
}  // namespace varomint

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <chrono>

namespace varomint {
namespace {

TEST_F(CalendarPanelTest, TheSelectionCircleAndANewMonthAnimateUnlessAnimationsAreOff) {
    auto panel = open();
    panel->monthView()->changeMonth(1);
    EXPECT_LT(panel->monthView()->gridOpacity(), 1.0);
    sim.exec().advance(std::chrono::seconds(1));
    EXPECT_DOUBLE_EQ(panel->monthView()->gridOpacity(), 1.0);
    panel->monthView()->changeMonth(-1);
    sim.exec().advance(std::chrono::seconds(1));

    panel->monthView()->tapDay(at(3, 0).date());
    const CalendarDayCell& animated = cell(*panel, at(3, 0));
    EXPECT_LT(animated.circleProgress(), 1.0);
    sim.exec().advance(std::chrono::seconds(1));
    EXPECT_DOUBLE_EQ(animated.circleProgress(), 1.0);
    // Today, no longer selected, keeps its pale circle.
    EXPECT_DOUBLE_EQ(cell(*panel, at(0, 0)).circleProgress(), 1.0);

    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    panel->monthView()->changeMonth(1);
    EXPECT_DOUBLE_EQ(panel->monthView()->gridOpacity(), 1.0);
    panel->monthView()->changeMonth(-1);
    panel->monthView()->tapDay(at(4, 0).date());
    EXPECT_DOUBLE_EQ(cell(*panel, at(4, 0)).circleProgress(), 1.0);
    EXPECT_DOUBLE_EQ(cell(*panel, at(3, 0)).circleProgress(), 0.0);
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 1.0);
}

}  // namespace
}  // namespace varomint

#include "VaroMint_Pro/ui/NumericTextLabel.h"

namespace varomint {
namespace {

TEST_F(CalendarPanelTest, TheMonthTitleRollsUpWhicheverWayTheMonthMoves) {
    auto panel = open();
    const NumericTextLabel& title = *panel->monthView()->titleLabel();
    EXPECT_FALSE(title.isRolling()) << "the first month shows still";
    for (const int months : {1, -1}) {
        SCOPED_TRACE(months);
        const QString before = panel->monthView()->title();
        panel->monthView()->changeMonth(months);
        ASSERT_TRUE(title.isRolling());
        sim.exec().advance(std::chrono::milliseconds(100));
        const auto pieces = title.pieces();
        ASSERT_EQ(pieces.size(), 3u);
        EXPECT_EQ(pieces[0].text + pieces[2].text, before);
        EXPECT_EQ(pieces[1].text + pieces[2].text, panel->monthView()->title());
        // Back to March counts up just as on to April does; the year stays put.
        EXPECT_LT(pieces[0].origin.y(), pieces[2].origin.y());
        EXPECT_GT(pieces[1].origin.y(), pieces[2].origin.y());
        sim.exec().advance(std::chrono::seconds(1));
        EXPECT_FALSE(title.isRolling());
    }

    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    panel->monthView()->changeMonth(1);
    EXPECT_FALSE(title.isRolling());
    EXPECT_EQ(panel->monthView()->title(), "April 2026");
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 1.0);
}

}  // namespace
}  // namespace varomint
