#include "DockProgramFixture.h"

#include "Platform/sim/SimFolderWatcher.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/filetray/FileTrayFolderScanner.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FooterZoneScrollController.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include <QDir>
#include <QFile>

#include <chrono>

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

namespace {

// The running program's footer zone: its pinned folders listed and followed through the shared
// content store, and its pages remembered across a restart.
class FooterZoneContentsProgramTest : public DockProgramTest {
protected:
    varomint::DockRootView* root() {
        varomint::DockContainerView* c = container(mainKey());
        return c ? c->findChild<varomint::DockRootView*>() : nullptr;
    }
    void openTier() {
        container(mainKey())->services().expansionController->expand();
        sim.exec().advance(1s);
        settle();
    }
    void restart() {
        sim.platform().application().terminate();
        settle();
        delegate.reset();
        launch();
    }
    QString folder(const QString& name) const { return sim.sandbox() + u'/' + name; }
    void makeFile(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    varomint::FileTrayPinnedFolder pin(const QString& id, const QString& name) {
        EXPECT_TRUE(QDir().mkpath(folder(name)));
        return {id, folder(name), std::nullopt, name, std::nullopt};
    }
    std::shared_ptr<varomint::FileTrayFolderScanner> scannerOf(const QString& id) {
        const varomint::FileTrayPinnedFolderContentStore& store = *delegate->container().pinnedFolderContents;
        for (const varomint::FileTrayPinnedFolderContentKey& key : store.keys())
            if (key.folderID == id) return store.existingScanner(key);
        return nullptr;
    }
    static QStringList names(const varomint::FileTrayFolderScanner& scanner) {
        QStringList out;
        for (const varomint::FileItem& item : scanner.files()) out.push_back(item.originalURL().fileName());
        return out;
    }
};

TEST_F(FooterZoneContentsProgramTest, PinnedFoldersAreListedWhenTheTierOpensAndFollowTheirFolder) {
    const varomint::FileTrayPinnedFolder projects = pin("P", "Projects");
    const varomint::FileTrayPinnedFolder photos = pin("F", "Photos");
    makeFile(folder("Projects") + "/plan.txt");
    set(K::fileTrayPinnedFolders(), QList<varomint::FileTrayPinnedFolder>{projects, photos});
    launch();
    openTier();
    const auto scanner = scannerOf("P");
    ASSERT_TRUE(scanner);
    ASSERT_TRUE(scannerOf("F"));
    EXPECT_EQ(scanner->displayLimit(), 12);
    EXPECT_EQ(names(*scanner), QStringList{"plan.txt"});

    makeFile(folder("Projects") + "/notes.txt");
    static_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher()).touch(folder("Projects") + "/notes.txt");
    sim.exec().advance(400ms);
    settle();
    EXPECT_EQ(names(*scanner).size(), 2);
    EXPECT_TRUE(names(*scanner).contains("notes.txt"));

    // Unpinned, the folder's scanner stops and goes; the other one stays.
    set(K::fileTrayPinnedFolders(), QList<varomint::FileTrayPinnedFolder>{projects});
    settle();
    EXPECT_FALSE(scannerOf("F"));
    EXPECT_EQ(scannerOf("P"), scanner);
}

TEST_F(FooterZoneContentsProgramTest, ThePageTheUserWentToIsTheOneTheZoneOpensOnAfterARestart) {
    set(K::shelfPageConfiguration(), varomint::ShelfPageConfiguration::both);
    launch();
    openTier();
    varomint::FooterZoneScrollController* pages = root()->footerPageController();
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pages(), (QList<varomint::FooterZonePageKind>{varomint::FooterZonePageKind::fileTray,
                                                                   varomint::FooterZonePageKind::runningApps}));
    pages->advancePage();
    EXPECT_EQ(pages->activePage(), varomint::FooterZonePageKind::runningApps);
    EXPECT_EQ(get(K::footerZoneLastOpenedPage()), varomint::FooterZonePageKind::runningApps);

    restart();
    openTier();
    ASSERT_TRUE(root()->footerPageController());
    EXPECT_EQ(root()->footerPageController()->activePage(), varomint::FooterZonePageKind::runningApps);
}

}  // namespace
