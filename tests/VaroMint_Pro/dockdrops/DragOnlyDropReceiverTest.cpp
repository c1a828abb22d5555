// A receiver that takes drags over the row and nothing else, cut around the zones of views that
// take drags themselves.

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/interaction/DragOnlyDropReceiver.h"
#include "VaroMint_Pro/dock/interaction/DropReceiverExclusionCapture.h"
#include "VaroMint_Pro/dock/interaction/DropReceiverExclusionStore.h"
#include "support/PointerEvents.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace varomint;

// A row that counts the presses it handles itself.
struct PressCountingRow : QWidget {
    using QWidget::QWidget;
    int presses = 0;
    void mousePressEvent(QMouseEvent* e) override {
        ++presses;
        e->accept();
    }
};

// A 400 x 58 row in a window, with a 60-point widget stack at x 200 that takes drags itself.
class DragOnlyDropReceiverTest : public ::testing::Test {
protected:
    DragOnlyDropReceiverTest() {
        window.resize(500, 100);
        row = new PressCountingRow(&window);
        row->setGeometry(50, 20, 400, 58);
        stack = new QWidget(&window);
        stack->setGeometry(250, 20, 60, 58);
        capture = new DropReceiverExclusionCapture(stack, &store, QStringLiteral("stack"));
        window.show();
        receiver = new DragOnlyDropReceiver(row, {DockDropType::fileUrl});
        receiver->setExclusion(DropReceiverExclusion{
            .store = &store, .isHorizontal = true, .localFrame = [this](const QRectF& r) -> std::optional<QRectF> {
                return r.translated(-QPointF(row->mapTo(&window, QPoint(0, 0))));
            }});
        receiver->setCallbacks({.onUpdated = [this](QPointF at, const QMimeData*) { calls << QStringLiteral("updated %1").arg(at.x()); return Qt::CopyAction; },
                                .onExited = [this](QPointF at) { calls << QStringLiteral("exited %1").arg(at.x()); },
                                .onPerform = [this](QPointF at, const QMimeData*) { calls << QStringLiteral("perform %1").arg(at.x()); return true; }});
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/home/ann/a.txt"))});
    }
    bool send(QEvent::Type type, double x) {
        const QPoint at(int(x), 20);
        if (type == QEvent::DragEnter) {
            QDragEnterEvent e(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(row, &e);
            return e.isAccepted() && e.dropAction() != Qt::IgnoreAction;
        }
        if (type == QEvent::DragMove) {
            QDragMoveEvent e(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(row, &e);
            return e.isAccepted();
        }
        if (type == QEvent::DragLeave) {
            QDragLeaveEvent e;
            QCoreApplication::sendEvent(row, &e);
            return true;
        }
        QDropEvent e(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(row, &e);
        return e.isAccepted();
    }

    platform::test::SimScope sim;
    DropReceiverExclusionStore store;
    QWidget window;
    PressCountingRow* row = nullptr;
    QWidget* stack = nullptr;
    DropReceiverExclusionCapture* capture = nullptr;
    DragOnlyDropReceiver* receiver = nullptr;
    QMimeData data;
    QStringList calls;
};

TEST_F(DragOnlyDropReceiverTest, TheRowIsCutAroundTheStackAndFollowsItsFrame) {
    EXPECT_EQ(store.rect(QStringLiteral("stack")), QRectF(250, 20, 60, 58));
    EXPECT_EQ(receiver->segments(), (QList<QRectF>{QRectF(0, 0, 200, 58), QRectF(260, 0, 140, 58)}));
    stack->move(50, 20);  // to the row's leading end
    EXPECT_EQ(receiver->segments(), QList<QRectF>{QRectF(60, 0, 340, 58)});
    capture->setActive(false);
    EXPECT_EQ(receiver->segments(), QList<QRectF>{QRectF(0, 0, 400, 58)});
    capture->setActive(true);
    stack->hide();
    EXPECT_EQ(store.rect(QStringLiteral("stack")), std::nullopt);
    row->resize(300, 58);
    EXPECT_EQ(receiver->segments(), QList<QRectF>{QRectF(0, 0, 300, 58)});
}

// Over the stack the drag is not taken, so it reaches the stack; entering a segment without an
// entry callback asks the update callback.
TEST_F(DragOnlyDropReceiverTest, ADragOverAZoneIsLeftToTheViewThere) {
    EXPECT_TRUE(send(QEvent::DragEnter, 100));
    EXPECT_FALSE(send(QEvent::DragMove, 230));  // over the stack
    EXPECT_TRUE(send(QEvent::DragMove, 300));
    EXPECT_FALSE(send(QEvent::Drop, 220));
    EXPECT_EQ(calls, (QStringList{"updated 100", "exited 100", "updated 300", "exited 300"}));
    calls.clear();
    EXPECT_FALSE(send(QEvent::DragEnter, 230));  // entering over the stack: tracked, not taken
    EXPECT_TRUE(send(QEvent::DragMove, 350));
    EXPECT_TRUE(send(QEvent::Drop, 360));
    EXPECT_EQ(calls, (QStringList{"updated 350", "perform 360"}));
}

TEST_F(DragOnlyDropReceiverTest, ADragThatEndsInsideIsReportedOnceEvenWhenItsSegmentGoes) {
    send(QEvent::DragEnter, 350);
    send(QEvent::DragLeave, 0);
    send(QEvent::DragLeave, 0);
    EXPECT_EQ(calls, (QStringList{"updated 350", "exited 350"}));
    calls.clear();

    send(QEvent::DragEnter, 380);
    row->resize(300, 58);  // the segment under the drag no longer reaches it
    EXPECT_EQ(calls, QStringList{"updated 380"});
    sim.exec().runUntilIdle();
    EXPECT_EQ(calls, (QStringList{"updated 380", "exited 380"}));
    EXPECT_FALSE(receiver->isDragInside());
}

TEST_F(DragOnlyDropReceiverTest, ClicksAndOtherDragsReachTheRowUntouched) {
    pointer::press(*row, QPointF(10, 10));
    EXPECT_EQ(row->presses, 1);

    QMimeData text;
    text.setText(QStringLiteral("words"));
    QDragEnterEvent e(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(row, &e);
    EXPECT_FALSE(e.isAccepted());
    EXPECT_TRUE(calls.isEmpty());
}

}  // namespace
