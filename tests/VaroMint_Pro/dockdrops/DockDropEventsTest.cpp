// Qt's drag events over a widget handed to its drop delegate: which drags a widget takes, the
// operation it proposes, and how its drops are reported to their source.

#include "tests/VaroMint_Pro/app/DebugLogFixture.h"

#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/dock/interaction/DockDropEvents.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace varomint;

class DockDropEventsTest : public varomint::test::DebugLogFixture {
protected:
    DockDropEventsTest() { launch(); }

    DockDropEvents::Target target(bool acceptsTrayItem, Qt::DropAction operation = Qt::CopyAction) {
        return {.delegate =
                    [this, operation](const QMimeData*) {
                        return DockDropDelegate{.fileTrayState = &tray,
                                                .isDropTargeted = [this] { return targeted; },
                                                .setDropTargeted = [this](bool on) { targeted = on; },
                                                .acceptedTypes = {DockDropType::fileUrl},
                                                .operation = operation,
                                                .performAction = [this](const QList<DockDropPayload>& p) {
                                                    received += p.size();
                                                }};
                    },
                .acceptsTrayItem = acceptsTrayItem};
    }
    // The enter event's answer: whether it was taken and the action it proposes.
    std::pair<bool, Qt::DropAction> enter(const QMimeData& mime) {
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
        event.setDropAction(Qt::LinkAction);
        QCoreApplication::sendEvent(&widget, &event);
        return {event.isAccepted(), event.dropAction()};
    }
    std::pair<bool, Qt::DropAction> drop(const QMimeData& mime) {
        QDropEvent event(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
        event.setDropAction(Qt::MoveAction);
        QCoreApplication::sendEvent(&widget, &event);
        return {event.isAccepted(), event.dropAction()};
    }
    void leave() {
        QDragLeaveEvent event;
        QCoreApplication::sendEvent(&widget, &event);
    }

    QWidget widget;
    FileTrayStorage storage{sim.platform()};
    FileTrayPinnedFolderContentStore folderContents;
    FileTrayState tray{storage, folderContents, sim.platform()};
    bool targeted = false;
    int received = 0;
};

TEST_F(DockDropEventsTest, AWidgetTakesItsTypesAndTrayItemsOnlyWhenItSaysSo) {
    struct Case {
        const char* name;
        bool fileUrl;
        bool trayMarker;
        bool acceptsTrayItem;
        bool taken;
    };
    const QList<Case> cases{
        {"a file", true, false, false, true},
        {"a link only", false, false, false, false},
        {"a tray item carrying a link, not taken", false, true, false, false},
        {"a tray item carrying a link, taken", false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget host;
        DockDropEvents::install(&host, target(c.acceptsTrayItem));
        EXPECT_TRUE(host.acceptDrops());
        tray.setDraggingFromTrayId(c.trayMarker ? std::optional(QUuid::createUuid()) : std::nullopt);
        QMimeData mime;
        mime.setUrls({c.fileUrl ? QUrl::fromLocalFile(QStringLiteral("/home/u/a.txt"))
                                : QUrl(QStringLiteral("https://example.com"))});
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&host, &event);
        EXPECT_EQ(event.isAccepted(), c.taken);
        EXPECT_EQ(targeted, c.taken);
        targeted = false;
    }
}

TEST_F(DockDropEventsTest, TheDelegateProposesItsOperationAndADropIsReportedAsACopy) {
    DockDropEvents::install(&widget, target(false, Qt::MoveAction));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/home/u/a.txt"))});
    EXPECT_EQ(enter(mime), std::pair(true, Qt::MoveAction));
    EXPECT_TRUE(targeted);
    // The dock moves what it takes itself; a source told "move" would delete it after.
    EXPECT_EQ(drop(mime), std::pair(true, Qt::CopyAction));
    EXPECT_FALSE(targeted);
    EXPECT_EQ(received, 1);

}

TEST_F(DockDropEventsTest, LeavingClearsTheTargetAndAWidgetsOwnDropRunsInPlaceOfTheDelegates) {
    DockDropEvents::Target t = target(false);
    int own = 0;
    t.performDrop = [&own](const QMimeData*) { return ++own == 1; };
    DockDropEvents::install(&widget, std::move(t));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/home/u/a.txt"))});
    enter(mime);
    leave();
    EXPECT_FALSE(targeted);
    enter(mime);
    EXPECT_TRUE(drop(mime).first);
    enter(mime);
    EXPECT_FALSE(drop(mime).first);
    EXPECT_EQ(own, 2);
    EXPECT_EQ(received, 0);
}

}  // namespace
