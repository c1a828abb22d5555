#include "AppShellFixture.h"

#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/TrayStorageFolders.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include "Platform/files/FileSystem.h"

#include <QFile>
#include <QFileInfo>

namespace {

using varomint::FileItem;
using varomint::FileTrayStorage;

// The file tray's folders as the program finds them at launch, and the tray it then shows.
class FileTrayLaunchProgramTest : public AppShellTest {
protected:
    platform::FileSystem& fs() { return sim.platform().fileSystem(); }
    varomint::TrayStorageFolders folders() { return varomint::TrayStorageFolders(sim.platform()); }
    QString drops() { return folders().temporaryDropsDirectory()->toLocalFile(); }
    QString shelf() { return folders().trayShelfDirectory().toLocalFile(); }
    QString documents() { return sim.sandbox() + QStringLiteral("/Users/me/Documents"); }
    QString put(const QString& path) {
        EXPECT_TRUE(fs().createDirectory(QFileInfo(path).path()));
        EXPECT_TRUE(fs().createFile(path, "data"));
        return path;
    }
    void restart() {
        delegate.reset();
        launch();
    }
    QList<QUrl> tray() {
        QList<QUrl> urls;
        for (const FileItem& item : fileTray().storedFiles()) urls.append(item.originalURL());
        return urls;
    }
    // What a drop in an earlier run left: a copy, a copy cut short, and the Shelf's entries.
    void leaveEarlierRun() {
        put(drops() + "/dropped.pdf");
        put(shelf() + "/kept.pdf");
        put(shelf() + "/.kept.pdf.9ab41c.tmp");
        ASSERT_TRUE(fs().createSymbolicLink(shelf() + "/report.pdf", put(documents() + "/report.pdf")));
    }
};

TEST_F(FileTrayLaunchProgramTest, ALaunchWithoutPersistenceStartsWithAnEmptyTrayAndNoTrayFolders) {
    leaveEarlierRun();
    launch();
    EXPECT_FALSE(fs().exists(drops()));
    EXPECT_FALSE(fs().exists(shelf()));
    EXPECT_TRUE(fs().exists(documents() + "/report.pdf"));
    EXPECT_EQ(tray(), QList<QUrl>());
}

TEST_F(FileTrayLaunchProgramTest, APersistentTrayComesBackWithoutTheCopiesCutShort) {
    set(varomint::SettingsKeys::fileTrayPersistItems(), true);
    leaveEarlierRun();
    launch();
    EXPECT_FALSE(fs().exists(drops()));
    EXPECT_EQ(fs().list(shelf()).value_or(QStringList()), (QStringList{"kept.pdf", "report.pdf"}));
    const QList<QUrl> restored = tray();
    EXPECT_EQ(QSet<QUrl>(restored.begin(), restored.end()),
              (QSet<QUrl>{QUrl::fromLocalFile(shelf() + "/kept.pdf"), QUrl::fromLocalFile(documents() + "/report.pdf")}));

    // What the user adds now is there after the next restart; what they remove is not.
    const QUrl link(QStringLiteral("https://example.com/page"));
    fileTray().addFile(FileItem(QUuid::createUuid(), link, QDateTime::currentDateTimeUtc(), sim.platform()));
    fileTray().removeFile(fileTray().storedFiles().back().id());
    const QList<QUrl> before = tray();
    restart();
    EXPECT_EQ(tray(), before);
    EXPECT_EQ(tray().front(), link);
}

// A ".webloc" someone else put into the Shelf holding a file's address, or an address another
// program opens (a remote shell), is no tray link: the tray starts without it, and it stays.
TEST_F(FileTrayLaunchProgramTest, AWeblocHoldingAFileOrAShellAddressBringsNoItemBackAndStays) {
    set(varomint::SettingsKeys::fileTrayPersistItems(), true);
    QFile fixture(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/shelf-webloc-holding-a-file-url.webloc"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    ASSERT_TRUE(fs().createDirectory(shelf()));
    ASSERT_TRUE(fs().writeAtomically(shelf() + "/file.webloc", fixture.readAll()));
    const auto webloc = [](const char* url) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                          "<key>URL</key><string>") + url + "</string></dict></plist>";
    };
    ASSERT_TRUE(fs().writeAtomically(shelf() + "/server.webloc", webloc("ssh://server.example.com")));
    ASSERT_TRUE(fs().writeAtomically(shelf() + "/example.com.webloc", webloc("https://example.com/page")));
    const QStringList entries{"example.com.webloc", "file.webloc", "server.webloc"};
    launch();
    EXPECT_EQ(tray(), QList<QUrl>{QUrl(QStringLiteral("https://example.com/page"))});
    EXPECT_EQ(fs().list(shelf()).value_or(QStringList()), entries);

    // A change of the tray saves the Shelf; what it never showed is not the user's to have removed.
    fileTray().removeFile(fileTray().storedFiles().front().id());
    EXPECT_EQ(tray(), QList<QUrl>());
    EXPECT_EQ(fs().list(shelf()).value_or(QStringList()), (QStringList{"file.webloc", "server.webloc"}));
    restart();
    EXPECT_EQ(tray(), QList<QUrl>());
}

}  // namespace
