#include "MediaControlsTestSupport.h"

#include "VaroMint_Pro/ui/RightClickOverlay.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QWindow>

#include <gtest/gtest.h>

using varomint::RightClickOverlay;

namespace {

// A widget that writes down the mouse events it receives.
class Recorder : public QWidget {
public:
    using QWidget::QWidget;
    QStringList events;

protected:
    void mousePressEvent(QMouseEvent* e) override { events << QStringLiteral("press %1").arg(int(e->button())); }
    void mouseReleaseEvent(QMouseEvent* e) override { events << QStringLiteral("release %1").arg(int(e->button())); }
    void mouseMoveEvent(QMouseEvent*) override { events << QStringLiteral("move"); }
    void contextMenuEvent(QContextMenuEvent*) override { events << QStringLiteral("menu"); }
};

class RightClickOverlayTest : public ::testing::Test {
protected:
    RightClickOverlayTest() {
        window.resize(300, 200);
        host = new QWidget(&window);
        host->setGeometry(0, 0, 200, 200);
        child = new Recorder(host);
        child->setGeometry(20, 20, 100, 100);
        child->setMouseTracking(true);
        overlay = new RightClickOverlay([this] { ++actions; }, host);
        // Laid over the host by a neighbour: not part of it.
        sibling = new Recorder(&window);
        sibling->setGeometry(100, 100, 150, 50);
        window.show();
    }

    // Sends a mouse event the way the window system does: to the window, which hands it on.
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton
                                                                                                        : button;
        QMouseEvent event(type, at, window.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &event);
    }
    void clickAt(QPoint at, Qt::MouseButton button) {
        send(QEvent::MouseButtonPress, at, button);
        send(QEvent::MouseButtonRelease, at, button);
    }

    platform::test::SimScope sim;
    QWidget window;
    QWidget* host;
    Recorder* child;
    Recorder* sibling;
    RightClickOverlay* overlay;
    int actions = 0;
};

TEST_F(RightClickOverlayTest, ItCoversItsParentAndFollowsItsSize) {
    EXPECT_EQ(overlay->geometry(), host->rect());
    host->resize(240, 180);
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 240, 180));
}

TEST_F(RightClickOverlayTest, ItClaimsOnlyRightPressesOverItsParent) {
    ASSERT_NE(window.windowHandle(), nullptr);
    const struct {
        const char* name;
        Qt::MouseButton button;
        QPoint at;
        int actions;
        QStringList child;
        QStringList sibling;
    } cases[] = {
        {"a left click passes", Qt::LeftButton, {50, 50}, 0, {"press 1", "release 1"}, {}},
        {"a right click runs the action alone", Qt::RightButton, {50, 50}, 1, {}, {}},
        {"over the parent beside the child too", Qt::RightButton, {150, 30}, 1, {}, {}},
        {"a neighbour over the parent keeps its own", Qt::RightButton, {150, 120}, 0, {}, {"press 2", "menu", "release 2"}},
        {"outside the parent nothing is claimed", Qt::RightButton, {260, 20}, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        actions = 0;
        child->events.clear();
        sibling->events.clear();
        clickAt(c.at, c.button);
        EXPECT_EQ(actions, c.actions);
        EXPECT_EQ(child->events, c.child);
        EXPECT_EQ(sibling->events, c.sibling);
    }
}

TEST_F(RightClickOverlayTest, PointerMovesPassAndAHiddenOverlayClaimsNothing) {
    send(QEvent::MouseMove, {60, 60}, Qt::NoButton);
    EXPECT_EQ(child->events, QStringList{"move"});
    overlay->hide();
    child->events.clear();
    clickAt({50, 50}, Qt::RightButton);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(child->events, (QStringList{"press 2", "menu", "release 2"}));
}

TEST_F(RightClickOverlayTest, AnActionMayDeleteTheOverlay) {
    overlay->setAction([this] {
        ++actions;
        delete overlay;
        overlay = nullptr;
    });
    clickAt({50, 50}, Qt::RightButton);
    EXPECT_EQ(actions, 1);
    child->events.clear();
    clickAt({50, 50}, Qt::RightButton);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(child->events, (QStringList{"press 2", "menu", "release 2"})) << "the next click is the child's";
}

}  // namespace
