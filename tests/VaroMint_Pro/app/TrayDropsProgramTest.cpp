#include "DockProgramFixture.h"

#include "VaroMint_Pro/dock/window/DockContainerServices.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/TrayDropIngestion.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include "Platform/files/Locations.h"
#include "Platform/files/NativePath.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimWorkspace.h"

#include "fixtures/files/NativeNames.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMimeData>

namespace K = varomint::SettingsKeys;

namespace {

// The running program's dock windows, each with its own tray state over the one tray.
class TrayDropsProgramTest : public DockProgramTest {
protected:
    TrayDropsProgramTest() {
        const QString home = sim.platform().locations().home();
        QDir().mkpath(home + "/Documents");
        report = home + "/Documents/Report.pdf";
        QFile file(report);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4");
    }
    varomint::FileTrayState* trayOf(int display) {
        varomint::ScreenFunctionsState memory;
        varomint::ScreenFunctions functions(sim.platform().screens(), memory);
        varomint::DockContainerView* c = container(functions.stableIdentifier(functions.screens().at(display)));
        return c ? c->services().fileTrayState : nullptr;
    }
    void restart() {
        delegate.reset();
        launch();
    }
    QList<QUrl> trayURLs() {
        QList<QUrl> urls;
        for (const varomint::FileItem& item : fileTray().storedFiles()) urls.push_back(item.originalURL());
        return urls;
    }
    static QByteArray png() {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::green);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    QString report;
};

TEST_F(TrayDropsProgramTest, FilesLinksAndImagesDroppedOnOneDisplaysTrayAreEveryDisplaysAndSurviveARestart) {
    set(K::fileTrayPersistItems(), true);
    launch();
    varomint::FileTrayState* first = trayOf(0);
    varomint::FileTrayState* second = trayOf(1);
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    EXPECT_EQ(&first->storage(), &second->storage());

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(report), QUrl("https://example.com/article")});
    varomint::ingestTrayDrop(&files, *first);
    QMimeData image;
    image.setData("image/png", png());
    image.setImageData(QImage::fromData(png()));
    varomint::ingestTrayDrop(&image, *first);
    settle();
    ASSERT_EQ(trayURLs().size(), 3);
    EXPECT_TRUE(trayURLs().contains(QUrl::fromLocalFile(report)));
    EXPECT_TRUE(trayURLs().contains(QUrl("https://example.com/article")));
    const QUrl copy = trayURLs().front();  // the image, written last
    EXPECT_TRUE(copy.fileName().startsWith("DroppedImage-"));

    // Selections belong to their window.
    second->toggleSelection(fileTray().storedFiles().front().id());
    EXPECT_TRUE(first->selectedFileIds().isEmpty());

    restart();
    const QList<QUrl> after = trayURLs();
    EXPECT_EQ(after.size(), 3);
    EXPECT_TRUE(after.contains(QUrl("https://example.com/article")));
    EXPECT_EQ(QFile(QUrl::fromLocalFile(report).toLocalFile()).exists(), true);
}

// A dropped file whose name is not UTF-8 is kept by its own bytes, across a restart too, and
// never turns into the file whose name reads the same.
TEST_F(TrayDropsProgramTest, AFileWhoseNameIsNotUtf8IsKeptByItsOwnBytesAcrossARestart) {
    const QList<QByteArray> names = NativeNames::colliding();
    ASSERT_EQ(names.size(), 2);
    const QString documents = sim.platform().locations().home() + "/Documents";
    ASSERT_TRUE(NativeNames::create(documents, names[0]));
    ASSERT_TRUE(NativeNames::create(documents, names[1]));
    const QUrl raw = platform::fileUrl(platform::pathFromNative(NativeNames::path(documents, names[0])));
    set(K::fileTrayPersistItems(), true);
    launch();
    varomint::FileTrayState* tray = trayOf(0);
    ASSERT_TRUE(tray);
    QMimeData files;
    files.setUrls({raw});
    varomint::ingestTrayDrop(&files, *tray);
    settle();
    EXPECT_EQ(trayURLs(), QList<QUrl>{raw});

    restart();
    EXPECT_EQ(trayURLs(), QList<QUrl>{raw});
    EXPECT_TRUE(NativeNames::present(documents, names[0]));
    EXPECT_TRUE(NativeNames::present(documents, names[1]));
}

TEST_F(TrayDropsProgramTest, SharingFromTheRunningDockGoesToTheChosenApplicationElseToAirDrop) {
    launch();
    varomint::FileTrayState* tray = trayOf(0);
    ASSERT_TRUE(tray);
    sim.workspace().setInstalledApplication("org.example.Mailer", "/usr/share/applications/mailer.desktop");
    set(K::fileTrayShareTarget(), varomint::FileTrayShareTarget::customApp);
    set(K::fileTrayShareAppBundleId(), QStringLiteral("org.example.Mailer"));
    tray->shareFiles({QUrl::fromLocalFile(report)});
    settle();
    EXPECT_EQ(sim.journal().count("workspace.openURLs"), 1);
    set(K::fileTrayShareTarget(), varomint::FileTrayShareTarget::airDrop);
    tray->shareFiles({QUrl::fromLocalFile(report)});
    settle();
    EXPECT_EQ(sim.journal().count("sharing.perform"), 1);
}

}  // namespace
