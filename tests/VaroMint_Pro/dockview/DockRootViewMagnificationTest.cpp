#include "VaroMint_Pro/dockview/DockRootViewFixture.h"

#include "VaroMint_Pro/dock/window/services/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/window/services/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/dock/window/services/magnification/MagnificationLayerHost.h"

#include "Platform/sim/SimInput.h"

#include <QCoreApplication>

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

    // The magnified tiles of the row, in order along it.
    QList<MagnificationContainer*> tiles(const DockRootView& view) const {
        QList<MagnificationContainer*> list = view.row()->findChildren<MagnificationContainer*>();
        list.removeIf([](const MagnificationContainer* c) { return !c->isVisible() || !c->config().magnifies; });
        std::sort(list.begin(), list.end(), [this](auto* a, auto* b) { return centre(a).x() < centre(b).x(); });
        return list;
    }
    QPointF centre(const QWidget* w) const { return QRectF(w->mapTo(window.get(), QPoint()), w->size()).center(); }

    // How much larger than at rest a tile is drawn now.
    static double drawnScale(MagnificationContainer* tile) {
        return tile->layerHost()->drawnRect().width() / tile->layerHost()->width();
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
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(tracker(), &event);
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
    for (const IconSlot& slot : m.registry().iconSlots()) {
        if (slot.region != SlotRegion::content) continue;
        EXPECT_TRUE(shown.contains(slot.id)) << slot.id.toStdString();
    }

    // It comes back: a slot again, under its tile's centre.
    pinFive();
    advance(2s);
    sim.processQtEvents();
    EXPECT_TRUE(active(safari));
    for (MagnificationContainer* tile : tiles(view))
        EXPECT_NEAR(m.registry().activeSlot(tile->config().id)->centerAxis, centre(tile).x() - m.viewportFrame().left(), 0.5);
}

}  // namespace
}  // namespace dockview_test
