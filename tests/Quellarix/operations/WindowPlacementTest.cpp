#include "OperationsFixture.h"

#include "Platform/core/Value.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/Faults.h"

#include <cmath>

namespace operations_test {
namespace {

using quellarix::WindowFillArea;
using quellarix::WindowManipulationError;

class PlacementTest : public OperationsTest {
protected:
    platform::Screen screen(int index) { return sim.platform().screens().screens().at(index); }
    QRectF frameOf(quint32 id) { return sim.desktop().window(id)->frame; }

    WindowOperationResult<> fill(quint32 id, WindowFillArea area, std::optional<platform::Screen> target) {
        return run<WindowOperationResult<>>(captured(id),
                                            [area, target](CapturedWindow& w) { return w.fill(area, target); });
    }
    WindowOperationResult<> setFrame(quint32 id, QRectF frame) {
        return run<WindowOperationResult<>>(captured(id), [frame](CapturedWindow& w) { return w.setFrame(frame); });
    }
};

TEST_F(PlacementTest, FillWritesTheAreaOfTheVisibleFrameInAccessibilityCoordinates) {
    ASSERT_EQ(screen(0).visibleFrame, QRectF(0, 70, 1920, 985));
    struct Case {
        WindowFillArea area;
        QRectF written;  // accessibility position and size
    };
    const Case cases[] = {
        {WindowFillArea::full, {0, 25, 1920, 985}},
        {WindowFillArea::leftHalf, {0, 25, 960, 985}},
        {WindowFillArea::topHalf, {0, 25, 1920, 492.5}},
        {WindowFillArea::bottomRightQuarter, {960, 517.5, 960, 492.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.area));
        ASSERT_TRUE(fill(kInbox, c.area, screen(0)).has_value());
        EXPECT_EQ(frameOf(kInbox), c.written);
    }
}

TEST_F(PlacementTest, FillWithoutAScreenUsesTheDisplayHoldingMostOfTheWindow) {
    struct Case {
        QRectF window;   // window-server frame
        QRectF written;  // left half of the chosen display
    };
    const Case cases[] = {
        {{1720, 100, 400, 300}, {0, 25, 960, 985}},    // equal halves: the first display
        {{1820, 100, 400, 300}, {1920, 0, 960, 1080}},  // more on the second
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(sim.desktop().setWindowFrame(kStraddle, c.window));
        ASSERT_TRUE(fill(kStraddle, WindowFillArea::leftHalf, std::nullopt).has_value());
        EXPECT_EQ(frameOf(kStraddle), c.written);
    }
}

TEST_F(PlacementTest, FillWithoutAScreenFailsWhenTheWindowCannotBeRead) {
    sim.faults()
        .on(QStringLiteral("ax.copyAttributeValue"))
        .where({{QStringLiteral("attribute"), QStringLiteral("AXPosition")}})
        .fail(platform::Value(qint64(-25200)));
    const QRectF before = frameOf(kInbox);
    const auto result = fill(kInbox, WindowFillArea::full, std::nullopt);
    ASSERT_FALSE(result.has_value());
    EXPECT_TRUE(isManipulationError(result.error(), WindowManipulationError::screenNotFound));
    EXPECT_EQ(frameOf(kInbox), before);
}

TEST_F(PlacementTest, SetFrameWritesARectangleOffEveryDisplay) {
    ASSERT_TRUE(setFrame(kInbox, QRectF(5000, 5000, 300, 200)).has_value());
    EXPECT_EQ(frameOf(kInbox), QRectF(5000, 1080 - 5200, 300, 200));
}

TEST_F(PlacementTest, AFailedPositionLeavesTheSizeUnwritten) {
    for (const qint64 code : {-25204, -25200}) {
        SCOPED_TRACE(code);
        sim.faults().clear();
        sim.faults()
            .on(QStringLiteral("ax.setAttributeValue"))
            .where({{QStringLiteral("attribute"), QStringLiteral("AXPosition")}})
            .fail(platform::Value(code));
        const QRectF before = frameOf(kInbox);
        const auto result = fill(kInbox, WindowFillArea::leftHalf, screen(0));
        ASSERT_FALSE(result.has_value());
        EXPECT_TRUE(isAccessibilityFailure(result.error()));
        EXPECT_EQ(frameOf(kInbox), before);
    }
}

TEST_F(PlacementTest, MovingAndResizing) {
    auto window = captured(kInbox);
    auto both = [](CapturedWindow& w) { return w.setPositionAndSize(QPointF(40, 60), QSizeF(500, 300)); };
    ASSERT_TRUE(run<WindowOperationResult<>>(window, both).has_value());
    EXPECT_EQ(frameOf(kInbox), QRectF(40, 60, 500, 300));
    EXPECT_EQ(window->bounds, QRectF());
}

TEST_F(PlacementTest, AValueThatCannotBeWrappedIsRefusedBeforeWriting) {
    const QRectF before = frameOf(kInbox);
    auto move = [](CapturedWindow& w) { return w.setPosition(QPointF(std::nan(""), 0)); };
    auto resize = [](CapturedWindow& w) { return w.setSize(QSizeF(INFINITY, 10)); };
    for (const auto& op : {std::function<platform::Task<WindowOperationResult<>>(CapturedWindow&)>(move),
                           std::function<platform::Task<WindowOperationResult<>>(CapturedWindow&)>(resize)}) {
        const auto result = run<WindowOperationResult<>>(captured(kInbox), op);
        ASSERT_FALSE(result.has_value());
        EXPECT_TRUE(isManipulationError(result.error(), WindowManipulationError::invalidValue));
    }
    EXPECT_EQ(frameOf(kInbox), before);
}

}  // namespace
}  // namespace operations_test
