// Running applications dragged into the pinned section, and files dropped on it from outside.

#include "ProfileEditFixture.h"
#include "SandboxFile.h"

#include "Platform/sim/ApplicationState.h"
#include "Platform/bundle/Constants.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimBundles.h"
#include "VaroMint_Pro/dock/interaction/DraggedDockItems.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditDropReceiver.h"

#include "Platform/workspace/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace dockedit_test;

// [A, B] at x 100 and 156 in a drop area from 100 to 212; a running tile outside it at x 230.
class ProfileEditPinningDropTest : public ProfileEditFixture {
protected:
    const DockItem a = app("com.a"), b = app("com.b");

    void showRowWithRunning(const QList<DockItem>& pinned) {
        show(pinned);
        layOut();
        registry.setFrame(dockrow::runningAppFrameId(0), QRectF(230, 10, 48, 48));
    }
    DockAppState running(qint64 pid, const char* bundleIdentifier, const char* name) {
        platform::sim::ApplicationState launched;
        launched.pid = pid;
        launched.bundleIdentifier = bundleIdentifier;
        launched.name = name;
        EXPECT_TRUE(sim.desktop().launchApplication(launched));
        sim.exec().runUntilIdle();
        DockAppState state = DockAppState::fromRunningApp(sim.platform().workspace().runningApplication(qint32(pid)), {}, false);
        inputs.unpinnedIcons = {state};
        apply();
        return state;
    }
};

TEST_F(ProfileEditPinningDropTest, ARunningAppDroppedBetweenPinnedTilesIsPinnedThere) {
    showRowWithRunning({a, b});
    const DockAppState mail = running(501, "com.mail", "Mail");
    editor->coordinator().beginDrag(mail.id);
    editor->updateRunningAppDrag(mail, 0, QSizeF(-100, 30));  // centre at x 154: before B's centre
    const DockItem pinnable = *editor->pinnableItem(mail);
    EXPECT_EQ(pinnable.id(), QStringLiteral("app:com.mail"));
    EXPECT_EQ(editor->dropState(), ProfileEditDropState::preview(1, {pinnable}));
    EXPECT_EQ(editor->coordinator().proposedDropIndex(), 1);
    EXPECT_EQ(medium, 1);

    editor->commitRunningAppDrop(mail, 0, QSizeF(-100, 30));
    editor->coordinator().completeDrag();
    EXPECT_EQ(editor->dropState(), ProfileEditDropState());
    EXPECT_EQ(pins(), ids({a, b}));  // written after the release has been handled
    sim.exec().runUntilIdle();
    EXPECT_EQ(pins(), (QStringList{"app:com.a", "app:com.mail", "app:com.b"}));
    EXPECT_EQ(light, 1);

    // Dropped again, already pinned: nothing is added and nothing is felt.
    editor->commitRunningAppDrop(mail, 0, QSizeF(-100, 0));
    sim.exec().runUntilIdle();
    EXPECT_EQ(pins(), (QStringList{"app:com.a", "app:com.mail", "app:com.b"}));
    EXPECT_EQ(light, 1);
}

TEST_F(ProfileEditPinningDropTest, OutsideTheDropAreaOrWithoutAnItemNothingIsPinned) {
    showRowWithRunning({a, b});
    const DockAppState mail = running(502, "com.mail", "Mail");
    editor->updateRunningAppDrag(mail, 0, QSizeF(-100, 0));
    editor->updateRunningAppDrag(mail, 0, QSizeF(40, 0));
    EXPECT_EQ(editor->dropState(), ProfileEditDropState());
    editor->commitRunningAppDrop(mail, 0, QSizeF(40, 0));
    sim.exec().runUntilIdle();
    EXPECT_EQ(pins(), ids({a, b}));

    // Past the last tile: appended after the last pinned item.
    editor->commitRunningAppDrop(mail, 0, QSizeF(-20, 0));
    sim.exec().runUntilIdle();
    EXPECT_EQ(pins(), (QStringList{"app:com.a", "app:com.b", "app:com.mail"}));

    DockAppState nameless;
    nameless.id = QStringLiteral("x_9");
    EXPECT_EQ(editor->pinnableItem(nameless), std::nullopt);
    editor->setDropState(ProfileEditDropState::preview(0, {a}));
    editor->updateRunningAppDrag(nameless, 0, QSizeF(-100, 0));
    EXPECT_EQ(editor->dropState(), ProfileEditDropState());
}

class ProfileEditOutsideDropTest : public ProfileEditPinningDropTest {
protected:
    ProfileEditOutsideDropTest() {
        showRowWithRunning({a, b});
        area.resize(112, 58);
        receiver = new ProfileEditDropReceiver(&area);
        receiver->setActive(true);
        delegate();
    }
    void delegate(bool enabled = true) {
        ProfileEditDockDropDelegate d{
            .setDropTargeted = [this](bool on) { targeted = on; },
            .state = [this] { return editor->dropState(); },
            .setState = [this](const ProfileEditDropState& s) { editor->setDropState(s); },
            .resolver = editor->frameResolver(),
            .normalizeSlot = [this](qsizetype k) { return editor->normalizeSlot(k); },
            .configInsertionIndex = [this](qsizetype k) { return editor->configInsertionIndex(k); },
            .profileId = QStringLiteral("p"),
            .editModeActive = enabled,
            .isEnabled = enabled,
            .profiles = manager.get(),
            .previewHaptic = [this] { ++medium; }};
        receiver->setDelegate(d);
    }
    QString file(const QString& relative) { return dockedit_test::sandboxFile(sim.sandbox(), relative); }
    // Sends one drag event of `type` at x along the area with the urls.
    bool send(QEvent::Type type, double x, const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPointF at(x, 29);
        if (type == QEvent::DragEnter) {
            QDragEnterEvent e(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&area, &e);
            return e.isAccepted();
        }
        if (type == QEvent::DragMove) {
            QDragMoveEvent e(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&area, &e);
            return e.isAccepted();
        }
        QDropEvent e(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&area, &e);
        return e.isAccepted();
    }

    QWidget area;
    ProfileEditDropReceiver* receiver = nullptr;
    bool targeted = false;
};

TEST_F(ProfileEditOutsideDropTest, AFileDroppedBetweenPinnedTilesIsAddedThereAndTheDropStaysCommitted) {
    const QUrl report = QUrl::fromLocalFile(file(QStringLiteral("Documents/report.pdf")));
    EXPECT_TRUE(send(QEvent::DragEnter, 70, {report}));
    EXPECT_TRUE(targeted);
    EXPECT_TRUE(send(QEvent::DragMove, 85, {report}));
    const DockItem item = DraggedDockItems::fromUrls({report}).front();
    EXPECT_EQ(item, DockItem(DockItem::File{report.toLocalFile(), QStringLiteral("report.pdf"), std::nullopt}));
    EXPECT_EQ(editor->dropState(), ProfileEditDropState::preview(2, {item}));
    EXPECT_TRUE(send(QEvent::DragMove, 40, {report}));
    EXPECT_EQ(editor->dropState().previewIndex(), 1);
    EXPECT_EQ(medium, 3);  // entering at slot 1, then 2, then 1 again

    EXPECT_TRUE(send(QEvent::Drop, 40, {report}));
    EXPECT_EQ(editor->dropState(), ProfileEditDropState::committed());
    EXPECT_FALSE(targeted);
    sim.exec().runUntilIdle();
    EXPECT_EQ(pins(), (QStringList{"app:com.a", "file:" + report.toLocalFile(), "app:com.b"}));
    EXPECT_EQ(logged(QStringLiteral("[ProfileEditDrop]")),
              (QStringList{"[ProfileEditDrop] perform coordinator - profile=p insertionIndex=1 items=report.pdf",
                           "[ProfileEditDrop] add complete - requested=1 added=1 profile=p"}));

    // A late update does not bring the preview back; the next drag starts afresh.
    send(QEvent::DragMove, 40, {report});
    EXPECT_EQ(editor->dropState(), ProfileEditDropState::committed());
    send(QEvent::DragEnter, 40, {report});
    EXPECT_EQ(editor->dropState().previewIndex(), 1);
    // Leaving without a drop takes the preview away.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&area, &leave);
    EXPECT_EQ(editor->dropState(), ProfileEditDropState());
    EXPECT_FALSE(targeted);
}

TEST_F(ProfileEditOutsideDropTest, WhileDisabledOrOutsideTheAreaNothingIsPreviewedOrAdded) {
    const QUrl report = QUrl::fromLocalFile(file(QStringLiteral("report.txt")));
    delegate(false);
    EXPECT_FALSE(send(QEvent::DragEnter, 70, {report}));
    EXPECT_FALSE(targeted);
    EXPECT_EQ(editor->dropState(), ProfileEditDropState());
    EXPECT_FALSE(send(QEvent::Drop, 70, {report}));

    delegate(true);
    send(QEvent::DragEnter, 70, {report});
    EXPECT_FALSE(send(QEvent::DragMove, 300, {report}));  // beyond one step past the last tile
    EXPECT_EQ(editor->dropState(), ProfileEditDropState());
    EXPECT_FALSE(send(QEvent::Drop, 300, {report}));
    sim.exec().runUntilIdle();
    EXPECT_EQ(pins(), ids({a, b}));
}

TEST_F(ProfileEditOutsideDropTest, OnlyLocalFilesThatExistBecomeItems) {
    const QString folderPath = file(QStringLiteral("Projects/x/readme")).section(u'/', 0, -3);
    const QString desktopEntry = file(QStringLiteral("share/applications/org.gnome.Terminal.desktop"));
    const QString report = file(QStringLiteral("report.txt"));
    const QString mail = file(QStringLiteral("Applications/Mail.app/Contents/Info.plist")).section(u'/', 0, -3);
    sim.bundles().addBundle(platform::Bundle(mail, {{QString(platform::kCFBundleIdentifierKey), QStringLiteral("com.apple.mail")},
                                                    {QString(platform::kCFBundleNameKey), QStringLiteral("Mail")}}));
    const QList<DockItem> items = DraggedDockItems::fromUrls({
        QUrl(QStringLiteral("https://example.com/report.txt")),
        QUrl(QStringLiteral("file://fileserver/share/report.txt")),
        QUrl(QStringLiteral("file:report.txt")),
        QUrl::fromLocalFile(sim.sandbox() + QStringLiteral("/missing.txt")),
        QUrl::fromLocalFile(sim.sandbox() + QStringLiteral("/Projects/x/../../report.txt")),
        QUrl::fromLocalFile(folderPath),
        QUrl::fromLocalFile(desktopEntry),
        QUrl::fromLocalFile(mail),
    });
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], DockItem(DockItem::File{report, QStringLiteral("report.txt"), std::nullopt}));
    EXPECT_EQ(items[1], DockItem(DockItem::Folder{folderPath, QStringLiteral("Projects"), std::nullopt}));
    EXPECT_EQ(items[2].appKey(), QStringLiteral("org.gnome.Terminal"));
    EXPECT_EQ(items[2].as<DockItem::App>()->applicationPath, desktopEntry);
    EXPECT_EQ(items[3], DockItem(DockItem::App{QStringLiteral("com.apple.mail"), QStringLiteral("Mail"), std::nullopt, mail}));
}

}  // namespace
