#include "VaroMint_Pro/folders/fanout/FanOutArcStack.h"
#include "VaroMint_Pro/folders/fanout/FanOutLabelPill.h"
#include "VaroMint_Pro/panels/PanelAnchorProjection.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "support/KeptPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

// A filled square standing in for an icon.
class Swatch : public QWidget {
public:
    explicit Swatch(QColor colour) : colour_(colour) { setFixedSize(40, 40); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_); }

private:
    QColor colour_;
};

struct Item {
    QString id;
    QString name;
};

std::vector<Item> items(int count, const QString& prefix = QStringLiteral("item-")) {
    std::vector<Item> list;
    for (int i = 0; i < count; ++i) list.push_back({prefix + QString::number(i), QStringLiteral("Item %1").arg(i)});
    return list;
}

class FanOutArcStackTest : public ::testing::Test {
protected:
    std::unique_ptr<FanOutArcStack> make(DockPosition position, std::vector<Item> list, bool labels = true,
                                         FanOutArcStack::Environment environment = {}) {
        FanOutArcStack::LabelProvider<Item> label;
        if (labels) label = [](const Item& item) { return item.name; };
        auto stack = std::make_unique<FanOutArcStack>(
            position, 40, std::move(list), std::move(label),
            FanOutArcStack::ContentBuilder<Item>([this](const Item& item, FanOutArcStack::HoverCallback hover) {
                ++built[item.id];
                hovers[item.id] = std::move(hover);
                return std::make_unique<Swatch>(QColor(30, 120, 230));
            }),
            std::move(environment));
        return stack;
    }
    void hover(const QString& id, bool on) { hovers.value(id)(on); }
    void setSpeed(double speed) { Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), speed); }
    void advance(platform::Duration d) { sim.exec().advance(d); }

    platform::test::SimScope sim{platform::sim::Scenario{}};
    QHash<QString, FanOutArcStack::HoverCallback> hovers;
    QHash<QString, int> built;
};

// When shown, the slots leave the pile at the dock edge one after the other and settle at their
// snapped places with their scale, turn and opacity; the content follows its slot's centre.
TEST_F(FanOutArcStackTest, ShowingSpringsTheSlotsOutOfThePileStaggered) {
    auto stack = make(DockPosition::bottom, items(10));
    EXPECT_FALSE(stack->isExpanded());
    EXPECT_EQ(stack->size(), QSize(538, 509));  // 537.68 x 508.65 rounded up
    const std::vector<FanOutSlotPlacement> before = stack->placements();
    for (const Item& item : items(10)) {
        const auto look = stack->currentLook(item.id);
        ASSERT_TRUE(look);
        EXPECT_EQ(look->center, before.front().collapsedPosition);
        EXPECT_EQ(look->opacity, 0);
        EXPECT_EQ(look->scale, 0.5);
    }

    stack->show();
    EXPECT_TRUE(stack->isExpanded());
    advance(50ms);
    const QPointF pile = before.front().collapsedPosition;
    EXPECT_NE(*stack->currentCenter(QStringLiteral("item-0")), pile);   // on its way
    EXPECT_EQ(*stack->currentCenter(QStringLiteral("item-9")), pile);   // waits its 0.08 s
    EXPECT_GT(stack->currentLook(QStringLiteral("item-0"))->opacity, 0);

    advance(1s);
    const std::vector<FanOutSlotPlacement> after = stack->placements();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const QString id = QStringLiteral("item-%1").arg(i);
        const auto look = stack->currentLook(id);
        EXPECT_NEAR(look->center.x(), after[std::size_t(i)].expandedPosition.x(), 1e-6);
        EXPECT_NEAR(look->center.y(), after[std::size_t(i)].expandedPosition.y(), 1e-6);
        EXPECT_NEAR(look->scale, after[std::size_t(i)].config.scale, 1e-6);
        EXPECT_NEAR(look->rotation, after[std::size_t(i)].config.rotation, 1e-6);
        EXPECT_NEAR(look->opacity, after[std::size_t(i)].config.opacity, 1e-6);
        const QRect square = stack->slotContent(id)->parentWidget()->geometry();
        EXPECT_NEAR(square.center().x() + 0.5, look->center.x(), 1.0);
        EXPECT_NEAR(square.center().y() + 0.5, look->center.y(), 1.0);
    }
    // Whole points without a screen.
    EXPECT_EQ(after.front().expandedPosition, QPointF(269, 481));
}

// From the skipping speed on, the slots stand at their places at once, none after another.
TEST_F(FanOutArcStackTest, AtTheSkippingAnimationSpeedTheSlotsAppearAtOnce) {
    setSpeed(4);
    auto stack = make(DockPosition::left, items(4));
    stack->show();
    const std::vector<FanOutSlotPlacement> placed = stack->placements();
    for (int i = 0; i < 4; ++i) {
        const auto look = stack->currentLook(QStringLiteral("item-%1").arg(i));
        EXPECT_EQ(look->center, placed[std::size_t(i)].expandedPosition);
        EXPECT_EQ(look->opacity, placed[std::size_t(i)].config.opacity);
    }
}

// The hovered slot comes to the front and shows its label; a late exit of one slot never clears
// the hover of the slot the pointer entered since.
TEST_F(FanOutArcStackTest, HoverRaisesTheSlotShowsItsLabelAndIgnoresLateExits) {
    setSpeed(4);
    auto stack = make(DockPosition::bottom, items(3));
    stack->show();
    EXPECT_EQ(stack->stackingOrder(), QStringList({"item-2", "item-1", "item-0"}));  // near slots on top

    hover(QStringLiteral("item-2"), true);
    hover(QStringLiteral("item-1"), true);
    hover(QStringLiteral("item-2"), false);
    EXPECT_EQ(stack->hoveredSlotID(), QStringLiteral("item-1"));
    EXPECT_EQ(stack->stackingOrder().back(), QStringLiteral("item-1"));
    FanOutLabelPill* label = stack->slotLabel(QStringLiteral("item-1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Item 1"));
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(stack->currentLook(QStringLiteral("item-1"))->labelOpacity, 0.95);
    EXPECT_EQ(stack->currentLook(QStringLiteral("item-2"))->labelOpacity, 0);
    // The label starts 8 points right of the icon, vertically centred on it.
    const QRect icon = stack->slotContent(QStringLiteral("item-1"))->parentWidget()->geometry();
    const double margin = FanOutLabelPill::shadowMargin();
    EXPECT_NEAR(label->x() + margin, icon.right() + 1 + 8, 1.0);
    EXPECT_NEAR(label->y() + margin + label->pillSize().height() / 2, icon.center().y() + 0.5, 1.0);

    hover(QStringLiteral("item-1"), false);
    EXPECT_EQ(stack->hoveredSlotID(), std::nullopt);
    EXPECT_EQ(stack->stackingOrder(), QStringList({"item-2", "item-1", "item-0"}));
    EXPECT_FALSE(label->isVisible());
}

// Without a label provider no label ever shows and no room is kept for one.
TEST_F(FanOutArcStackTest, WithoutALabelProviderNoLabelShowsAndNoRoomIsKept) {
    setSpeed(4);
    auto labelled = make(DockPosition::bottom, items(3), true);
    auto plain = make(DockPosition::bottom, items(3), false);
    EXPECT_EQ(labelled->frameSize().width() - plain->frameSize().width(), 360);
    plain->show();
    hover(QStringLiteral("item-0"), true);
    EXPECT_EQ(plain->hoveredSlotID(), QStringLiteral("item-0"));
    EXPECT_EQ(plain->slotLabel(QStringLiteral("item-0")), nullptr);
}

// A new slot list keeps the content and state of the slots that stay, builds only the new ones,
// drops the others and resizes the fan.
TEST_F(FanOutArcStackTest, NewSlotListsKeepTheSlotsThatStay) {
    setSpeed(4);
    auto stack = make(DockPosition::bottom, items(3));
    stack->show();
    const QPointer<QWidget> kept = stack->slotContent(QStringLiteral("item-1"));
    const QPointer<QWidget> dropped = stack->slotContent(QStringLiteral("item-2"));
    hover(QStringLiteral("item-2"), true);
    const QSize before = stack->size();

    stack->setSlots(std::vector<Item>{{QStringLiteral("item-1"), QStringLiteral("One")},
                                      {QStringLiteral("new"), QStringLiteral("New")},
                                      {QStringLiteral("item-0"), QStringLiteral("Zero")},
                                      {QStringLiteral("more"), QStringLiteral("More")}});
    EXPECT_EQ(stack->slotContent(QStringLiteral("item-1")), kept.data());
    EXPECT_EQ(built.value(QStringLiteral("item-1")), 1);
    EXPECT_EQ(built.value(QStringLiteral("new")), 1);
    EXPECT_EQ(stack->slotContent(QStringLiteral("item-2")), nullptr);
    // The dropped slot and its label vanish at once; the widgets go when the event loop turns,
    // as the slot may be handling the very event that dropped it.
    ASSERT_FALSE(dropped.isNull());
    EXPECT_FALSE(dropped->isVisibleTo(stack.get()));
    const auto labelsOfDropped = [&](bool visibleOnly) {
        int count = 0;
        for (const FanOutLabelPill* label : stack->findChildren<FanOutLabelPill*>())
            if (label->text() == QStringLiteral("Item 2") && (!visibleOnly || label->isVisibleTo(stack.get()))) ++count;
        return count;
    };
    EXPECT_EQ(labelsOfDropped(true), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dropped.isNull());
    EXPECT_EQ(labelsOfDropped(false), 0);
    EXPECT_EQ(stack->hoveredSlotID(), std::nullopt);  // the hovered slot went away
    EXPECT_GT(stack->size().height(), before.height());
    // The kept slot now stands first, next to the dock.
    EXPECT_EQ(stack->placements().front().expandedPosition,
              *stack->currentCenter(QStringLiteral("item-1")));
    // A late exit of the removed slot changes nothing.
    hover(QStringLiteral("new"), true);
    hovers.value(QStringLiteral("item-2"))(false);
    EXPECT_EQ(stack->hoveredSlotID(), QStringLiteral("new"));
}

// Slot 0 stays over its tile when the panel had to move along the dock, and positions snap to
// the panel screen's pixels.
TEST_F(FanOutArcStackTest, FollowsTheAnchorShiftAndSnapsToThePanelScreen) {
    setSpeed(4);
    PanelAnchorProjection projection;
    platform::Screen retina;
    retina.backingScaleFactor = 2;
    auto stack = make(DockPosition::bottom, items(10), true, {retina, &projection});
    stack->show();
    EXPECT_EQ(*stack->currentCenter(QStringLiteral("item-0")), QPointF(269, 480.5));

    projection.setCrossAxisShift(30.3);
    EXPECT_EQ(*stack->currentCenter(QStringLiteral("item-0")), QPointF(299, 480.5));
    projection.setCrossAxisShift(5000);
    EXPECT_EQ(stack->currentCenter(QStringLiteral("item-0"))->x(), 517.5);  // 537.68 - 20, snapped
}

// Drawn, every icon stands at its slot's place, the hovered slot's label beside it, and
// nothing outside the fan.
TEST_F(FanOutArcStackTest, DrawsEachIconAtItsPlaceAndTheHoveredLabelBesideIt) {
    setSpeed(4);
    auto stack = make(DockPosition::bottom, items(10));
    stack->show();
    hover(QStringLiteral("item-4"), true);
    const QImage picture = stack->grab().toImage();
    for (const FanOutSlotPlacement& placement : stack->placements()) {
        // The icon's blue, a little faded farther out.
        const QColor centre = picture.pixelColor(placement.expandedPosition.toPoint());
        EXPECT_GT(centre.alpha(), 220) << placement.expandedPosition.x() << "," << placement.expandedPosition.y();
        EXPECT_GT(centre.blue(), centre.red() + 150);
    }
    const QPointF hovered = *stack->currentCenter(QStringLiteral("item-4"));
    const QPoint inLabel = (hovered + QPointF(20 + 8 + 20, 0)).toPoint();
    EXPECT_NE(picture.pixelColor(inLabel).alpha(), 0);
    EXPECT_NE(picture.pixelColor(inLabel), picture.pixelColor(hovered.toPoint()));
    EXPECT_EQ(picture.pixelColor(2, 2).alpha(), 0);
    EXPECT_EQ(picture.pixelColor(picture.width() - 3, picture.height() - 3).alpha(), 0);
    if (const QString folder = varomint::test::pictureFolder(); !folder.isEmpty()) {
        picture.save(folder + "/fan-out-arc-stack.png");
    }
}

}  // namespace
