#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/FaultPoints.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/test/SimScope.h"
#include "Platform/trash/Trash.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/folders/FolderKeys.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace varomint {
namespace {

const QString kFilesId = QStringLiteral("org.example.Files");
const QString kFilesEntry =
    QStringLiteral(VAROMINT_FIXTURES_DIR "/linux-applications/data/applications/org.example.Files.desktop");
const QString kFinder = QStringLiteral("com.apple.finder");

// One file manager setup: the settings and what the desktop reports.
struct ManagerSetup {
    PreferredFileManager preferred = PreferredFileManager::systemDefault;
    QString customId;
    std::optional<QString> systemFileManager = QStringLiteral("com.apple.finder");
};

class FileManagerRoutes : public ::testing::Test {
protected:
    void apply(const ManagerSetup& setup) {
        sim.workspace().setInstalledApplication(kFilesId, kFilesEntry);
        sim.workspace().setFileManager(setup.systemFileManager);
        Defaults::standard().set(SettingsKeys::preferredFileManager(), setup.preferred);
        Defaults::standard().set(SettingsKeys::customFileManagerBundleId(), setup.customId);
    }

    // The workspace calls made so far, in order, as short texts.
    QStringList effects() {
        sim.exec().runUntilIdle();
        QStringList out;
        for (const auto& e : sim.journal().entries()) {
            const QString url = e.fields.value(QStringLiteral("url")).toString().value_or(QString());
            if (e.kind == u"workspace.openURL") out << QStringLiteral("open ") + url;
            if (e.kind == u"workspace.revealFiles") out << QStringLiteral("select ") + url;
            if (e.kind == u"workspace.openURLs")
                out << QStringLiteral("with ") +
                           QDir(e.fields.value(QStringLiteral("application")).toString().value_or(QString())).dirName() +
                           u' ' + url;
        }
        sim.journal().clear();
        return out;
    }

    platform::Platform& platform() { return sim.platform(); }

    platform::test::SimScope sim;
};

TEST_F(FileManagerRoutes, TheSettingsChooseTheFileManagerAndItsName) {
    const QUrl entry = QUrl::fromLocalFile(kFilesEntry);
    struct Case {
        const char* name;
        ManagerSetup setup;
        std::optional<QUrl> application;
        QString displayName;
        QString revealTitle;
    };
    const QList<Case> cases{
        {"finder ignores the custom choice", {PreferredFileManager::finder, kFilesId}, std::nullopt, "Finder", "Show in Finder"},
        {"custom naming the Finder", {PreferredFileManager::custom, kFinder}, std::nullopt, "Finder", "Show in Finder"},
        {"custom left empty", {PreferredFileManager::custom, {}}, std::nullopt, "Finder", "Show in Finder"},
        {"custom not installed", {PreferredFileManager::custom, "org.example.Gone"}, std::nullopt, "Finder", "Show in Finder"},
        {"custom installed", {PreferredFileManager::custom, kFilesId}, entry, "Files", "Show in Files"},
        {"system default is the Finder", {PreferredFileManager::systemDefault, kFilesId}, std::nullopt, "Finder", "Show in Finder"},
        {"system default is another", {PreferredFileManager::systemDefault, {}, kFilesId}, entry, "Files", "Show in Files"},
        // The system's own handling still reaches a file manager; it is not called the Finder.
        {"the desktop names none", {PreferredFileManager::systemDefault, {}, std::nullopt}, std::nullopt, "File Manager",
         "Show in File Manager"},
        {"finder on a desktop whose file manager is another", {PreferredFileManager::finder, {}, kFilesId}, std::nullopt, "Files",
         "Show in Files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        apply(c.setup);
        EXPECT_EQ(preferredFileManagerURL(platform()), c.application);
        EXPECT_EQ(fileManagerDisplayName(platform()), c.displayName);
        EXPECT_EQ(revealMenuTitle(platform()), c.revealTitle);

        const QUrl file = QUrl::fromLocalFile(QStringLiteral("/home/ann/Documents/report.txt"));
        const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/home/ann/Documents/"));
        revealInFileManager(platform(), file);
        openFolderInFileManager(platform(), folder);
        if (c.application)
            EXPECT_EQ(effects(), QStringList({"with org.example.Files.desktop file:///home/ann/Documents/",
                                              "with org.example.Files.desktop file:///home/ann/Documents/"}));
        else
            EXPECT_EQ(effects(), QStringList({"select file:///home/ann/Documents/report.txt", "open file:///home/ann/Documents/"}));
    }
}

TEST_F(FileManagerRoutes, AnotherFileManagerRevealsByOpeningTheFolderTheURLNames) {
    apply({PreferredFileManager::custom, kFilesId});
    const QList<std::pair<QString, QString>> cases{
        {"/home/ann/a.txt", "file:///home/ann/"},
        {"/home/ann/Music/", "file:///home/ann/Music/"},  // a directory form names the folder itself
        {"/home/ann/Music", "file:///home/ann/"},         // without the slash the one above
        {"/top", "file:///"},
    };
    for (const auto& [path, opened] : cases) {
        SCOPED_TRACE(path.toStdString());
        revealInFileManager(platform(), QUrl::fromLocalFile(path));
        EXPECT_EQ(effects(), QStringList{"with org.example.Files.desktop " + opened});
    }
}

TEST_F(FileManagerRoutes, ARefusedOpenFallsBackToTheSystemsOwnWay) {
    apply({PreferredFileManager::custom, kFilesId});
    sim.desktop().faults().on(QString(platform::sim::kWorkspaceOpenURLs)).fail().times(2);
    revealInFileManager(platform(), QUrl::fromLocalFile(QStringLiteral("/home/ann/a.txt")));
    EXPECT_EQ(effects(), QStringList{"select file:///home/ann/a.txt"});
    openFolderInFileManager(platform(), QUrl::fromLocalFile(QStringLiteral("/home/ann/Music/")));
    EXPECT_EQ(effects(), QStringList{"open file:///home/ann/Music/"});
}

// The last way there refused: the user is told what did not open, not left clicking at nothing.
TEST_F(FileManagerRoutes, WhatNothingOpensOrShowsIsToldToTheUser) {
    apply({});
    const QString home = platform().locations().home();
    const struct {
        const char* what;
        QLatin1StringView fault;
        std::function<void()> run;
        QString message;
    } cases[] = {
        {"reveal", platform::sim::kWorkspaceRevealFiles,
         [&] { revealInFileManager(platform(), QUrl::fromLocalFile(home + "/a.txt")); }, "Could Not Show \u201ca.txt\u201d"},
        {"open folder", platform::sim::kWorkspaceOpenURL,
         [&] { openFolderInFileManager(platform(), QUrl::fromLocalFile(home + "/Music/")); }, "Could Not Open \u201cMusic\u201d"},
        {"open file item", platform::sim::kWorkspaceOpenURL,
         [&] { openDockItem(platform(), DockItem::File{home + "/a.txt", "a.txt", {}}); }, "Could Not Open \u201ca.txt\u201d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim.journal().clear();
        sim.desktop().faults().on(QString(c.fault)).fail().times(1);
        sim.modal().answer(1000);
        c.run();
        sim.exec().runUntilIdle();
        const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_EQ(alerts.front().fields.value("message").toString(), c.message);
    }
}

// A file URL keeps the bytes of a name that is not UTF-8 on its way to the file manager.
TEST_F(FileManagerRoutes, ARevealKeepsTheBytesOfANameThatIsNotUtf8) {
    const QUrl file = QUrl::fromEncoded("file:///home/ann/b%FF/a%FF");
    apply({});
    revealInFileManager(platform(), file);
    EXPECT_EQ(effects(), QStringList{"select file:///home/ann/b%FF/a%FF"});
    apply({PreferredFileManager::custom, kFilesId});
    revealInFileManager(platform(), file);
    EXPECT_EQ(effects(), QStringList{"with org.example.Files.desktop file:///home/ann/b%FF/"});
}

TEST_F(FileManagerRoutes, TheTrashOpensInTheFileManagerOrAsTheDesktopsJoinedTrash) {
    const QString files = platform().trash().homeTrash() + QStringLiteral("/files");
    const QString filesURL = QUrl::fromLocalFile(files + u'/').toString();
    struct Case {
        const char* name;
        ManagerSetup setup;
        bool unified;
        bool trashExists;
        QStringList effects;
    };
    const QList<Case> cases{
        {"unified with the system's own", {PreferredFileManager::finder}, true, true, {"open trash:///"}},
        {"unified has no effect on another", {PreferredFileManager::custom, kFilesId}, true, true,
         {"with org.example.Files.desktop " + filesURL}},
        {"the home trash with the system's own", {PreferredFileManager::finder, {}, kFilesId}, false, true,
         {"with org.example.Files.desktop " + filesURL}},
        {"no file manager entry: the default handler", {PreferredFileManager::finder, {}, std::nullopt}, false, true,
         {"open " + filesURL}},
        {"no home trash yet", {PreferredFileManager::custom, kFilesId}, false, false, {"open trash:///"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        apply(c.setup);
        Defaults::standard().set(SettingsKeys::openUnifiedTrash(), c.unified);
        if (c.trashExists) ASSERT_TRUE(QDir().mkpath(files));
        else ASSERT_TRUE(QDir(platform().trash().homeTrash()).removeRecursively());
        openTrashInFileManager(platform());
        EXPECT_EQ(effects(), c.effects);
    }
}

TEST_F(FileManagerRoutes, ATrashTheFileManagerRefusesOpensThroughTheSystemsFileManager) {
    ASSERT_TRUE(QDir().mkpath(platform().trash().homeTrash() + QStringLiteral("/files")));
    apply({PreferredFileManager::custom, kFilesId, kFilesId});
    sim.desktop().faults().on(QString(platform::sim::kWorkspaceOpenURLs)).fail().times(2);
    openTrashInFileManager(platform());
    // Both file manager opens refused: the desktop's own trash view is what is left.
    EXPECT_EQ(effects(), QStringList{"open trash:///"});
}

}  // namespace
}  // namespace varomint
