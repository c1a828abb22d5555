#include "DockProgramFixture.h"

#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/folders/tile/PinnedItemIcon.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include "Platform/files/Locations.h"
#include "Platform/sim/Journal.h"

#include <QDir>
#include <QUrl>

#include <chrono>

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

namespace {

// The program with a profile pinning a folder, a file and a link of the simulated home.
class PinnedItemsProgramTest : public DockProgramTest {
protected:
    PinnedItemsProgramTest() {
        const QString home = sim.platform().locations().home();
        downloads = home + "/Downloads";
        notes = home + "/notes.txt";
        QDir().mkpath(downloads);
        for (const QString& path : {downloads + "/a.txt", downloads + "/b.txt", notes}) QFile(path).open(QIODevice::WriteOnly);
        varomint::DockProfileManager& profiles = varomint::DockProfileManager::shared();
        profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"),
                                               varomint::DockItem::Folder{downloads, "Downloads", {}},
                                               varomint::DockItem::File{notes, "notes.txt", {}},
                                               varomint::DockItem::Url{"https://example.com/", "Example", {}, {}}})});
        profiles.setActiveProfile(QStringLiteral("home"));
    }

    // The tile of the item on the main display's dock.
    varomint::PinnedItemIcon* pinned(const QString& itemId) {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        for (auto* icon : c->findChildren<varomint::PinnedItemIcon*>())
            if (icon->fields().item.id() == itemId) return icon;
        return nullptr;
    }
    // A plain click at the tile's centre, as the window system hands it over.
    void click(varomint::PinnedItemIcon& icon) {
        auto* tile = qobject_cast<varomint::DockIcon*>(icon.parent());
        ASSERT_TRUE(tile);
        varomint::DockContainerView* c = container(mainKey());
        const QPointF at = tile->mapTo(tile->window(), tile->rect().center());
        send(*c, QEvent::MouseMove, at);
        sim.exec().advance(50ms);
        send(*c, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sim.exec().advance(50ms);
        send(*c, QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
        settle();
    }
    QStringList opened() {
        QStringList out;
        for (const auto& entry : sim.journal().entries(QStringLiteral("workspace.openURL")))
            out << entry.fields.value("url").toString().value_or(QString());
        return out;
    }

    QString downloads;
    QString notes;
};

TEST_F(PinnedItemsProgramTest, PinnedFoldersFilesAndLinksAreTilesThatOpenOnAClick) {
    set(K::folderBadgeEnabledPaths(), {downloads});
    launch();
    sim.exec().advance(1s);
    settle();
    const varomint::DockItem folder = varomint::DockItem::Folder{downloads, "Downloads", {}};
    const varomint::DockItem file = varomint::DockItem::File{notes, "notes.txt", {}};
    const varomint::DockItem link = varomint::DockItem::Url{"https://example.com/", "Example", {}, {}};
    varomint::PinnedItemIcon* folderTile = pinned(folder.id());
    ASSERT_TRUE(folderTile);
    ASSERT_TRUE(pinned(file.id()));
    ASSERT_TRUE(pinned(link.id()));
    EXPECT_EQ(folderTile->panelID(), folder.id() + "-1");
    // The folder was scanned: its count badge shows its two items.
    EXPECT_EQ(qobject_cast<varomint::DockIcon*>(folderTile->parent())->inputs().notificationCount, 2);

    struct Case {
        const char* what;
        QString itemId;
        QString url;
    };
    const Case cases[] = {{"the file", file.id(), QUrl::fromLocalFile(notes).toString()},
                          {"the link", link.id(), "https://example.com/"},
                          {"the folder", folder.id(), QUrl::fromLocalFile(downloads).toString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        varomint::PinnedItemIcon* tile = pinned(c.itemId);
        ASSERT_TRUE(tile);
        const qsizetype before = opened().size();
        click(*tile);
        ASSERT_EQ(opened().size(), before + 1);
        EXPECT_EQ(opened().last(), c.url);
    }
}

TEST_F(PinnedItemsProgramTest, WithClickShowsContentsAFolderClickShowsItsContentsInTheSharedPanel) {
    set(K::folderClickShowsContents(), true);
    launch();
    sim.exec().advance(1s);
    settle();
    varomint::PinnedItemIcon* folderTile = pinned(varomint::DockItem(varomint::DockItem::Folder{downloads, "Downloads", {}}).id());
    ASSERT_TRUE(folderTile);
    ASSERT_EQ(folderTile->folderContents().value_or(QList<varomint::DockItem>{}).size(), 2);
    click(*folderTile);
    sim.exec().advance(300ms);
    settle();
    EXPECT_EQ(varomint::PanelCoordinator::shared().currentlyDisplayedID(), folderTile->panelID());
    EXPECT_TRUE(opened().isEmpty());
}

}  // namespace
