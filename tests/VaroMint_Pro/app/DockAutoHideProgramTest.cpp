#include "DockProgramFixture.h"

#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include "Platform/compositing/Compositing.h"
#include "Platform/sim/SimCompositing.h"
#include "Platform/sim/SimInput.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;

namespace {

class DockAutoHideProgramTest : public DockProgramTest {
protected:
    DockAutoHideProgramTest() {
        set(K::enableAutoHide(), true);
        set(K::dockAutoHideMode(), varomint::DockAutoHideMode::always);
    }
};

// An auto-hiding dock starts hidden; the pointer resting on the screen's last row under where
// the dock belongs brings it back, though a view without pointer tracking lies there.
TEST_F(DockAutoHideProgramTest, ThePointerRestingOnTheLastRowRevealsTheDock) {
    launch();
    varomint::DockContainerView* c = container(mainKey());
    ASSERT_NE(c, nullptr);
    ASSERT_FALSE(c->autoHideState().isVisible());
    QWidget* window = c->window();
    const double x = window->width() / 2.0;
    const double lastRow = window->height() - 0.25;  // within the last device pixel (scale 2)

    // Above the last row nothing happens.
    sim.input().moveTo(QPointF(x, 3));
    send(*c, QEvent::MouseMove, {x, window->height() - 3.0});
    sim.exec().advance(4s);
    settle();
    EXPECT_FALSE(c->autoHideState().isVisible());

    sim.input().moveTo(QPointF(x, 0.25));
    send(*c, QEvent::MouseMove, {x, lastRow});
    sim.exec().advance(4s);
    settle();
    EXPECT_TRUE(c->autoHideState().isVisible());
}


// A file dragged from another application to a hidden dock's edge brings the dock back; the
// strip that noticed it refuses the drop itself and is gone once the drag ends.
TEST_F(DockAutoHideProgramTest, AFileDraggedToTheHiddenDocksEdgeRevealsIt) {
    set(K::dockExternalDropBehavior(), varomint::DockExternalDropBehavior::dragToApp);
    launch();
    varomint::DockContainerView* c = container(mainKey());
    ASSERT_NE(c, nullptr);
    ASSERT_FALSE(c->autoHideState().isVisible());
    ASSERT_TRUE(c->dragMonitor().isInstalled());
    QWidget* window = c->window();
    const QPointF nearEdge(window->width() / 2.0, window->height() - 12.0);

    sim.input().moveTo(QPointF(600, 500));
    sim.input().press();
    sim.input().dragTo(QPointF(window->width() / 2.0, 12));
    settle();
    ASSERT_TRUE(c->dragMonitor().isDragActive());

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/Users/tester/Documents/Report.pdf"))});
    QDragEnterEvent enter(nearEdge.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &enter);
    settle();
    EXPECT_TRUE(c->autoHideState().isVisible());
    EXPECT_TRUE(c->dragMonitor().isDropTargeted());

    sim.input().release();
    settle();
    EXPECT_FALSE(c->dragMonitor().isDragActive());
    EXPECT_FALSE(c->dragMonitor().isDropTargeted());
}

// Without a compositing manager the window is cut to what it draws: a hidden dock draws nothing,
// and nothing of its window is left on screen (an undrawn strip there would show black), yet the
// pointer at the screen's edge still reveals it.
TEST_F(DockAutoHideProgramTest, WithoutCompositingTheHiddenDockLeavesNothingOnScreenAndTheEdgeRevealsIt) {
    sim.compositing().setCompositing(false);
    launch();
    varomint::DockContainerView* c = container(mainKey());
    ASSERT_NE(c, nullptr);
    ASSERT_FALSE(c->autoHideState().isVisible());
    QWidget* window = c->window();
    const QRegion shape = sim.platform().compositing().shape(window);
    const QPoint lastRow(window->width() / 2, window->height() - 1);
    EXPECT_FALSE(shape.intersects(window->rect())) << "no part of the hidden dock's window is shown";

    sim.input().moveTo(QPointF(lastRow.x(), 0.25));
    send(*c, QEvent::MouseMove, QPointF(lastRow.x(), window->height() - 0.25));
    sim.exec().advance(4s);
    settle();
    EXPECT_TRUE(c->autoHideState().isVisible());
}

}  // namespace
