#include "VaroMint_Pro/folders/fanout/FanOutArcStack.h"
#include "VaroMint_Pro/folders/fanout/FanOutLabelPill.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include "Platform/compositing/Compositing.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimCompositing.h"
#include "Platform/test/SimScope.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

class Swatch : public QWidget {
public:
    Swatch() { setFixedSize(40, 40); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(30, 120, 230)); }
};

struct Item {
    QString id;
};

// A panel window without a compositing manager whose content holds a fan-out stack away from
// the content's corner, as the folder views place it.
class FanOutPanelShapeTest : public ::testing::Test {
protected:
    FanOutPanelShapeTest() {
        sim.compositing().setCompositing(false);
        sim.exec().runUntilIdle();
        Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 1.0);
        auto* content = new QWidget;
        stack = new FanOutArcStack(
            DockPosition::bottom, 40, std::vector<Item>{{"a"}, {"b"}, {"c"}},
            FanOutArcStack::LabelProvider<Item>([](const Item& item) { return QStringLiteral("Item ") + item.id; }),
            FanOutArcStack::ContentBuilder<Item>(
                [](const Item&, FanOutArcStack::HoverCallback) { return std::make_unique<Swatch>(); }),
            {}, content);
        stack->move(60, 30);
        window.resize(420, 360);
        window.setContentView(content);
    }
    ~FanOutPanelShapeTest() override { window.removeContentView(); }

    QRegion shape() const { return platform::Platform::current().compositing().shape(&window); }
    QPoint inWindow(const QString& id) const { return stack->mapTo(&window, stack->currentCenter(id)->toPoint()); }
    void settle() {
        for (int i = 0; i < 200; ++i) sim.exec().advance(10ms);
        sim.processQtEvents();
    }

    platform::test::SimScope sim{platform::sim::Scenario{}};
    PanelWindow window{QStringLiteral("fan")};
    FanOutArcStack* stack = nullptr;  // a child of the window's content
    const QStringList ids{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
};

// The window is cut to the slots wherever they stand while they spring out of the pile and at
// rest: never to the filled outline the content does not draw.
TEST_F(FanOutPanelShapeTest, WithoutCompositingTheWindowIsCutToTheSlotsAsTheySpringOut) {
    window.show();
    sim.processQtEvents();
    ASSERT_TRUE(stack->isExpanded());
    std::vector<QRegion> seen;
    for (int frame = 0; frame < 120; ++frame) {
        sim.exec().advance(10ms);
        const QRegion now = shape();
        ASSERT_FALSE(now.isEmpty()) << "an empty shape leaves the window whole";
        for (const QString& id : ids) {
            if (stack->currentLook(id)->opacity <= 0) continue;
            ASSERT_TRUE(now.contains(inWindow(id))) << "slot " << qPrintable(id) << " at frame " << frame;
        }
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    settle();
    EXPECT_GT(seen.size(), 5u) << "the shape follows the slots in flight";
    const QRegion rest = shape();
    for (const QString& id : ids) EXPECT_TRUE(rest.contains(inWindow(id))) << qPrintable(id);
    // The content's corner, the window's middle beside the column and the area left of it stay cut.
    const QRect fan = stack->geometry();
    for (const QPoint outside : {QPoint(5, 5), QPoint(fan.left() - 10, fan.center().y()), QPoint(400, 340)})
        EXPECT_FALSE(rest.contains(outside)) << outside.x() << ", " << outside.y();
    EXPECT_LT(rest.boundingRect().width() * rest.boundingRect().height(), window.width() * window.height() / 4);
}

// The hovered slot's label joins the shape while it shows and leaves it when the pointer does; a
// compositing manager coming makes the window whole, its going cuts it again.
TEST_F(FanOutPanelShapeTest, TheShownLabelJoinsTheShapeAndCompositingMakesTheWindowWhole) {
    window.show();
    settle();
    const QRegion rest = shape();
    stack->setHovered(QStringLiteral("b"), true);
    settle();
    FanOutLabelPill* label = stack->slotLabel(QStringLiteral("b"));
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->isVisible());
    const double margin = FanOutLabelPill::shadowMargin();
    const QRectF pill(QPointF(label->pos()) + QPointF(margin, margin), label->pillSize());
    const QPoint pillCentre = stack->mapTo(&window, pill.center().toPoint());
    const QPoint pillEnd = stack->mapTo(&window, QPointF(pill.right() - pill.height() / 2, pill.center().y()).toPoint());
    EXPECT_FALSE(rest.contains(pillCentre)) << "the label is not drawn before the hover";
    EXPECT_TRUE(shape().contains(pillCentre));
    EXPECT_TRUE(shape().contains(pillEnd));
    EXPECT_FALSE(shape().contains(stack->mapTo(&window, pill.topRight().toPoint()))) << "the capsule's rounded end";

    stack->setHovered(QStringLiteral("b"), false);
    settle();
    EXPECT_FALSE(shape().contains(pillCentre));

    sim.compositing().setCompositing(true);
    sim.exec().runUntilIdle();
    EXPECT_TRUE(shape().isEmpty()) << "whole while translucency shows";
    sim.compositing().setCompositing(false);
    sim.exec().runUntilIdle();
    EXPECT_EQ(shape(), rest);
}

// Content without a shape of its own keeps the filled rounded outline, while the fan's window
// is cut to the fan whatever its outline.
TEST_F(FanOutPanelShapeTest, OtherContentKeepsTheRoundedOutline) {
    auto plain = std::make_unique<QWidget>();
    window.setContentView(plain.get());
    window.setOpaqueSurface({.cornerRadius = 22, .color = Qt::white});
    window.show();
    sim.processQtEvents();
    const QRegion outline = shape();
    EXPECT_FALSE(outline.contains(QPoint(0, 0)));
    EXPECT_TRUE(outline.contains(QPoint(5, 180)));
    EXPECT_TRUE(outline.contains(QPoint(210, 180)));
    window.removeContentView();

    window.setContentView(stack->parentWidget());
    settle();
    EXPECT_FALSE(shape().contains(QPoint(5, 180)));
    EXPECT_TRUE(shape().contains(inWindow(QStringLiteral("a"))));
}

}  // namespace
