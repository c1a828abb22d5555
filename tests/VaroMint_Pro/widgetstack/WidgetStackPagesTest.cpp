#include "fixtures/widgets/FakeWidgetProvider.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackPages.h"

#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using varomint::test::FakeWidgetProvider;

using varomint::WidgetInstance;
using varomint::WidgetStackConfig;
using varomint::WidgetStackPages;

WidgetStackConfig stackOf(const QStringList& types, qint64 active = 0, std::optional<qint64> primary = std::nullopt) {
    WidgetStackConfig s;
    s.id = QStringLiteral("stack-1");
    for (const QString& type : types) s.widgetInstances.append(WidgetInstance{.id = type + "-id", .typeId = type});
    s.activeIndex = active;
    s.primaryIndex = primary;
    return s;
}

// A stack held as the dock's binding holds it, with the countdown's calls written down.
class WidgetStackPagesTest : public ::testing::Test {
protected:
    WidgetStackPages make(double speed = 1) {
        return WidgetStackPages({.get = [this] { return stored; },
                                 .set = [this](const WidgetStackConfig& c) {
                                     stored = c;
                                     ++writes;
                                 }},
                                false, marketplace,
                                {.start = [this](double s) { countdown.append(QStringLiteral("start %1").arg(s)); },
                                 .cancel = [this] { countdown.append(QStringLiteral("cancel")); }},
                                [speed] { return speed; });
    }

    platform::test::SimScope sim;
    varomint::WidgetMarketplace marketplace{varomint::Defaults::standard()};
    WidgetStackConfig stored = stackOf({"clock", "battery", "weather"});
    int writes = 0;
    QStringList countdown;
};

TEST_F(WidgetStackPagesTest, AnOutOfRangePageIsClampedWhenReadAndWhenWritten) {
    stored.activeIndex = 5;
    WidgetStackPages pages = make();
    EXPECT_EQ(pages.context().activeIndex, 2);
    EXPECT_EQ(pages.context().activeWidgetId, "weather");
    stored.activeIndex = 0;
    pages.setActiveIndex(5, false);
    EXPECT_EQ(stored.activeIndex, 2);
    pages.setActiveIndex(-3, false);
    EXPECT_EQ(stored.activeIndex, 0);
    // Asking for the page shown writes nothing.
    const int before = writes;
    pages.setActiveIndex(0, true);
    EXPECT_EQ(writes, before);
}

TEST_F(WidgetStackPagesTest, TheDirectionOfAPageChangeTakesTheShorterWayRoundTheWrappingPages) {
    struct Case {
        qint64 from, to, count;
        int current, expected;
    } const cases[] = {
        {0, 2, 4, -1, 1},   // a tie goes by the indices
        {2, 0, 4, 1, -1},   // the same tie backwards
        {3, 0, 4, -1, 1},   // from the last to the first is a step forward
        {0, 3, 4, 1, -1},   // and back
        {1, 2, 3, -1, 1},
        {2, 1, 3, 1, -1},
        {0, 1, 1, -1, -1},  // one page has no direction
        {2, 2, 4, -1, -1},  // nor does staying
        {5, 0, 3, -1, 1},   // an old index beyond the pages: forward 1 (-2 rem 3), backward 2
    };
    for (const Case& c : cases)
        EXPECT_EQ(WidgetStackPages::transitionDirection(c.from, c.to, c.count, c.current), c.expected)
            << c.from << " -> " << c.to << " of " << c.count;
}

TEST_F(WidgetStackPagesTest, LeavingThePrimaryPageStartsTheCountdownAndReachingItStopsIt) {
    stored.primaryIndex = 0;
    WidgetStackPages pages = make();
    pages.setAutoReturnDelay(7);
    pages.setActiveIndex(1, true);
    pages.setActiveIndex(2, true);
    pages.setActiveIndex(0, true);
    EXPECT_EQ(countdown, (QStringList{"start 7", "start 7", "cancel"}));
}

TEST_F(WidgetStackPagesTest, TheCountdownIsCancelledWhenTheStackCannotReturn) {
    struct Case {
        const char* why;
        WidgetStackConfig stack;
    };
    const Case cases[] = {
        {"no primary page", stackOf({"clock", "battery"}, 1)},
        {"one widget", stackOf({"clock"}, 0, 0)},
        {"one displayable widget (a plug-in of the default span fits no triple stack)",
         [] {
             WidgetStackConfig s = stackOf({"clock", "com.example.loaded"}, 1, 0);
             s.slotSize = varomint::WidgetStackSlotSize::triple;
             return s;
         }()},
    };
    FakeWidgetProvider::registered(QStringLiteral("com.example.loaded"), {}, marketplace);
    for (const Case& c : cases) {
        stored = c.stack;
        countdown.clear();
        make().updateAutoReturn();
        EXPECT_EQ(countdown, QStringList{"cancel"}) << c.why;
    }
}

TEST_F(WidgetStackPagesTest, ThePrimaryPageIsClampedByTheConfiguredWidgets) {
    stored.primaryIndex = 7;
    WidgetStackPages pages = make();
    EXPECT_EQ(pages.primaryPage(), 2);
    pages.handleAppear();
    EXPECT_EQ(stored.activeIndex, 2);
    pages.setActiveIndex(0, false);
    pages.returnToPrimary();
    EXPECT_EQ(stored.activeIndex, 2);

    // A widget the stack's size hides still counts for the clamp.
    FakeWidgetProvider::registered(QStringLiteral("com.example.loaded"), {}, marketplace);
    stored = stackOf({"clock", "battery", "com.example.loaded"}, 0, 7);
    stored.slotSize = varomint::WidgetStackSlotSize::triple;
    EXPECT_EQ(make().context().count(), 2);
    EXPECT_EQ(make().primaryPage(), 2);
}

TEST_F(WidgetStackPagesTest, APageChangeAnimatesOnThePageSpringUnlessTheSpeedSkipsIt) {
    struct Case {
        double speed;
        bool animated;
        std::optional<double> response;
    } const cases[] = {
        {1, true, 0.24}, {2, true, 0.12}, {4, true, std::nullopt}, {1, false, std::nullopt},
    };
    for (const Case& c : cases) {
        stored.activeIndex = 0;
        WidgetStackPages pages = make(c.speed);
        std::optional<std::optional<double>> heard;
        pages.setPageChanged([&](qint64 from, qint64 to, std::optional<varomint::SpringCurve> spring) {
            EXPECT_EQ(from, 0);
            EXPECT_EQ(to, 1);
            heard = spring ? std::optional(spring->response()) : std::nullopt;
        });
        pages.setActiveIndex(1, c.animated);
        ASSERT_TRUE(heard) << c.speed;
        if (c.response)
            EXPECT_DOUBLE_EQ(heard->value_or(-1), *c.response) << c.speed;
        else
            EXPECT_FALSE(*heard) << c.speed;
    }
}

TEST_F(WidgetStackPagesTest, APageWrittenByAnotherIsObservedOnceWithItsDirectionAndCountdown) {
    stored.primaryIndex = 0;
    WidgetStackPages pages = make();
    QList<std::pair<qint64, qint64>> changes;
    pages.setPageChanged([&](qint64 from, qint64 to, std::optional<varomint::SpringCurve>) { changes.append({from, to}); });
    pages.refresh();  // nothing changed yet
    stored.activeIndex = 2;
    pages.refresh();
    pages.refresh();
    EXPECT_EQ(changes, (QList<std::pair<qint64, qint64>>{{0, 2}}));
    EXPECT_EQ(pages.pageTransitionDirection(), -1);  // 0 -> 2 of 3 is one step back
    EXPECT_EQ(countdown, QStringList{"start 5"});
}

}  // namespace
