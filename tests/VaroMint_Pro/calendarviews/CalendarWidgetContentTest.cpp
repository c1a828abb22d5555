#include "CalendarViewsFixture.h"

#include "VaroMint_Pro/calendar/CalendarEventStore.h"
#include "VaroMint_Pro/calendar/tile/CalendarWidgetContent.h"

#include <chrono>

using namespace std::chrono_literals;

namespace varomint {
namespace {

using Layout = CalendarWidgetContent::Layout;

TEST(CalendarWidgetLayoutTest, TheLayoutFollowsTheDocksAxisAndStrictRatios) {
    const struct {
        QSizeF size;
        bool vertical;
        Layout layout;
        bool isLong;
    } cases[] = {
        {{60, 60}, false, Layout::compact, false},
        {{90, 60}, false, Layout::compact, false},   // exactly 1.5
        {{91, 60}, false, Layout::wide, false},
        {{150, 60}, false, Layout::wide, false},     // exactly 2.5
        {{151, 60}, false, Layout::wide, true},
        {{60, 180}, false, Layout::compact, false},  // taller than wide on a horizontal dock
        {{60, 91}, true, Layout::tall, false},
        {{60, 180}, true, Layout::tall, true},
        {{180, 60}, true, Layout::compact, false},   // no wide layout on a vertical dock
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << (c.vertical ? " vertical" : ""));
        EXPECT_EQ(CalendarWidgetContent::layoutFor(c.size, c.vertical), c.layout);
        EXPECT_EQ(CalendarWidgetContent::isLong(c.size, c.vertical), c.isLong);
    }
}

class CalendarWidgetContentTest : public CalendarViewsTest {
protected:
    std::unique_ptr<CalendarWidgetContent> show(QSizeF size, bool vertical = false) {
        auto tile = std::make_unique<CalendarWidgetContent>(size, vertical);
        tile->show();
        sim.exec().runUntilIdle();
        return tile;
    }
    static const QSizeF kSquare, kWide, kLong, kTallLong;
};
const QSizeF CalendarWidgetContentTest::kSquare{60, 60};
const QSizeF CalendarWidgetContentTest::kWide{120, 60};
const QSizeF CalendarWidgetContentTest::kLong{180, 60};
const QSizeF CalendarWidgetContentTest::kTallLong{60, 180};

TEST_F(CalendarWidgetContentTest, TheWideTileShowsTheNextEventAndTheLongOneAlsoTheDateAndTheSecond) {
    setEvents({timed("Lunch", at(0, 13), at(0, 14)), timed("Review", at(1, 9), at(1, 10)),
               timed("Gym", at(2, 18), at(2, 19))});
    EXPECT_EQ(show(kWide)->texts(), QStringList({"Lunch", "Today · 1:00 PM"}));
    EXPECT_EQ(show(kLong)->texts(), QStringList({"SAT", "14", "Lunch", "Today · 1:00 PM", "Review", "9:00 AM"}));
    EXPECT_EQ(show(kTallLong, true)->texts(), QStringList({"SAT", "14", "Lunch", "1:00 PM", "Review", "9:00 AM"}));
}

TEST_F(CalendarWidgetContentTest, EventsAtTheEdgesOfNowReadAsTheyShould) {
    const struct {
        const char* name;
        platform::sim::CalendarEventState event;
        QStringList wide;
        QStringList tall;
    } cases[] = {
        {"all day today", allDay("Holiday", 0), {"Holiday", "Today · All day"}, {"SAT", "14", "Holiday", "All day"}},
        {"several days, begun yesterday", allDay("Trip", -1, 3), {"Trip", "Fri, Mar 13 · All day"},
         {"SAT", "14", "Trip", "All day"}},
        {"running now since yesterday", timed("Shift", at(-1, 22), at(0, 13)), {"Shift", "Fri, Mar 13 · 10:00 PM"},
         {"SAT", "14", "Shift", "10:00 PM"}},
        {"tomorrow", timed("Dentist", at(1, 8, 30), at(1, 9)), {"Dentist", "Tomorrow · 8:30 AM"},
         {"SAT", "14", "Dentist", "8:30 AM"}},
        {"ended a minute ago", timed("Call", at(0, 11), at(0, 11, 59)), {"No upcoming events"},
         {"SAT", "14", "No upcoming events"}},
        {"in 31 days", timed("Far", at(31, 13), at(31, 14)), {"No upcoming events"}, {"SAT", "14", "No upcoming events"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setEvents({c.event});
        EXPECT_EQ(show(kWide)->texts(), c.wide);
        EXPECT_EQ(show(kTallLong, true)->texts(), c.tall);
    }
}

TEST_F(CalendarWidgetContentTest, TheCompactTileShowsOnlyTheDateAndADotWhenSomethingIsComing) {
    auto empty = show(kSquare);
    EXPECT_EQ(empty->texts(), QStringList({"SAT", "14"}));
    EXPECT_FALSE(empty->showsEventDot());
    setEvents({timed("Running", at(0, 11), at(0, 13))});
    auto busy = show(kSquare);
    EXPECT_EQ(busy->texts(), QStringList({"SAT", "14"}));
    EXPECT_TRUE(busy->showsEventDot());
}

TEST_F(CalendarWidgetContentTest, RefusedAccessSaysSoOnceTheRequestIsAnswered) {
    setCalendarPermission(platform::sim::PermissionStatus::denied);
    setEvents({timed("Lunch", at(0, 13), at(0, 14))});
    // Before the answer, nothing is known.
    CalendarWidgetContent tile(kWide, false);
    EXPECT_EQ(tile.texts(), QStringList({"No upcoming events"}));
    tile.show();
    sim.exec().runUntilIdle();
    EXPECT_EQ(tile.texts(), QStringList({"No calendar access"}));
    EXPECT_FALSE(show(kSquare)->showsEventDot());
}

TEST_F(CalendarWidgetContentTest, ACalendarChangeShowsAtOnceAndTimeMovesTheListEveryFiveMinutes) {
    setEvents({timed("Call", at(0, 11), at(0, 12, 2)), timed("Lunch", at(0, 13), at(0, 14))});
    auto tile = show(kWide);
    EXPECT_EQ(tile->texts().value(0), "Call");
    // An event added elsewhere shows without waiting for the refresh.
    setEvents({timed("Call", at(0, 11), at(0, 12, 2)), timed("Coffee", at(0, 10, 30), at(0, 12, 1)),
               timed("Lunch", at(0, 13), at(0, 14))});
    sim.exec().runUntilIdle();
    EXPECT_EQ(tile->texts().value(0), "Coffee");
    // Both end within the next five minutes; the refresh after 300 s drops them.
    sim.exec().advance(299s);
    EXPECT_EQ(tile->texts().value(0), "Coffee");
    sim.exec().advance(1s);
    EXPECT_EQ(tile->texts().value(0), "Lunch");
}

TEST_F(CalendarWidgetContentTest, AHiddenTileStopsItsRefreshAndStartsOverWhenShownAgain) {
    setEvents({timed("Call", at(0, 11), at(0, 12, 2)), timed("Lunch", at(0, 13), at(0, 14))});
    auto tile = show(kWide);
    tile->hide();
    sim.exec().advance(600s);
    EXPECT_EQ(tile->texts().value(0), "Call");
    tile->show();
    sim.exec().runUntilIdle();
    EXPECT_EQ(tile->texts().value(0), "Lunch");
}

}  // namespace
}  // namespace varomint

namespace varomint {
namespace {

TEST_F(CalendarWidgetContentTest, PastMidnightTheNextRefreshShowsTheNewDay) {
    setEvents({timed("Dentist", at(1, 9), at(1, 10))});
    auto tile = show(kLong);
    EXPECT_EQ(tile->texts(), QStringList({"SAT", "14", "Dentist", "Tomorrow · 9:00 AM"}));
    sim.exec().advance(std::chrono::hours(12) + 5min);
    EXPECT_EQ(tile->texts(), QStringList({"SUN", "15", "Dentist", "Today · 9:00 AM"}));
}

}  // namespace
}  // namespace varomint

#include "VaroMint_Pro/ui/ShrinkingLabel.h"
#include "VaroMint_Pro/ui/SystemFont.h"

namespace varomint {
namespace {

TEST_F(CalendarWidgetContentTest, AnEndlessTitleFromACalendarFileIsCutAndShownOnItsLines) {
    QString title = QStringLiteral("Line one\nline two ");
    title += QString(200000, u'x');
    const QByteArray utf8 = title.toUtf8();
    setEvents({timed(utf8.constData(), at(0, 13), at(0, 14))});
    auto tile = show(kLong);
    const QString shown = tile->texts().value(2);
    EXPECT_EQ(shown.size(), ShrinkingLabel::kMaxCharacters);
    EXPECT_TRUE(shown.startsWith(u"Line one line two ")) << shown.left(40).toStdString();
    tile->grab();  // drawn without hanging
}

TEST(ShrinkingLabelTest, ATextShrinksBeforeItWrapsAndEndsWithAnEllipsisWhenEvenThatFails) {
    const QFont font = systemFontOfSize(20);
    const QString text = QStringLiteral("Quarterly planning review");
    ShrinkingLabel fits(text, font, 1, 0.5, Qt::AlignLeft);
    const int natural = fits.sizeHint().width();
    fits.resize(natural, 30);
    EXPECT_DOUBLE_EQ(fits.appliedScale(), 1.0);
    fits.resize(natural * 3 / 4, 30);
    EXPECT_LT(fits.appliedScale(), 1.0);
    EXPECT_GE(fits.appliedScale(), 0.5);
    EXPECT_EQ(fits.lines(), QStringList{text});
    fits.resize(natural / 4, 30);
    EXPECT_DOUBLE_EQ(fits.appliedScale(), 0.5);
    ASSERT_EQ(fits.lines().size(), 1);
    EXPECT_TRUE(fits.lines()[0].endsWith(QChar(0x2026))) << fits.lines()[0].toStdString();
    // Two lines wrap at full size before anything shrinks.
    ShrinkingLabel wraps(text, font, 2, 0.5, Qt::AlignLeft);
    wraps.resize(natural * 3 / 4, 60);
    EXPECT_DOUBLE_EQ(wraps.appliedScale(), 1.0);
    EXPECT_EQ(wraps.lines().size(), 2);
}

}  // namespace
}  // namespace varomint
