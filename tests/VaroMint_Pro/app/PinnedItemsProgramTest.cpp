#include "DockProgramFixture.h"

#include "fixtures/TestPictures.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/folders/accordion/FolderAccordionFanOutView.h"
#include "VaroMint_Pro/folders/list/FolderFanOutModel.h"
#include "VaroMint_Pro/folders/list/FolderFanOutView.h"
#include "VaroMint_Pro/folders/tile/PinnedItemIcon.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"

#include "Platform/files/Locations.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/sim/SimInput.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"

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
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"),
                                                   varomint::DockItem::Folder{downloads, "Downloads", {}},
                                                   varomint::DockItem::File{notes, "notes.txt", {}},
                                                   varomint::DockItem::Url{"https://example.com/", "Example", {}, {}}})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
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
    template <typename T>
    static T* shown() {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
        return nullptr;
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

// With clicks showing contents, a folder click opens the folder's view in its style, and the
// open view follows files created, renamed and removed in the folder.
TEST_F(PinnedItemsProgramTest, AFolderClickShowsItsViewWhichFollowsTheFolder) {
    struct Case {
        const char* what;
        varomint::FolderViewStyle style;
    };
    const Case cases[] = {{"list", varomint::FolderViewStyle::list},
                          {"grid", varomint::FolderViewStyle::grid},
                          {"accordion", varomint::FolderViewStyle::accordion}};
    set(K::folderClickShowsContents(), true);
    launch();
    sim.exec().advance(1s);
    settle();
    auto& watcher = static_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher());
    const QString id = varomint::DockItem(varomint::DockItem::Folder{downloads, "Downloads", {}}).id();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set(K::folderViewStyle(), c.style);
        settle();
        varomint::PinnedItemIcon* folderTile = pinned(id);
        ASSERT_TRUE(folderTile);
        click(*folderTile);
        // The pointer stays on the tile, which keeps the panel open.
        auto* root = container(mainKey())->findChild<varomint::DockRootView*>();
        ASSERT_TRUE(root);
        const std::optional<QRectF> anchor =
            root->inputs().frameRegistry->screenFrame(varomint::PinnedItemIcon::anchorKey(folderTile->panelID()));
        ASSERT_TRUE(anchor);
        sim.input().moveTo(anchor->center());
        sim.exec().advance(300ms);
        settle();
        EXPECT_EQ(panels().currentlyDisplayedID(), folderTile->panelID());
        auto* list = shown<varomint::FolderFanOutView>();
        auto* accordion = shown<varomint::FolderAccordionFanOutView>();
        ASSERT_TRUE(c.style == varomint::FolderViewStyle::accordion ? accordion && !list : list && !accordion);
        auto names = [&] {
            QStringList out;
            for (const varomint::DockItem& item :
                 list ? list->model().displayItems() : accordion->displayItems())
                out << item.displayName();
            out.sort();
            return out;
        };
        EXPECT_EQ(names(), (QStringList{"a.txt", "b.txt"}));
        if (!varomint::test::pictureFolder().isEmpty()) {
            QWidget* view = list ? static_cast<QWidget*>(list) : accordion;
            varomint::test::keepPicture(*view->window(), QStringLiteral("folder-panel-") + QLatin1String(c.what));
            varomint::test::keepPicture(*container(mainKey())->window(), QStringLiteral("folder-dock"));
        }

        QFile(downloads + "/new.txt").open(QIODevice::WriteOnly);
        watcher.touch(downloads + "/new.txt");
        sim.exec().advance(500ms);
        settle();
        EXPECT_EQ(names(), (QStringList{"a.txt", "b.txt", "new.txt"}));
        QFile::rename(downloads + "/new.txt", downloads + "/renamed.txt");
        watcher.touch(downloads + "/renamed.txt");
        sim.exec().advance(500ms);
        settle();
        EXPECT_EQ(names(), (QStringList{"a.txt", "b.txt", "renamed.txt"}));
        QFile::remove(downloads + "/renamed.txt");
        watcher.touch(downloads + "/renamed.txt");
        sim.exec().advance(500ms);
        settle();
        EXPECT_EQ(names(), (QStringList{"a.txt", "b.txt"}));
        EXPECT_EQ(panels().currentlyDisplayedID(), folderTile->panelID());
        EXPECT_TRUE(opened().isEmpty());

        panels().hide(false, true);
        sim.exec().advance(1s);
        settle();
    }
}

}  // namespace
