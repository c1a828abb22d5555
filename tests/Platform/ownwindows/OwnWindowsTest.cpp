#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/input/Constants.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimInput.h"
#include "Platform/symbols/Symbols.h"
#include "Platform/test/SimScope.h"
#include "Platform/windows/OwnWindows.h"

#include <QWidget>

#include <gtest/gtest.h>

using platform::NSEventData;
using platform::WindowAttributes;
using Target = platform::sim::SimInput::Target;

namespace {

// The two-displays scenario: a main display 982 points high.
class OwnWindowsTest : public ::testing::Test {
protected:
    platform::OwnWindows& own() { return sim.platform().ownWindows(); }
    platform::test::SimScope sim{"two-displays"};
};

TEST_F(OwnWindowsTest, FramesAreScreenCoordinatesFlippedOnce) {
    QWidget w;
    own().setFrame(&w, {100, 50, 300, 200});
    EXPECT_EQ(w.geometry(), QRect(100, 982 - 50 - 200, 300, 200));
    EXPECT_EQ(own().frame(&w), QRectF(100, 50, 300, 200));
    // A frame of no size is kept as given.
    own().setFrame(&w, {120, 60, 0, 0});
    EXPECT_EQ(own().frame(&w), QRectF(120, 60, 0, 0));
    own().setFrame(&w, {120, 60, 10, 10});
    EXPECT_EQ(own().frame(&w), QRectF(120, 60, 10, 10));
}

TEST_F(OwnWindowsTest, AttributesBecomeWindowFlagsAndAreJournalled) {
    QWidget panel;
    panel.setObjectName(QStringLiteral("panel"));
    own().apply(&panel, WindowAttributes::panel());
    EXPECT_TRUE(panel.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(panel.windowFlags() & Qt::X11BypassWindowManagerHint);  // on every desktop
    EXPECT_TRUE(panel.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(panel.windowFlags() & Qt::WindowDoesNotAcceptFocus);  // it may become key when asked
    EXPECT_TRUE(panel.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(panel.testAttribute(Qt::WA_TranslucentBackground));
    const auto applied = sim.journal().entries(QStringLiteral("ownWindows.apply"));
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied[0].fields.value(QStringLiteral("level")), platform::Value(qint64(25)));
    EXPECT_EQ(applied[0].fields.value(QStringLiteral("collectionBehavior")), platform::Value(qint64(265)));

    QWidget background;
    WindowAttributes a = WindowAttributes::panel();
    a.canBecomeKey = false;
    a.ignoresMouseEvents = true;
    own().apply(&background, a);
    EXPECT_TRUE(background.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(background.windowFlags() & Qt::WindowTransparentForInput);
    own().orderFront(&background);
    own().makeKey(&background);  // refused
    EXPECT_FALSE(own().isKey(&background));
    own().orderFront(&panel);
    EXPECT_FALSE(own().isKey(&panel));  // ordering front never takes focus
    own().makeKey(&panel);
    EXPECT_TRUE(own().isKey(&panel));
}

TEST_F(OwnWindowsTest, OrderingFrontOutAndBelow) {
    QWidget a, b, c;
    for (QWidget* w : {&a, &b, &c}) own().setFrame(w, {0, 0, 10, 10});
    own().orderFront(&a);
    own().orderFront(&b);
    EXPECT_EQ(own().orderedWindows(), (QList<QWidget*>{&b, &a}));
    own().orderBelow(&c, &b);
    EXPECT_EQ(own().orderedWindows(), (QList<QWidget*>{&b, &c, &a}));
    own().orderOut(&b);
    EXPECT_FALSE(own().isVisible(&b));
    EXPECT_EQ(own().windowNumber(&b), 0u);
    EXPECT_EQ(own().orderedWindows(), (QList<QWidget*>{&c, &a}));
    EXPECT_NE(own().windowNumber(&a), 0u);
}

TEST(SimInputTest, GlobalMonitorsHearOtherApplicationsEventsOnTheMainQueue) {
    platform::test::SimScope sim;
    std::vector<quint32> types;
    auto monitor = sim.platform().input().addGlobalMonitor(platform::kMouseButtonEventMask,
                                                           [&](const NSEventData& e) { types.push_back(e.type); });
    ASSERT_TRUE(monitor);
    sim.input().moveTo({40, 50});
    sim.input().click(1);
    EXPECT_TRUE(types.empty());
    EXPECT_EQ(sim.platform().input().mouseLocation(), QPointF(40, 50));
    sim.exec().runUntilIdle();
    EXPECT_EQ(types, (std::vector<quint32>{platform::kNSEventTypeRightMouseDown, platform::kNSEventTypeRightMouseUp}));
    // Events to our own windows do not reach it; a cancelled monitor hears nothing.
    sim.input().click(0, Target::ownWindow);
    monitor->cancel();
    sim.input().click(0);
    sim.exec().runUntilIdle();
    EXPECT_EQ(types.size(), 2u);
}

TEST(SimInputTest, PressedButtonsAndRefusedMonitors) {
    platform::test::SimScope sim;
    sim.input().press(0);
    sim.input().press(2);
    EXPECT_EQ(sim.platform().input().pressedMouseButtons(), platform::kPrimaryMouseButton | platform::kOtherMouseButton);
    sim.input().release(0);
    EXPECT_EQ(sim.platform().input().pressedMouseButtons(), platform::kOtherMouseButton);
    sim.input().setRefusesGlobalMonitors(true);
    EXPECT_FALSE(sim.platform().input().addGlobalMonitor(platform::kMouseButtonEventMask, [](const NSEventData&) {}));
}

TEST(SimInputTest, LocalMonitorsRunInOrderAndMaySwallowOrAlter) {
    platform::test::SimScope sim;
    std::vector<int> calls;
    bool swallow = true;
    auto first = sim.platform().input().addLocalMonitor(platform::kMouseButtonEventMask,
                                                        [&](const NSEventData& e) -> std::optional<NSEventData> {
                                                            calls.push_back(1);
                                                            if (swallow) return std::nullopt;
                                                            NSEventData altered = e;
                                                            altered.modifierFlags = 0x100000;
                                                            return altered;
                                                        });
    quint64 secondSaw = 0;
    auto second = sim.platform().input().addLocalMonitor(platform::kMouseButtonEventMask,
                                                         [&](const NSEventData& e) -> std::optional<NSEventData> {
                                                             calls.push_back(2);
                                                             secondSaw = e.modifierFlags;
                                                             return e;
                                                         });
    sim.input().press(0, Target::ownWindow);
    EXPECT_EQ(calls, std::vector<int>{1});
    swallow = false;
    sim.input().release(0, Target::ownWindow);
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(secondSaw, 0x100000u);  // the event as the first monitor handed it on
    first.cancel();
    sim.input().press(0, Target::ownWindow);
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(secondSaw, 0u);
}

TEST(SymbolsTest, NamedSymbolsAreTintedAndUnknownNamesDrawThePlaceholder) {
    platform::Symbols symbols;
    EXPECT_TRUE(symbols.exists(QStringLiteral("chevron.right")));
    EXPECT_FALSE(symbols.exists(QStringLiteral("no.such.symbol")));
    EXPECT_TRUE(symbols.catalogue().contains(QStringLiteral("trash")));
    const QImage red = symbols.image(QStringLiteral("xmark"), {.pointSize = 24, .color = Qt::red, .scale = 2});
    EXPECT_EQ(red.size(), QSize(48, 48));
    // The cross runs through the centre; the middle of an edge stays clear.
    EXPECT_EQ(red.pixelColor(24, 24).red(), 255);
    EXPECT_EQ(red.pixelColor(24, 24).green(), 0);
    EXPECT_EQ(qAlpha(red.pixel(24, 2)), 0);
    const QImage unknown = symbols.image(QStringLiteral("no.such.symbol"), {.pointSize = 24});
    EXPECT_EQ(unknown, symbols.image(QString(platform::Symbols::kPlaceholderName), {.pointSize = 24}));
    EXPECT_NE(unknown, symbols.image(QStringLiteral("xmark"), {.pointSize = 24}));

    // Asked again, the same drawing comes back; another colour or size is drawn anew.
    const QImage again = symbols.image(QStringLiteral("xmark"), {.pointSize = 24, .color = Qt::red, .scale = 2});
    EXPECT_EQ(again.cacheKey(), red.cacheKey());
    const QImage blue = symbols.image(QStringLiteral("xmark"), {.pointSize = 24, .color = Qt::blue, .scale = 2});
    EXPECT_EQ(blue.pixelColor(24, 24).blue(), 255);
    EXPECT_EQ(symbols.image(QStringLiteral("xmark"), {.pointSize = 12, .color = Qt::red, .scale = 2}).size(), QSize(24, 24));
}

}  // namespace
