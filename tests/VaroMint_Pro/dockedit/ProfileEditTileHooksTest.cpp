// Profile editing hung on the row's widgets: tiles report their frames while idle and drag into
// the editor, the drop area floats the dragged tile and takes outside drops.

#include "ProfileEditFixture.h"

#include "VaroMint_Pro/dock/view/edit/PinnedReorderDragFilter.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditDragPreview.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditTileFactory.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditTileHooks.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace dockedit_test;
using namespace std::chrono_literals;

class ProfileEditTileHooksTest : public ProfileEditFixture {
protected:
    // A window with the center row at (100, 5) and one 48-point tile per pinned item in it.
    void build(const QList<DockItem>& items) {
        show(items);
        window.resize(500, 80);
        area = new QWidget(&window);
        area->setGeometry(100, 5, 300, 58);
        new ProfileEditDropAreaHooks(area, *editor, [this](bool on) { targeted = on; });
        for (qsizetype i = 0; i < items.size(); ++i) {
            auto* tile = new QWidget(area);
            tile->setGeometry(int(i * kStep), 5, 48, 48);
            DockRowSlot slot{.kind = DockRowSlot::Kind::pinnedTile,
                             .id = inputs.pinnedIcons[i].id(),
                             .model = inputs.pinnedIcons[i],
                             .pinnedIndex = i,
                             .captureFrameId = dockrow::pinnedItemFrameId(i),
                             .dragSource = true};
            ProfileEditTileHooks::attach(tile, slot, *editor, {.iconSize = kIcon, .spacing = kSpacing});
            tiles.push_back(tile);
        }
        window.show();
    }
    void mouse(QWidget* tile, QEvent::Type type, double x) {
        QMouseEvent e(type, QPointF(x, 20), QPointF(x, 20), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tile, &e);
    }
    ProfileEditDragPreview* preview() { return window.findChild<ProfileEditDragPreview*>(); }

    QWidget window;
    QWidget* area = nullptr;
    QList<QWidget*> tiles;
    bool targeted = false;
};

TEST_F(ProfileEditTileHooksTest, ADraggedTileFloatsWhileTheFramesHoldStillAndTheReleaseMovesIt) {
    const DockItem a = app("com.a"), b = app("com.b"), c = app("com.c");
    build({a, b, c});
    EXPECT_EQ(registry.frame(dockrow::pinnedItemFrameId(1)), QRectF(156, 10, 48, 48));
    EXPECT_EQ(registry.frame(dockrow::kPinnedDropAreaFrame), QRectF(100, 5, 300, 58));
    ASSERT_NE(preview(), nullptr);
    EXPECT_FALSE(preview()->isVisible());

    mouse(tiles[0], QEvent::MouseButtonPress, 20);
    sim.exec().advance(300ms);
    mouse(tiles[0], QEvent::MouseMove, 80);
    EXPECT_EQ(editor->dropState(), ProfileEditDropState::preview(2, {a}));
    EXPECT_TRUE(preview()->isVisible());
    EXPECT_EQ(preview()->tileRect(), QRectF(160, 10, 48, 48));  // the tile's place moved by 60
    // The row makes room for the preview: the tiles' frames stay as they were when the drag began.
    tiles[1]->move(120, 5);
    EXPECT_EQ(registry.frame(dockrow::pinnedItemFrameId(1)), QRectF(156, 10, 48, 48));

    mouse(tiles[0], QEvent::MouseButtonRelease, 80);
    EXPECT_EQ(pins(), ids({b, a, c}));
    EXPECT_FALSE(preview()->isVisible());
    // Idle again: the frames follow the tiles once more.
    EXPECT_EQ(registry.frame(dockrow::pinnedItemFrameId(1)), QRectF(220, 10, 48, 48));
}

TEST_F(ProfileEditTileHooksTest, SlotsThatEditingDoesNotReachGetNoHooks) {
    build({app("com.a")});
    QWidget gear(area);
    EXPECT_EQ(ProfileEditTileHooks::attach(&gear, DockRowSlot{.kind = DockRowSlot::Kind::profileButton, .id = "profileButton"},
                                           *editor, {}),
              nullptr);
    // A separator is captured but is no drag source: it dims while dragged, and never drags.
    QWidget bar(area);
    auto* hooks = ProfileEditTileHooks::attach(
        &bar,
        DockRowSlot{.kind = DockRowSlot::Kind::separator, .id = "s", .pinnedIndex = 1,
                    .captureFrameId = dockrow::pinnedItemFrameId(1), .dragSource = false},
        *editor, {});
    ASSERT_NE(hooks, nullptr);
    ASSERT_NE(hooks->dragFilter(), nullptr);
    EXPECT_FALSE(hooks->dragFilter()->gesture().config().sourceEnabled);
}

// The row's own tiles, made plainly.
class PlainTiles : public DockRowTileFactory {
public:
    QWidget* createTile(const DockRowSlot&, const DockRowPlan&, QWidget* parent) override { return new QWidget(parent); }
    bool updateTile(QWidget*, const DockRowSlot&, const DockRowPlan&) override { return true; }
};

TEST_F(ProfileEditTileHooksTest, TheRowsTilesComeWithEditingAndFollowTheirSlot) {
    build({app("com.a"), app("com.b")});
    PlainTiles plain;
    ProfileEditTileFactory factory(plain, *editor);
    DockRowPlan plan;
    plan.iconSize = 40;
    plan.iconSpacing = 6;
    plan.edge = DockPosition::left;
    DockRowSlot slot{.kind = DockRowSlot::Kind::pinnedTile, .id = "app:com.b", .model = inputs.pinnedIcons[1],
                     .pinnedIndex = 1, .captureFrameId = dockrow::pinnedItemFrameId(1), .dragSource = true};
    QWidget* tile = factory.createTile(slot, plan, area);
    tile->setGeometry(0, 100, 40, 40);
    tile->show();
    EXPECT_EQ(registry.frame(dockrow::pinnedItemFrameId(1)), QRectF(100, 105, 40, 40));
    auto* hooks = tile->findChild<ProfileEditTileHooks*>();
    ASSERT_NE(hooks, nullptr);
    EXPECT_EQ(hooks->dragFilter()->gesture().config().dockPosition, DockPosition::left);
    EXPECT_EQ(hooks->dragFilter()->gesture().config().iconSize, 40);

    // The tile moved to another position of the list reports there.
    slot.pinnedIndex = 0;
    slot.captureFrameId = dockrow::pinnedItemFrameId(0);
    ASSERT_TRUE(factory.updateTile(tile, slot, plan));
    EXPECT_EQ(registry.frame(dockrow::pinnedItemFrameId(0)), QRectF(100, 105, 40, 40));
    EXPECT_EQ(tile->findChildren<ProfileEditTileHooks*>().size(), 1);
}

}  // namespace
