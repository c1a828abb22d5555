#include "Platform/codec/Plist.h"
#include "Platform/core/Platform.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Scenario.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/SystemDockPinnedItems.h"
#include "VaroMint_Pro/dock/window/NativeDockPreferences.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace varomint;

void installPreferenceFile(platform::Platform& platform) {
    QFile fixture(VAROMINT_FIXTURES_DIR "/dock/com.apple.dock.plist");
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QString folder = platform.locations().home() + QStringLiteral("/Library/Preferences");
    ASSERT_TRUE(platform.fileSystem().createDirectory(folder).has_value() || platform.fileSystem().exists(folder));
    ASSERT_TRUE(platform.fileSystem().writeAtomically(folder + QStringLiteral("/com.apple.dock.plist"), fixture.readAll()));
}

TEST(SystemDockPinnedItems, ReadsTheDocksPreferenceFileIntoDockItemsInDockOrder) {
    platform::test::SimScope sim;
    installPreferenceFile(sim.platform());
    const QList<DockItem> items = NativeDockPreferences(sim.platform()).readPinnedItems();
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[0], DockItem(DockItem::App{"com.apple.finder", "Finder", std::nullopt,
                                                "/System/Library/CoreServices/Finder.app"}));
    EXPECT_EQ(items[1], DockItem(DockItem::App{"com.apple.Safari", "Safari", std::nullopt, "/Applications/Safari.app"}));
    // An empty label takes the bundle's display name; the tile without an identifier is gone.
    EXPECT_EQ(items[2], DockItem(DockItem::App{"com.apple.mail", "Mail", std::nullopt, "/System/Applications/Mail.app"}));
    const DockItem::Separator* separator = items[3].as<DockItem::Separator>();
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->id.size(), 36);
    EXPECT_EQ(items[4], DockItem(DockItem::Folder{"/Users/me/Downloads", "Downloads", std::nullopt}));
    EXPECT_EQ(items[5], DockItem(DockItem::Folder{"/Users/me/Projects", "Projects", std::nullopt}))
        << "file type 2 makes a folder of any tile type";
    EXPECT_EQ(items[6], DockItem(DockItem::File{"/Users/me/Documents/Notes and Plans.txt", "Notes and Plans.txt",
                                                std::nullopt}));
    EXPECT_EQ(items[7], DockItem(DockItem::Url{"https://example.com/", "Example", std::nullopt, std::nullopt}));
}

TEST(SystemDockPinnedItems, WithoutFinderOrAFileTheListIsWhatRemains) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    EXPECT_TRUE(SystemDockPinnedItems(sim.platform()).readPinnedItems().isEmpty()) << "no file, no Finder";
    installPreferenceFile(sim.platform());
    const QList<DockItem> items = SystemDockPinnedItems(sim.platform()).readPinnedItems();
    ASSERT_FALSE(items.isEmpty());
    const DockItem::App* first = items[0].as<DockItem::App>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->bundleIdentifier, QStringLiteral("com.apple.Safari"));

    const SystemDockPinnedItems reader(sim.platform());
    const platform::ValueMap appsOnly{{"persistent-apps", platform::ValueList{}}, {"persistent-others", "not a list"}};
    EXPECT_TRUE(reader.readPersistentOthers(appsOnly).isEmpty());
    EXPECT_TRUE(reader.readPersistentApps(std::nullopt).isEmpty());
}

// The import replaces a profile's items: Finder alone, offered without the file, must not do that.
TEST(SystemDockPinnedItems, AnImportNeedsTheDocksFile) {
    platform::test::SimScope sim;
    const SystemDockPinnedItems reader(sim.platform());
    ASSERT_FALSE(reader.readPinnedItems().isEmpty()) << "Finder is offered without the file";
    EXPECT_FALSE(reader.importablePinnedItems().has_value());
    installPreferenceFile(sim.platform());
    const platform::Result<QList<DockItem>> items = reader.importablePinnedItems();
    ASSERT_TRUE(items.has_value());
    EXPECT_EQ(items->size(), 8);
}

// Damaged tiles of the Dock's file give nothing, as a damaged item of an imported profile does:
// a file tile must name an absolute local path, a link tile a link that opens; a link without a
// label is named by its text.
TEST(SystemDockPinnedItems, TilesOfNoAbsolutePathOrNoValidLinkAreSkipped) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    const SystemDockPinnedItems reader(sim.platform());
    const struct {
        const char* fixture;
        std::optional<DockItem> item;
    } cases[] = {
        {"dock-preferences-file-tile-relative-url.plist", std::nullopt},
        {"dock-preferences-file-tile-url-with-percent-00.plist", std::nullopt},
        {"dock-preferences-url-tile-invalid-url.plist", std::nullopt},
        {"dock-preferences-url-tile-empty-label.plist",
         DockItem(DockItem::Url{"https://example.com/", "https://example.com/", std::nullopt, std::nullopt})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/") + QLatin1String(c.fixture));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const platform::Result<platform::Value> dictionary = platform::plist::parse(file.readAll());
        ASSERT_TRUE(dictionary && dictionary->isMap());
        const QList<DockItem> items = reader.readPersistentOthers(dictionary->map());
        if (c.item) EXPECT_EQ(items, QList<DockItem>{*c.item});
        else EXPECT_TRUE(items.isEmpty()) << items.size();
    }
}

}  // namespace
