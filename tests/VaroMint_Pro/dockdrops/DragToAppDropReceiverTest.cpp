// Files dragged onto an application tile: the target under the pointer, the App Exposé spring and
// the files opened with the application.

#include "tests/VaroMint_Pro/app/DebugLogFixture.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/ApplicationState.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/FaultPoints.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/icons/DragToAppDimModifier.h"
#include "VaroMint_Pro/dock/interaction/DragToAppDropReceiver.h"
#include "VaroMint_Pro/dock/view/row/DragToAppTarget.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace varomint;
using namespace std::chrono_literals;

// A row with the tiles of a running editor (x 0-48) and of a viewer that does not run
// (x 56-104), on screen where the row lies.
class DragToAppDropReceiverTest : public varomint::test::DebugLogFixture {
protected:
    DragToAppDropReceiverTest() {
        setLogging(true);
        launch();
        platform::sim::ApplicationState launched;
        launched.pid = 700;
        launched.bundleIdentifier = QStringLiteral("org.example.Editor");
        launched.name = QStringLiteral("Editor");
        launched.path = QStringLiteral("/usr/share/applications/org.example.Editor.desktop");
        EXPECT_TRUE(sim.desktop().launchApplication(launched));
        sim.exec().runUntilIdle();
        editor.id = editor.key = editor.bundleIdentifier = QStringLiteral("org.example.Editor");
        editor.runningApp = sim.platform().workspace().runningApplication(700);
        viewer.id = viewer.key = viewer.bundleIdentifier = QStringLiteral("org.example.Viewer");
        area.resize(200, 58);
        receiver = new DragToAppDropReceiver(
            &area, {.targetAtScreenPoint =
                        [this](QPointF p) {
                            return DragToAppTarget::at(
                                p, {{QStringLiteral("viewer"), viewer}, {QStringLiteral("editor"), editor}},
                                [](const QString& key) -> std::optional<QRectF> {
                                    return key == u"editor" ? QRectF(0, 0, 48, 48) : QRectF(56, 0, 48, 48);
                                },
                                4);
                        },
                    .onTargetChanged = [this](const std::optional<DockAppState>& t) { target = t ? std::optional(t->id) : std::nullopt; },
                    .pointer = [this] { return pointer; },
                    .magnification = &magnification,
                    .behavior = [this] { return behavior; },
                    .showExpose = [this](const DockAppState& s) { exposes << s.id; }});
        files.setUrls({QUrl::fromLocalFile(QStringLiteral("/home/ann/notes.txt")), QUrl::fromLocalFile(QStringLiteral("/home/ann/b.txt"))});
    }
    bool send(QEvent::Type type, double x, QMimeData* data = nullptr) {
        pointer = QPointF(x, 20);
        QMimeData* carried = data ? data : &files;
        const QPoint at(int(x), 20);
        if (type == QEvent::DragEnter || type == QEvent::DragMove) {
            QDragMoveEvent* e = type == QEvent::DragEnter
                                    ? new QDragEnterEvent(at, Qt::CopyAction, carried, Qt::LeftButton, Qt::NoModifier)
                                    : new QDragMoveEvent(at, Qt::CopyAction, carried, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&area, e);
            const bool accepted = e->isAccepted() && e->dropAction() != Qt::IgnoreAction;
            delete e;
            return accepted;
        }
        if (type == QEvent::DragLeave) {
            QDragLeaveEvent e;
            QCoreApplication::sendEvent(&area, &e);
            return true;
        }
        QDropEvent e(QPointF(at), Qt::CopyAction, carried, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&area, &e);
        return e.isAccepted();
    }
    QStringList opened() {
        QStringList out;
        for (const auto& e : sim.desktop().journal().entries(QStringLiteral("workspace.openURLs")))
            out << e.fields.value(QStringLiteral("application")).toString().value_or(QString()) + QStringLiteral(" <- ") +
                       e.fields.value(QStringLiteral("url")).toString().value_or(QString());
        return out;
    }

    MagnificationCoordinator magnification;
    DockAppState editor, viewer;
    QWidget area;
    DragToAppDropReceiver* receiver = nullptr;
    QMimeData files;
    QPointF pointer;
    std::optional<QString> target;
    DockExternalDropBehavior behavior = DockExternalDropBehavior::dragToApp;
    QStringList exposes;
};

TEST_F(DragToAppDropReceiverTest, TheTileUnderThePointerIsTheTargetAndADropOpensTheFilesWithIt) {
    EXPECT_TRUE(send(QEvent::DragEnter, 20));
    EXPECT_EQ(target, editor.id);
    EXPECT_TRUE(magnification.isPaused());
    EXPECT_TRUE(send(QEvent::DragMove, 50));  // in the spacing, half of it belongs to each tile
    EXPECT_EQ(target, editor.id);
    EXPECT_FALSE(send(QEvent::DragMove, 150));  // past every tile
    EXPECT_EQ(target, std::nullopt);
    EXPECT_TRUE(send(QEvent::DragMove, 30));
    sim.exec().advance(2s);
    EXPECT_TRUE(exposes.isEmpty());  // no spring without it being chosen

    ASSERT_TRUE(send(QEvent::Drop, 30));
    EXPECT_EQ(target, std::nullopt);
    EXPECT_FALSE(magnification.isPaused());
    EXPECT_EQ(opened(), QStringList{"file:///usr/share/applications/org.example.Editor.desktop <- "
                                    "file:///home/ann/notes.txt file:///home/ann/b.txt"});
}

// The receiver taken away mid-drag (the behaviour changed, the row was rebuilt) ends the drag:
// the tile is no longer marked, magnification resumes, and the area no longer answers drags.
TEST_F(DragToAppDropReceiverTest, TakenAwayMidDragItReleasesTheTileAndTheMagnification) {
    ASSERT_TRUE(send(QEvent::DragEnter, 20));
    ASSERT_EQ(target, editor.id);
    ASSERT_TRUE(magnification.isPaused());
    delete receiver;
    receiver = nullptr;
    EXPECT_EQ(target, std::nullopt);
    sim.exec().advance(200ms);  // past the file drag's own end delay
    EXPECT_FALSE(magnification.isPaused());
    EXPECT_FALSE(send(QEvent::DragMove, 30)) << "no receiver is left behind calling back";
    EXPECT_EQ(target, std::nullopt);
}

// A drop that opens nothing answers false and says why.
TEST_F(DragToAppDropReceiverTest, ADropThatOpensNothingIsRefusedWithItsReason) {
    EXPECT_FALSE(send(QEvent::DragEnter, 150));  // over no tile
    EXPECT_TRUE(send(QEvent::DragMove, 20));
    EXPECT_FALSE(send(QEvent::DragMove, 150));
    EXPECT_FALSE(send(QEvent::Drop, 150));
    EXPECT_EQ(target, std::nullopt);
    send(QEvent::DragEnter, 80);
    EXPECT_FALSE(send(QEvent::Drop, 80));  // the viewer is nowhere installed
    QMimeData link;
    link.setUrls({QUrl(QStringLiteral("https://a.example/")), QUrl::fromLocalFile(QStringLiteral("/home/ann/a.txt"))});
    EXPECT_TRUE(DragToAppDropReceiver::openDroppedFiles(editor, &link));  // only its file is opened
    QMimeData text;
    text.setText(QStringLiteral("words"));
    EXPECT_FALSE(DragToAppDropReceiver::openDroppedFiles(editor, &text));
    sim.desktop().faults().on(QString(platform::sim::kWorkspaceOpenURLs)).fail().times(1);
    EXPECT_TRUE(send(QEvent::DragEnter, 20));
    EXPECT_FALSE(send(QEvent::Drop, 20));  // the application could not be started with them
    EXPECT_EQ(opened().size(), 1);
    log->flushAndSync();
    const QStringList refused = loggedLines().filter(QStringLiteral("[DragToApp] drop refused"));
    ASSERT_EQ(refused.size(), 4) << refused.join(u'\n').toStdString();
    EXPECT_TRUE(refused[0].endsWith(QStringLiteral("reason=no-target")));
    EXPECT_TRUE(refused[1].endsWith(QStringLiteral("reason=no-application app=org.example.Viewer")));
    EXPECT_TRUE(refused[2].endsWith(QStringLiteral("reason=no-files app=org.example.Editor")));
    EXPECT_TRUE(refused[3].endsWith(QStringLiteral("reason=open-failed app=org.example.Editor")));
}

TEST_F(DragToAppDropReceiverTest, TheSpringOpensAppExposeOnceForARunningTileAfterARest) {
    behavior = DockExternalDropBehavior::dragToAppExpose;
    send(QEvent::DragEnter, 20);
    sim.exec().advance(500ms);
    send(QEvent::DragMove, 80);  // the viewer does not run: the editor's firing is cancelled
    sim.exec().advance(1s);
    EXPECT_TRUE(exposes.isEmpty());
    send(QEvent::DragMove, 20);
    sim.exec().advance(590ms);
    EXPECT_TRUE(exposes.isEmpty());
    sim.exec().advance(20ms);
    EXPECT_EQ(exposes, QStringList{editor.id});
    send(QEvent::DragMove, 150);  // a gap keeps what fired
    send(QEvent::DragMove, 25);
    sim.exec().advance(1s);
    EXPECT_EQ(exposes.size(), 1);

    send(QEvent::DragLeave, 0);  // leaving resets the spring
    send(QEvent::DragEnter, 20);
    sim.exec().advance(700ms);
    EXPECT_EQ(exposes, (QStringList{editor.id, editor.id}));
}

// Only the tile under the drag is darkened, easing out, and none stays so once the drag is over.
TEST_F(DragToAppDropReceiverTest, TheTargetTileIsDrawnAtHalfOpacityAndEveryOtherFully) {
    DockSelectionState selection;
    QWidget editorTile, viewerTile;
    new DragToAppDimModifier(&editorTile, editor.id, &selection);
    new DragToAppDimModifier(&viewerTile, viewer.id, &selection);
    const auto opacity = [](QWidget& tile) {
        return DockTileLookEffect::of(tile).layer(DockTileLookEffect::Layer::dragTarget).opacity;
    };
    DragToAppTarget::setTarget(selection, editor);
    sim.exec().advance(75ms);
    EXPECT_GT(opacity(editorTile), 0.5);
    EXPECT_LT(opacity(editorTile), 1.0);
    sim.exec().advance(100ms);
    EXPECT_EQ(opacity(editorTile), 0.5);
    EXPECT_EQ(opacity(viewerTile), 1.0);
    DragToAppTarget::setTarget(selection, viewer);
    sim.exec().advance(200ms);
    EXPECT_EQ(opacity(editorTile), 1.0);
    EXPECT_EQ(opacity(viewerTile), 0.5);
    DragToAppTarget::setTarget(selection, std::nullopt);
    sim.exec().advance(200ms);
    EXPECT_EQ(opacity(viewerTile), 1.0);
}

}  // namespace
