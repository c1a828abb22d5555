#include "ContainerTestSupport.h"

#include "VaroMint_Pro/dock/window/DockPlacement.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerReflection.h"
#include "VaroMint_Pro/dock/view/DockContentCounts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace varomint;
using namespace dockcontainertest;

namespace {

const QString kMain = QStringLiteral("1552-41186-7");

platform::Screen withVisible(double width, double height) {
    platform::Screen s = mainScreen();
    s.visibleFrame = {0, 0, width, height};
    return s;
}

TEST(DockPlacement, AvailableRowLengthByStyleAndPinning) {
    struct Case {
        const char* name;
        DockPosition edge;
        DockStyle style;
        bool pinned;
        double margin, pad, pin;
        platform::Screen screen;
        double expected;
    };
    platform::Screen taskbarScreen = mainScreen();  // below the menu bar: 1512 x 949
    const Case cases[] = {
        {"floating, margin 8", DockPosition::bottom, DockStyle::floating, false, 8, 4, 100, withVisible(1440, 800), 1424},
        {"pinned 100 + pad 12", DockPosition::bottom, DockStyle::floating, true, 8, 12, 100, withVisible(1440, 800), 1328},
        {"taskbar on the screen frame", DockPosition::bottom, DockStyle::taskbar, false, 8, 4, 100, taskbarScreen, 1504},
        {"taskbar on the left: the height below the menu bar", DockPosition::left, DockStyle::taskbar, false, 0, 4, 0,
         taskbarScreen, 941},
        {"side dock measures the visible height", DockPosition::right, DockStyle::floating, false, 10, 4, 0,
         withVisible(1440, 800), 780},
        {"unpinned margins beyond the length are not floored", DockPosition::bottom, DockStyle::floating, false, 800, 4,
         0, withVisible(1440, 800), -160},
        {"pinned is floored at 0", DockPosition::bottom, DockStyle::floating, true, 0, 2000, 2000, withVisible(1440, 800),
         0},
    };
    for (const Case& c : cases) {
        DockSettings s = defaults();
        s.appearance.dockPosition = c.edge;
        s.dockStyle = c.style;
        s.pinEnabled = c.pinned;
        s.screenMargin = c.margin;
        s.edgePadding = c.pad;
        s.pinOffset = c.pin;
        EXPECT_DOUBLE_EQ(placement::availableRowLength(s, kMain, c.screen), c.expected) << c.name;
    }
}

TEST(DockPlacement, PinOffsetIsCutToHalfTheVisibleLengthAndNeverNegative) {
    DockSettings s = defaults();
    s.pinOffset = 2000;
    EXPECT_DOUBLE_EQ(placement::effectivePinOffset(s, kMain, withVisible(1440, 800)), 720);
    s.pinOffset = -30;
    EXPECT_DOUBLE_EQ(placement::effectivePinOffset(s, kMain, withVisible(1440, 800)), 0);
    s.pinOffset = 100;
    s.displayDockPinOffsetMapping = {{kMain, 250}};
    EXPECT_DOUBLE_EQ(placement::effectivePinOffset(s, kMain, withVisible(1440, 800)), 250);
    EXPECT_DOUBLE_EQ(placement::effectivePinOffset(s, QStringLiteral("other"), withVisible(1440, 800)), 100);
    // A side dock is cut by the visible height.
    s.appearance.dockPosition = DockPosition::left;
    s.displayDockPinOffsetMapping = {{kMain, 600}};
    EXPECT_DOUBLE_EQ(placement::effectivePinOffset(s, kMain, withVisible(1440, 800)), 400);
}

TEST(DockPlacement, AlignmentTable) {
    using A = Qt::Alignment;
    struct Row {
        DockStyle style;
        bool pinned;
        DockPinEnd end;
        A bottom, top, left, right;
    };
    const A b = Qt::AlignBottom, t = Qt::AlignTop, l = Qt::AlignLeft, r = Qt::AlignRight;
    const A hc = Qt::AlignHCenter, vc = Qt::AlignVCenter;
    const Row rows[] = {
        {DockStyle::floating, false, DockPinEnd::header, b | hc, t | hc, l | vc, r | vc},
        {DockStyle::taskbar, true, DockPinEnd::footer, b | hc, t | hc, l | vc, r | vc},
        {DockStyle::floating, true, DockPinEnd::header, b | l, t | l, t | l, t | r},
        {DockStyle::floating, true, DockPinEnd::footer, b | r, t | r, b | l, b | r},
    };
    for (const Row& row : rows) {
        const auto at = [&](DockPosition edge) {
            return placement::contentAlignment(edge, row.style, row.pinned, row.end);
        };
        EXPECT_EQ(at(DockPosition::bottom), row.bottom);
        EXPECT_EQ(at(DockPosition::top), row.top);
        EXPECT_EQ(at(DockPosition::left), row.left);
        EXPECT_EQ(at(DockPosition::right), row.right);
    }
}

TEST(DockPlacement, StripFrameOnEveryEdgeOfTwoDisplays) {
    struct Case {
        platform::Screen screen;
        DockPosition edge;
        QRectF expected;
    };
    // Icon size 48 with no effective size yet: 58 deep, 4 from the edge.
    const Case cases[] = {
        {mainScreen(), DockPosition::bottom, {0, 4, 1512, 58}},
        {mainScreen(), DockPosition::left, {4, 0, 58, 982}},
        {mainScreen(), DockPosition::right, {1450, 0, 58, 982}},
        {mainScreen(), DockPosition::top, {0, 920, 1512, 58}},
        {sideScreen(), DockPosition::bottom, {1512, -94, 1920, 58}},
        {sideScreen(), DockPosition::left, {1516, -98, 58, 1080}},
        {sideScreen(), DockPosition::right, {3370, -98, 58, 1080}},
        {sideScreen(), DockPosition::top, {1512, 920, 1920, 58}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placement::dockStripFrame(c.edge, c.screen.frame, 4, placement::stripThickness(0, 48)), c.expected)
            << c.screen.localizedName.toStdString() << " " << static_cast<int>(c.edge);
    }
    // The effective size wins once the dock view reports one.
    EXPECT_DOUBLE_EQ(placement::stripThickness(40, 48), 50);
}

TEST(DockPlacement, LateralPaddingByStyleAndPin) {
    struct Case {
        const char* name;
        DockPosition edge;
        bool taskbar, pinned;
        DockPinEnd end;
        QMarginsF expected;
    };
    const Case cases[] = {
        {"defaults: no padding", DockPosition::bottom, false, false, DockPinEnd::header, {0, 0, 0, 0}},
        {"taskbar ignores the pin", DockPosition::bottom, true, true, DockPinEnd::footer, {4, 0, 4, 0}},
        {"bottom pinned to the footer", DockPosition::bottom, false, true, DockPinEnd::footer, {4, 0, 100, 0}},
        {"left pinned to the header", DockPosition::left, false, true, DockPinEnd::header, {0, 100, 0, 4}},
        {"right pinned to the footer", DockPosition::right, false, true, DockPinEnd::footer, {0, 4, 0, 100}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placement::lateralPadding(c.edge, c.taskbar, c.pinned, c.end, 100, 0, 4), c.expected) << c.name;
    }
    EXPECT_EQ(placement::lateralPadding(DockPosition::left, false, false, DockPinEnd::header, 100, 9, 4),
              QMarginsF(0, 9, 0, 9));
    EXPECT_EQ(placement::edgeSideMargins(DockPosition::right, 4), QMarginsF(0, 0, 4, 0));
    EXPECT_EQ(placement::interiorSideMargins(DockPosition::bottom, 16), QMarginsF(0, 16, 0, 0));
    EXPECT_EQ(placement::interiorSideMargins(DockPosition::left, 16), QMarginsF(0, 0, 16, 0));
}

TEST(DockPlacement, ReflectiveShelfRoundsHalvesAwayFromZero) {
    EXPECT_EQ(dockIconReflection(true, 48), (MagnificationLayerReflection{0.45, 2, 25}));
    EXPECT_EQ(dockIconReflection(true, 64), (MagnificationLayerReflection{0.45, 3, 31}));
    // 0.05 × 30 = 1.5 rounds to 2; 0.35 × 30 = 10.5 rounds to 11.
    EXPECT_EQ(dockIconReflection(true, 30), (MagnificationLayerReflection{0.45, 2, 19}));
    EXPECT_FALSE(dockIconReflection(false, 48));
}

TEST(DockPlacement, BackgroundFrameIsTheLiveRowGrownAndFlippedIntoScreenSpace) {
    // A 1512 x 120 window at the bottom of the screen; the row 20 points below its top.
    const QRectF window(0, 0, 1512, 120);
    EXPECT_EQ(placement::backgroundScreenFrame({400, 20, 700, 58}, window), QRectF(395, 37, 710, 68));
    // The side display's window, below the main display's bottom edge.
    EXPECT_EQ(placement::backgroundScreenFrame({0, 0, 100, 50}, QRectF(1512, -98, 1920, 120)),
              QRectF(1507, -33, 110, 60));
    EXPECT_EQ(placement::pointerHoverRect({100, 10, 600, 58}, 4, 48), QRectF(80, -10, 640, 98));
}

TEST(DockContentFit, RowWithNoRoomGetsTheSmallestIconSize) {
    const DockContentCounts counts{.iconCount = 10, .spacerCount = 2, .separatorCount = 3, .iconSpacing = 8,
                                   .fixedExtraLength = 22};
    EXPECT_DOUBLE_EQ(counts.iconUnitLength(), 11.625);
    EXPECT_DOUBLE_EQ(counts.gapsAndFixedLength(), 134);
    EXPECT_DOUBLE_EQ(counts.fittedIconSize(1000, 96), 74);
    EXPECT_DOUBLE_EQ(counts.fittedIconSize(10000, 96), 96);
    EXPECT_DOUBLE_EQ(counts.fittedIconSize(100, 96), 1);
    // No room at all is the tightest fit, not the full size.
    EXPECT_DOUBLE_EQ(counts.fittedIconSize(0, 96), 1);
    EXPECT_DOUBLE_EQ(counts.fittedIconSize(-160, 96), 1);
    // An unknown or unbounded length keeps the setting, and so does content of no units.
    EXPECT_DOUBLE_EQ(counts.fittedIconSize(std::numeric_limits<double>::quiet_NaN(), 96), 96);
    EXPECT_DOUBLE_EQ(counts.fittedIconSize(std::numeric_limits<double>::infinity(), 96), 96);
    EXPECT_DOUBLE_EQ(DockContentCounts{}.fittedIconSize(0, 96), 96);
}

}  // namespace
