#include "DockRootViewFixture.h"

#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/view/controls/DockProfileButton.h"
#include "VaroMint_Pro/dock/view/controls/DockSettingsButton.h"
#include "VaroMint_Pro/dock/view/controls/SettingsPillContainer.h"
#include "VaroMint_Pro/dock/view/row/DockRowIds.h"
#include "VaroMint_Pro/dock/view/row/DockSeparator.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticNudgeLayerHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationTransformView.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include "Platform/sim/SimInput.h"
#include "support/PointerEvents.h"

#include <algorithm>

namespace dockview_test {
namespace {

constexpr double kMaxScale = 2.0;

// The dock view magnifying at 2x; the pointer is moved on the simulated desktop and the dock
// window's pointer view reads it, as it does on every move.
class DockRootViewMagnificationTest : public DockRootViewTest {
protected:
    DockRootViewMagnificationTest() {
        defaults().set(K::enableMagnification(), true);
        defaults().set(K::magnificationScale(), kMaxScale);
    }

    void pinFive() {
        pin({app(QStringLiteral("com.apple.mail"), QStringLiteral("Mail")),
             app(QStringLiteral("com.example.Notes"), QStringLiteral("Notes")),
             app(QStringLiteral("com.apple.Safari"), QStringLiteral("Safari")),
             app(QStringLiteral("com.apple.Terminal"), QStringLiteral("Terminal")),
             app(QStringLiteral("com.apple.TextEdit"), QStringLiteral("TextEdit"))});
    }

    // The magnified tiles of the row drawn through their layers (not the separators), in order
    // along it.
    QList<MagnificationContainer*> tiles(const DockRootView& view) const {
        QList<MagnificationContainer*> list = view.row()->findChildren<MagnificationContainer*>();
        list.removeIf([](const MagnificationContainer* c) {
            return !c->isVisible() || !c->config().magnifies || !c->layerHost();
        });
        std::sort(list.begin(), list.end(), [this](auto* a, auto* b) {
            return horizontal(a) ? centre(a).x() < centre(b).x() : centre(a).y() < centre(b).y();
        });
        return list;
    }
    QPointF centre(const QWidget* w) const { return QRectF(w->mapTo(window.get(), QPoint()), w->size()).center(); }
    // Where the tile is drawn now, in the window.
    QRectF drawn(MagnificationContainer* tile) const {
        MagnificationLayerHost* host = tile->layerHost();
        return host->drawnRect().translated(QPointF(host->mapTo(window.get(), QPoint())));
    }
    // Where a piece of the row is drawn now, in the window: through its layer when it has one.
    QRectF drawnPiece(QWidget* piece) const {
        if (auto* tile = qobject_cast<MagnificationContainer*>(piece); tile && tile->layerHost())
            return drawn(tile);
        QRectF r(QPointF(0, 0), QSizeF(piece->size()));
        if (auto* host = qobject_cast<MagnificationLayerHostView*>(piece)) r = host->drawnRect();
        return r.translated(QPointF(piece->mapTo(window.get(), QPoint())));
    }
    // No widget around `piece` cuts its drawing.
    void expectDrawnWhole(QWidget* piece) const {
        const QRectF r = drawnPiece(piece).adjusted(1, 1, -1, -1);
        for (QWidget* w = piece->parentWidget(); w && w != window.get(); w = w->parentWidget())
            EXPECT_TRUE(QRectF(QPointF(w->mapTo(window.get(), QPoint())), QSizeF(w->size())).contains(r))
                << piece->metaObject()->className() << " in " << w->metaObject()->className();
    }
    static bool horizontal(const MagnificationContainer* tile) { return isHorizontal(tile->config().dockPosition); }

    // How much larger than at rest a tile is drawn now.
    static double drawnScale(MagnificationContainer* tile) {
        const QRectF r = tile->layerHost()->drawnRect();
        return horizontal(tile) ? r.width() / tile->layerHost()->width() : r.height() / tile->layerHost()->height();
    }

    // The pointer at `p` in the dock window's coordinates.
    void pointAt(QPointF p) {
        const QRectF frame = platform::Platform::current().ownWindows().frame(window.get());
        sim.input().moveTo({frame.x() + p.x(), frame.y() + frame.height() - p.y()});
        tracker()->feedCurrentPointer(false);
        advance(1s);
        sim.processQtEvents();
    }
    WindowMouseTracker* tracker() const { return window->findChild<WindowMouseTracker*>(); }
    void leave() {
        sim.input().moveTo({-500, -500});
        pointer::leave(*tracker());
        advance(2s);
        sim.processQtEvents();
    }
};

TEST_F(DockRootViewMagnificationTest, ThePointerGrowsTheTileUnderItAndItsNeighboursAndTheyRestWhenItLeaves) {
    pinFive();
    DockRootView& view = show();
    // The row's structural slide after it appeared is over.
    advance(1s);
    const QList<MagnificationContainer*> row = tiles(view);
    ASSERT_GE(row.size(), 5);
    for (MagnificationContainer* tile : row) EXPECT_NEAR(drawnScale(tile), 1.0, 1e-3);

    // Along the row, over each tile in turn: it is the largest, drawn at the full scale, and
    // the growth falls off with the distance from it.
    for (qsizetype under : {qsizetype(1), qsizetype(3)}) {
        pointAt(centre(row[under]));
        EXPECT_NEAR(drawnScale(row[under]), kMaxScale, 0.05) << under;
        EXPECT_GT(drawnScale(row[under - 1]), 1.05);
        EXPECT_LT(drawnScale(row[under - 1]), drawnScale(row[under]) - 0.05);
        EXPECT_GT(drawnScale(row[under + 1]), 1.05);
        for (qsizetype i = 0; i + 1 < row.size(); ++i) {
            if (i + 1 <= under) {
                EXPECT_LE(drawnScale(row[i]), drawnScale(row[i + 1]) + 1e-6) << i;
            } else {
                EXPECT_GE(drawnScale(row[i]), drawnScale(row[i + 1]) - 1e-6) << i;
            }
        }
        // The coordinator's slot of that tile is the one it drew.
        const IconSlot* slot = container->magnificationCoordinator().registry().activeSlot(row[under]->config().id);
        ASSERT_TRUE(slot);
        EXPECT_NEAR(slot->lastScale, drawnScale(row[under]), 0.02);
    }

    leave();
    for (MagnificationContainer* tile : row) EXPECT_NEAR(drawnScale(tile), 1.0, 1e-3) << tile->config().id.toStdString();
}

TEST_F(DockRootViewMagnificationTest, TilesComingAndGoingRegisterAndRetireTheirSlots) {
    pinFive();
    DockRootView& view = show();
    const MagnificationCoordinator& m = container->magnificationCoordinator();
    const auto active = [&m](const QString& id) { return m.registry().activeSlot(id) != nullptr; };
    QStringList ids;
    for (MagnificationContainer* tile : tiles(view)) ids.append(tile->config().id);
    ASSERT_GE(ids.size(), 5);
    for (const QString& id : ids) EXPECT_TRUE(active(id)) << id.toStdString();
    // Each slot lies where its tile does, in the row's own space.
    for (MagnificationContainer* tile : tiles(view)) {
        const double spaceLeft = m.viewportFrame().left();
        EXPECT_NEAR(m.registry().activeSlot(tile->config().id)->centerAxis, centre(tile).x() - spaceLeft, 0.5);
    }

    // Safari leaves the dock: its slot goes, the others stay.
    const QString safari = *std::find_if(ids.cbegin(), ids.cend(), [](const QString& id) { return id.contains(QStringLiteral("Safari")); });
    pin({app(QStringLiteral("com.apple.mail"), QStringLiteral("Mail")),
         app(QStringLiteral("com.example.Notes"), QStringLiteral("Notes")),
         app(QStringLiteral("com.apple.Terminal"), QStringLiteral("Terminal")),
         app(QStringLiteral("com.apple.TextEdit"), QStringLiteral("TextEdit"))});
    advance(2s);
    sim.processQtEvents();
    EXPECT_FALSE(active(safari));
    QStringList shown;
    for (MagnificationContainer* tile : tiles(view)) shown.append(tile->config().id);
    EXPECT_FALSE(shown.contains(safari));
    for (const QString& id : shown) EXPECT_TRUE(active(id)) << id.toStdString();
    // Nothing else holds a slot of the content region.
    QStringList wrapped;
    for (const MagnificationContainer* c : view.row()->findChildren<MagnificationContainer*>())
        if (c->isVisible()) wrapped.append(c->config().id);
    for (const IconSlot& slot : m.registry().iconSlots()) {
        if (slot.region != SlotRegion::content) continue;
        EXPECT_TRUE(wrapped.contains(slot.id)) << slot.id.toStdString();
    }
    EXPECT_FALSE(wrapped.contains(safari));

    // It comes back: a slot again, under its tile's centre.
    pinFive();
    advance(2s);
    sim.processQtEvents();
    EXPECT_TRUE(active(safari));
    for (MagnificationContainer* tile : tiles(view))
        EXPECT_NEAR(m.registry().activeSlot(tile->config().id)->centerAxis, centre(tile).x() - m.viewportFrame().left(), 0.5);
}

// A tile that comes while the pointer magnifies the row's end takes its slot under its tile, and
// the row and the dock around it make room for what the row spreads to: nothing is cut.
TEST_F(DockRootViewMagnificationTest, ATileAddedWhileTheRowMagnifiesTakesItsSlotAndIsDrawnWhole) {
    pinFive();
    DockRootView& view = show();
    advance(1s);
    const MagnificationCoordinator& m = container->magnificationCoordinator();
    pointAt(centre(tiles(view).back()));
    const QList<MagnificationContainer*> before = tiles(view);
    ASSERT_GE(before.size(), 5);
    ASSERT_GT(drawnScale(before.back()), 1.5);

    pin({app(QStringLiteral("com.apple.mail"), QStringLiteral("Mail")),
         app(QStringLiteral("com.example.Notes"), QStringLiteral("Notes")),
         app(QStringLiteral("com.apple.Safari"), QStringLiteral("Safari")),
         app(QStringLiteral("com.apple.Terminal"), QStringLiteral("Terminal")),
         app(QStringLiteral("com.apple.TextEdit"), QStringLiteral("TextEdit")),
         app(QStringLiteral("com.example.Maps"), QStringLiteral("Maps"))});
    advance(2s);
    sim.processQtEvents();
    pointAt(centre(before.back()));
    const QList<MagnificationContainer*> after = tiles(view);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_GT(drawnScale(before.back()), 1.5) << "still magnified";
    EXPECT_EQ(view.row()->size(), view.row()->sizeHint()) << "the dock placed the row as it asks now";
    for (MagnificationContainer* tile : after) {
        SCOPED_TRACE(tile->config().id.toStdString());
        ASSERT_TRUE(m.registry().activeSlot(tile->config().id));
        EXPECT_NEAR(m.registry().activeSlot(tile->config().id)->centerAxis, centre(tile).x() - m.viewportFrame().left(), 0.5);
        expectDrawnWhole(tile);
    }
}

// In a scrolled row each slot still lies where its tile would be unscrolled: the magnification
// adds the scroll offset to the pointer itself.
TEST_F(DockRootViewMagnificationTest, SlotsOfAScrolledRowLieInTheUnscrolledRow) {
    defaults().set(K::forceIdealIconSize(), true);
    QList<DockItem> many;
    for (int i = 0; i < 40; ++i)
        many.append(app(QStringLiteral("com.example.App%1").arg(i), QStringLiteral("App %1").arg(i)));
    pin(many);
    DockRootView& view = show();
    ASSERT_GT(view.row()->scrolling().contentOverflow(), 100) << "the row overflows";
    view.row()->setScrollOffset(100);
    advance(1s);
    sim.processQtEvents();
    const MagnificationCoordinator& m = container->magnificationCoordinator();
    ASSERT_NEAR(m.scrollOffset, 100, 0.5);
    int checked = 0;
    for (MagnificationContainer* tile : tiles(view)) {
        const IconSlot* slot = m.registry().activeSlot(tile->config().id);
        ASSERT_NE(slot, nullptr);
        EXPECT_NEAR(slot->centerAxis, centre(tile).x() - m.viewportFrame().left() + m.scrollOffset, 0.5)
            << tile->config().id.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

TEST_F(DockRootViewMagnificationTest, ShownApplicationTilesLeaveTheirGlowTintWithTheCoordinator) {
    defaults().set(K::tintIconCardsWithAppColors(), true);
    pinFive();
    DockRootView& view = show();
    const MagnificationCoordinator& m = container->magnificationCoordinator();
    QStringList tinted;
    for (MagnificationContainer* tile : tiles(view)) {
        const auto* app = qobject_cast<AppStateIconView*>(MagnificationContainer::contentOf(tile));
        if (!app || app->fields().state.cardTintColors.isEmpty()) continue;
        tinted.append(app->iconId());
        EXPECT_EQ(m.iconGlowTints.value(app->iconId()), app->fields().state.cardTintColors.first());
    }
    ASSERT_FALSE(tinted.isEmpty());
    EXPECT_EQ(m.iconGlowTints.size(), tinted.size());

    // The tints go with their tiles: a tile that leaves the dock, then all of them.
    ASSERT_TRUE(desk().terminateApplication(docklaunch_test::kFinder));
    advance(3s);
    settle();
    sim.processQtEvents();
    QStringList shown;
    for (MagnificationContainer* tile : tiles(view))
        if (const auto* app = qobject_cast<AppStateIconView*>(MagnificationContainer::contentOf(tile)))
            shown.append(app->iconId());
    EXPECT_FALSE(shown.contains(tinted.first()));
    for (const QString& id : m.iconGlowTints.keys()) EXPECT_TRUE(shown.contains(id)) << id.toStdString();
    window->hide();
    sim.processQtEvents();
    EXPECT_TRUE(m.iconGlowTints.isEmpty());
}

// The profile button stays clear of the first tile as the row grows: nudged outward at the
// row's leading end, drawn whole; with the controls magnifying, it magnifies in its own slot as
// the first tile's neighbour.
TEST_F(DockRootViewMagnificationTest, TheProfileButtonMakesWayForTheMagnifiedRowOrMagnifiesWithIt) {
    defaults().set(K::magnificationScale(), 3.0);
    pinFive();
    DockRootView& view = show();
    advance(1s);
    QWidget* button = view.row()->tile(dockrow::kProfileButton);
    ASSERT_TRUE(button);
    ASSERT_TRUE(qobject_cast<ElasticNudgeLayerHost*>(button));
    EXPECT_TRUE(qobject_cast<DockProfileButton*>(MagnificationContainer::contentOf(button)));
    const QList<MagnificationContainer*> row = tiles(view);
    ASSERT_GE(row.size(), 5);
    const QRectF rest = drawnPiece(button);
    EXPECT_FALSE(rest.intersects(drawn(row[0])));

    pointAt(centre(row[0]));
    const QRectF nudged = drawnPiece(button);
    EXPECT_LT(nudged.left(), rest.left() - 20);
    EXPECT_FALSE(nudged.intersects(drawn(row[0]).adjusted(1, 1, -1, -1)))
        << nudged.right() << " over " << drawn(row[0]).left();
    expectDrawnWhole(button);
    picture(QStringLiteral("profile-nudged"));
    leave();
    EXPECT_NEAR(drawnPiece(button).left(), rest.left(), 0.5);

    // Magnifying controls: the button holds a slot of the leading accessories and grows.
    defaults().set(K::magnifyDockControls(), true);
    DockRootView& again = show();
    advance(1s);
    auto* magnified = qobject_cast<MagnificationContainer*>(again.row()->tile(dockrow::kProfileButton));
    ASSERT_TRUE(magnified);
    const IconSlot* slot = container->magnificationCoordinator().registry().activeSlot(dockrow::kProfileButton);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->region, SlotRegion::leadingAccessory);
    // The button itself is a dead zone for the pointer; it grows as the first tile's neighbour.
    const QList<MagnificationContainer*> withButton = tiles(again);
    ASSERT_EQ(withButton.first(), magnified);
    pointAt(centre(withButton[1]));
    EXPECT_GT(drawnScale(magnified), 1.2);
    expectDrawnWhole(magnified);
    EXPECT_FALSE(drawn(magnified).intersects(drawn(withButton[1]).adjusted(1, 1, -1, -1)));
    picture(QStringLiteral("profile-magnified"));
}

// The settings pill with its gear is pushed outward with the profile button as the row grows, or
// holds the settings slot among the leading accessories when the controls magnify.
TEST_F(DockRootViewMagnificationTest, TheSettingsGearMakesWayOrMagnifiesLikeTheProfileButton) {
    defaults().set(K::magnificationScale(), 3.0);
    defaults().set(K::showSettingsIconInDock(), true);
    defaults().set(K::settingsWindowVisible(), true);
    pinFive();
    DockRootView& view = show();
    advance(1s);
    auto* pill = view.row()->findChild<SettingsPillContainer*>();
    ASSERT_TRUE(pill);
    auto* gear = pill->findChild<DockSettingsButton*>();
    ASSERT_TRUE(gear);
    auto* nudged = qobject_cast<ElasticNudgeLayerHost*>(pill->parentWidget());
    ASSERT_TRUE(nudged);
    const QRectF rest = drawnPiece(nudged);
    const QList<MagnificationContainer*> row = tiles(view);
    pointAt(centre(row[0]));
    EXPECT_LT(drawnPiece(nudged).left(), rest.left() - 20);
    expectDrawnWhole(nudged);
    picture(QStringLiteral("settings-nudged"));
    leave();  // a pointer resting where a new dock appears is only recorded

    defaults().set(K::magnifyDockControls(), true);
    DockRootView& again = show();
    advance(1s);
    QWidget* pillHost = again.row()->findChild<SettingsPillContainer*>()->parentWidget();
    auto* magnified = qobject_cast<MagnificationContainer*>(pillHost ? pillHost->parentWidget() : nullptr);
    ASSERT_TRUE(magnified);
    EXPECT_EQ(magnified->config().id, dockrow::kSettingsButton);
    const IconSlot* slot = container->magnificationCoordinator().registry().activeSlot(dockrow::kSettingsButton);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->region, SlotRegion::leadingAccessory);
    // It grows as a neighbour of the first tile after the two controls, and is drawn whole.
    const QList<MagnificationContainer*> withControls = tiles(again);
    ASSERT_GE(withControls.size(), 3);
    EXPECT_EQ(withControls[0], magnified);
    pointAt(centre(withControls[2]));
    EXPECT_GT(drawnScale(withControls[2]), 2.5);
    EXPECT_GT(drawnScale(magnified), 1.05);
    EXPECT_LT(drawnScale(magnified), drawnScale(withControls[1]));
    expectDrawnWhole(magnified);
    EXPECT_FALSE(drawn(magnified).intersects(drawn(withControls[1]).adjusted(1, 1, -1, -1)));
    picture(QStringLiteral("settings-magnified"));
}

// A tile whose state changes fades from its old look to the new one.
TEST_F(DockRootViewMagnificationTest, ATileFadesBetweenItsLooksWhenItsStateChanges) {
    pinFive();
    DockRootView& view = show();
    advance(1s);
    const auto notes = [&]() -> MagnificationContainer* {
        for (MagnificationContainer* tile : tiles(view))
            if (tile->config().id.contains(QStringLiteral("Notes"))) return tile;
        return nullptr;
    };
    ASSERT_TRUE(notes());
    const QVariant before = notes()->config().contentCrossfadeKey;
    ASSERT_TRUE(before.isValid());
    EXPECT_FALSE(notes()->layerHost()->isCrossfading());
    launchNotes();
    bool faded = false;
    for (int i = 0; i < 150 && !faded; ++i) {
        advance(20ms);
        sim.processQtEvents();
        faded = notes() && notes()->layerHost()->isCrossfading();
    }
    EXPECT_TRUE(faded);
    ASSERT_TRUE(notes());
    EXPECT_NE(notes()->config().contentCrossfadeKey, before);
}

// A widget stack holds one slot as wide as the icon slots it covers, and keeps its changing
// pages sharp while magnified.
TEST_F(DockRootViewMagnificationTest, AWidgetStackHoldsASlotAsWideAsItIs) {
    WidgetStackConfig wide = WidgetStackConfig::defaultStack(QStringLiteral("default-weather"))
                                 .value_or(WidgetStackConfig{QStringLiteral("default-weather")});
    wide.id = QStringLiteral("wide-weather");
    wide.slotSize = WidgetStackSlotSize::double_;
    profiles.stackEdits().addWidgetStack(wide);
    pin({app(QStringLiteral("com.apple.mail"), QStringLiteral("Mail")), DockItem::WidgetStackReference{wide.id},
         app(QStringLiteral("com.apple.Safari"), QStringLiteral("Safari"))});
    DockRootView& view = show();
    advance(1s);
    MagnificationContainer* stack = nullptr;
    for (MagnificationContainer* c : view.row()->findChildren<MagnificationContainer*>())
        if (c->config().id.contains(wide.id)) stack = c;
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->config().slotSpan, 2);
    EXPECT_TRUE(stack->config().continuousRenderSync);
    const IconSlot* slot = container->magnificationCoordinator().registry().activeSlot(stack->config().id);
    ASSERT_TRUE(slot);
    const double e = stack->config().iconSize;
    EXPECT_DOUBLE_EQ(slot->halfWidth, (2 * e + 4 - e) / 2);
}

// Separators are drawn with their slot's values: pushed along the row with their neighbours.
TEST_F(DockRootViewMagnificationTest, SeparatorsMoveWithTheMagnifiedRow) {
    pinFive();
    DockRootView& view = show();
    advance(1s);
    MagnificationContainer* separator = nullptr;
    for (MagnificationContainer* c : view.row()->findChildren<MagnificationContainer*>())
        if (c->isVisible() && DockSeparator::of(c)) separator = c;
    ASSERT_TRUE(separator);
    ASSERT_TRUE(separator->config().flexibleContent);
    ASSERT_TRUE(container->magnificationCoordinator().registry().activeSlot(separator->config().id));
    const QList<MagnificationContainer*> row = tiles(view);
    const QRectF rest = separator->transformView()->drawnRect();
    pointAt(centre(row[2]));
    // The tiles before it push it toward the trailing end, as far as the last of them moved.
    const double moved = separator->transformView()->drawnRect().center().x() - rest.center().x();
    EXPECT_GT(moved, 5);
    const IconSlot* slot = container->magnificationCoordinator().registry().activeSlot(separator->config().id);
    EXPECT_NEAR(moved, slot->lastNudge, 0.2);
    leave();
    EXPECT_EQ(separator->transformView()->drawnRect(), rest);
}

// At each edge and at the default and the largest scale, the tile under the pointer is drawn
// at that scale, away from the screen edge, and whole inside the dock window.
struct MagnifiedEdge {
    DockPosition edge;
    double scale;
};

class DockRootViewMagnifiedEdges : public DockRootViewMagnificationTest,
                                   public ::testing::WithParamInterface<MagnifiedEdge> {};

TEST_P(DockRootViewMagnifiedEdges, TheTileUnderThePointerIsDrawnWholeAtItsScale) {
    const MagnifiedEdge c = GetParam();
    defaults().set(K::magnificationScale(), c.scale);
    pinFive();
    const bool across = isHorizontal(c.edge);
    DockRootView& view = show(across ? QRectF(0, 0, 1512, 260) : QRectF(0, 0, 260, 982), c.edge);
    advance(1s);
    const QList<MagnificationContainer*> row = tiles(view);
    ASSERT_GE(row.size(), 5);
    MagnificationContainer* under = row[2];
    const QRectF rest = drawn(under);
    pointAt(centre(under));
    const QRectF big = drawn(under);
    EXPECT_NEAR(drawnScale(under), c.scale, 0.05);
    // It grows away from the screen edge: its side toward the edge stays.
    switch (c.edge) {
    case DockPosition::bottom: EXPECT_NEAR(big.bottom(), rest.bottom(), 1); break;
    case DockPosition::top: EXPECT_NEAR(big.top(), rest.top(), 1); break;
    case DockPosition::left: EXPECT_NEAR(big.left(), rest.left(), 1); break;
    case DockPosition::right: EXPECT_NEAR(big.right(), rest.right(), 1); break;
    }
    EXPECT_TRUE(QRectF(window->rect()).contains(big)) << big.x() << "," << big.y() << " " << big.width();
    // No widget around a tile cuts its drawing: neither its row's ends nor the dock view.
    for (MagnificationContainer* tile : row) {
        const QRectF r = drawn(tile).adjusted(1, 1, -1, -1);
        for (QWidget* w = tile->parentWidget(); w && w != window.get(); w = w->parentWidget())
            EXPECT_TRUE(QRectF(QPointF(w->mapTo(window.get(), QPoint())), QSizeF(w->size())).contains(r))
                << tile->config().id.toStdString() << " in " << w->metaObject()->className();
    }
    // And it is drawn there: its far part, beyond where the dock lies at rest, is not the
    // window's empty ground.
    sim.processQtEvents();
    const QImage shot = window->grab().toImage();
    const double dpr = shot.devicePixelRatio();
    QPointF far = big.center();
    switch (c.edge) {
    case DockPosition::bottom: far.setY(big.top() + big.height() * 0.15); break;
    case DockPosition::top: far.setY(big.bottom() - big.height() * 0.15); break;
    case DockPosition::left: far.setX(big.right() - big.width() * 0.15); break;
    case DockPosition::right: far.setX(big.left() + big.width() * 0.15); break;
    }
    const QPointF ground = across ? QPointF(2, far.y()) : QPointF(far.x(), 2);
    EXPECT_NE(shot.pixelColor((far * dpr).toPoint()), shot.pixelColor((ground * dpr).toPoint()));
    picture(QStringLiteral("magnified-%1-%2").arg(int(c.edge)).arg(c.scale));  // edge number, scale
}

INSTANTIATE_TEST_SUITE_P(Edges, DockRootViewMagnifiedEdges,
                         ::testing::Values(MagnifiedEdge{DockPosition::bottom, 1.6}, MagnifiedEdge{DockPosition::bottom, 3.0},
                                           MagnifiedEdge{DockPosition::left, 1.6}, MagnifiedEdge{DockPosition::left, 3.0},
                                           MagnifiedEdge{DockPosition::right, 1.6}, MagnifiedEdge{DockPosition::right, 3.0}),
                         [](const auto& paramInfo) {
                             const char* edge = paramInfo.param.edge == DockPosition::bottom ? "bottom"
                                                : paramInfo.param.edge == DockPosition::left ? "left"
                                                                                        : "right";
                             return std::string(edge) + (paramInfo.param.scale < 2 ? "_default" : "_largest");
                         });

}  // namespace
}  // namespace dockview_test

namespace dockview_test {
namespace {

// An overfull dock scrolled to its middle fades both ends of its row while a tile near the
// trailing end magnifies: the magnified tile is drawn whole through its own layer, beyond
// the row, and the tiles past the ends fade out.
TEST_F(DockRootViewMagnificationTest, AnOverfullRowFadesItsEndsWhileATileMagnifies) {
    QList<DockItem> items;
    for (int i = 0; i < 40; ++i)
        items.append(app(QStringLiteral("com.example.App%1").arg(i), QStringLiteral("App %1").arg(i)));
    pin(items);
    defaults().set(K::forceIdealIconSize(), true);
    DockRootView& view = show(QRectF(0, 0, 1512, 260));
    advance(1s);
    DockRowView& row = *view.row();
    row.setScrollOffset(row.scrolling().contentOverflow() / 2);
    advance(2s);  // scrolling pauses the magnification for a moment
    sim.processQtEvents();
    EXPECT_TRUE(row.geometry().scrollEdges.canScrollLeading);
    EXPECT_TRUE(row.geometry().scrollEdges.canScrollTrailing);

    // The last tile wholly inside the row, magnified under the pointer.
    const QWidget* area = row.pinnedDropAreaFrame();
    const double rowEnd = area->mapTo(window.get(), QPoint(area->width(), 0)).x() - row.plan().rowOuterPadding;
    QList<MagnificationContainer*> shown = tiles(view);
    shown.removeIf([&](MagnificationContainer* t) { return t->mapTo(window.get(), QPoint(t->width(), 0)).x() > rowEnd; });
    ASSERT_FALSE(shown.isEmpty());
    MagnificationContainer* under = shown.back();
    pointAt(centre(under));
    const QRectF big = drawn(under);
    EXPECT_GT(drawnScale(under), 1.5);
    sim.processQtEvents();
    const QImage shot = window->grab().toImage();
    const double dpr = shot.devicePixelRatio();
    const QPointF far(big.center().x(), big.top() + big.height() * 0.15);
    const QPointF ground(2, far.y());
    EXPECT_NE(shot.pixelColor((far * dpr).toPoint()), shot.pixelColor((ground * dpr).toPoint()))
        << "the magnified tile is drawn beyond the row";
    picture(QStringLiteral("overfull-magnified-middle"));

    // A tile's own look reaching past it (raised, shadowed) still draws, in place.
    leave();
    MagnificationContainer* raised = shown[shown.size() / 2];
    const QPointF middle = centre(raised);
    const QColor before = window->grab().toImage().pixelColor((middle * dpr).toPoint());
    auto* icon = raised->findChild<DockIcon*>();
    ASSERT_TRUE(icon);
    DockTileLookEffect::of(*icon).setLayer(DockTileLookEffect::Layer::press,
                                           {.scale = 1.2, .brightness = -0.3, .shadowOpacity = 0.5, .shadowRadius = 4});
    sim.processQtEvents();
    const QImage looked = window->grab().toImage();
    const QColor now = looked.pixelColor((middle * dpr).toPoint());
    EXPECT_NE(now, before) << "the look is drawn";
    EXPECT_LT(now.lightness(), before.lightness()) << "darkened, not gone";
    picture(QStringLiteral("overfull-looked-middle"));
}

}  // namespace
}  // namespace dockview_test

namespace dockview_test {
namespace {

// An application launching from outside the dock bounces its tile in the running program: the
// tile's layer hops 0.15 x the icon size away from the screen edge, again and again, until the
// launch ends; then it settles, wiggles once and rests. Pictures at three moments of a hop.
TEST_F(DockRootViewMagnificationTest, AnApplicationLaunchingBouncesItsTileUntilItHasLaunched) {
    defaults().set(K::enableBounceAnimation(), true);
    pinFive();
    DockRootView& view = show();
    advance(1s);
    // The tile is looked up each time: a new state may bring a new tile.
    const auto layer = [&]() -> const MagnificationLayer& {
        for (MagnificationContainer* tile : tiles(view))
            if (tile->config().id.contains(QStringLiteral("com.example.Notes"))) return tile->layerHost()->layer();
        ADD_FAILURE() << "no tile";
        static const MagnificationLayer none;
        return none;
    };
    const auto lift = [&] {
        const QSizeF size = layer().bounds;
        return size.height() - layer().paintTransform().map(QPointF(size.width() / 2, size.height())).y();
    };
    const auto turned = [&] { return std::abs(layer().paintTransform().m12()) > 1e-4; };
    EXPECT_DOUBLE_EQ(lift(), 0);

    platform::sim::ApplicationState application;
    application.pid = 5151;
    application.bundleIdentifier = QStringLiteral("com.example.Notes");
    application.name = QStringLiteral("Notes");
    application.launchDelay = 3s;
    ASSERT_TRUE(desk().launchApplication(application));
    double highest = 0;
    int frame = 0;
    for (auto t = 0ms; t < 1200ms; t += 50ms) {
        advance(50ms);
        sim.processQtEvents();
        highest = std::max(highest, lift());
        if (t == 300ms || t == 450ms || t == 600ms) picture(QStringLiteral("bounce-%1").arg(frame++));
    }
    EXPECT_NEAR(highest, 0.15 * 48, 0.3) << "hops up by 0.15 x the icon size";

    // Launched (the launch counts 3 s past its end): the hop settles and the tile wiggles once,
    // then rests.
    bool wiggled = false;
    for (auto t = 0ms; t < 7000ms; t += 20ms) {
        advance(20ms);
        sim.processQtEvents();
        wiggled = wiggled || turned();
    }
    sim.processQtEvents();
    EXPECT_TRUE(wiggled);
    EXPECT_NEAR(lift(), 0, 0.01);
    EXPECT_FALSE(turned());

    // Another window of the running application wiggles the tile again, without a hop.
    ASSERT_TRUE(desk().openWindow(5151, {.title = QStringLiteral("Note"), .frame = QRectF(100, 100, 400, 300)}));
    wiggled = false;
    highest = 0;
    for (auto t = 0ms; t < 1500ms; t += 20ms) {
        advance(20ms);
        sim.processQtEvents();
        wiggled = wiggled || turned();
        highest = std::max(highest, lift());
    }
    EXPECT_TRUE(wiggled);
    EXPECT_LT(highest, 0.15 * 48 / 2);
    EXPECT_FALSE(turned());
}

}  // namespace
}  // namespace dockview_test
