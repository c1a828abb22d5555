#include "IdentityTestSupport.h"

#include "Platform/sim/Journal.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "VaroMint_Pro/dockmodel/DockIconModel.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"
#include "VaroMint_Pro/dockmodel/RunningAppSort.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"

#include <QBuffer>
#include <QFile>

using identity_test::IdentityFixture;
using varomint::DockAppState;
using varomint::DockIconModel;
using varomint::DockItem;
using varomint::DockItemIconMetrics;
using varomint::DockItemIconPresentation;

namespace {

using Kind = DockItemIconPresentation::Content::Kind;

class TilesTest : public IdentityFixture {
protected:
    TilesTest() {
        DockItemIconPresentation::resetAppIconCache();
        DockAppState::resetTintCache();
    }
    DockItemIconMetrics metrics;
};

TEST_F(TilesTest, TileIdsAndNamesFollowTheProcessTheWindowAndThePinnedItem) {
    const auto mail = launch({.pid = 412, .bundleIdentifier = "com.example.mail", .name = "Mail", .bundle = "Applications/Mail.app"});
    const DockAppState running = DockAppState::fromRunningApp(mail, metrics, false);
    EXPECT_EQ(running.id, "com.example.mail_412");
    EXPECT_EQ(running.name, "Mail");
    EXPECT_TRUE(running.cardTintColors.isEmpty());
    const DockAppState window = DockAppState::fromRunningAppWindow(mail, 8812, " \n\t", metrics, false);
    EXPECT_EQ(window.id, "com.example.mail_412_win8812");
    EXPECT_EQ(window.name, "Mail") << "a blank title shows the application's name";

    const DockItem item = DockItem::App{"com.example.mail", "My Mail", std::nullopt, std::nullopt};
    const DockAppState pinned = DockAppState::fromPinnedItem(item, nullptr, metrics, {});
    EXPECT_EQ(pinned.id, "app:com.example.mail");
    EXPECT_EQ(pinned.name, "My Mail");
    const DockAppState pinnedRunning = DockAppState::fromPinnedItem(item, mail, metrics, {});
    EXPECT_EQ(pinnedRunning.name, "Mail") << "the process does not stand for the item indirectly";
    EXPECT_NE(pinned, pinnedRunning) << "one runs, the other does not";
}

TEST_F(TilesTest, AWindowTilesNewTitleRedrawsWhileAnotherProcessOfTheSameItemDoesNot) {
    const auto first = launch({.pid = 420, .bundleIdentifier = "com.example.notes", .name = "Notes", .bundle = "Applications/Notes.app"});
    const auto relaunched = launch({.pid = 421, .bundleIdentifier = "com.example.notes", .name = "Notes", .bundle = "Applications/Notes.app"});
    const DockItem item = DockItem::App{"com.example.notes", "Notes", std::nullopt, std::nullopt};
    EXPECT_EQ(DockAppState::fromPinnedItem(item, first, metrics, {}), DockAppState::fromPinnedItem(item, relaunched, metrics, {}));
    EXPECT_NE(DockAppState::fromPinnedItemWindow(item, first, 7, "Draft", metrics, {}),
              DockAppState::fromPinnedItemWindow(item, first, 7, "Draft 2", metrics, {}));
}

TEST_F(TilesTest, TintsAreCachedPerKeyAndExpireAfterFiveMinutes) {
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QImage blue(8, 8, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    const QList<QColor> first = DockAppState::computeCardTintColors("com.a", red);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(DockAppState::computeCardTintColors("com.a", blue), first) << "within 300 s the cache answers";
    sim.exec().advance(std::chrono::seconds(301));
    EXPECT_NE(DockAppState::computeCardTintColors("com.a", blue), first);
}

TEST_F(TilesTest, ActivatingALaunchedTileOpensItsApplicationUnlessItIsExcluded) {
    const QString bundle = makeBundle("Applications/Editor.app", "com.example.editor");
    const auto editor = launch({.pid = 430, .bundleIdentifier = "com.example.editor", .name = "Editor", .bundle = "Applications/Editor.app"});
    const DockItem item = DockItem::App{"com.example.editor", "Editor", std::nullopt, bundle};
    DockAppState::fromPinnedItem(item, editor, metrics, {}).activateOrLaunch();
    EXPECT_EQ(sim.journal().count("workspace.openApplication"), 1);
    varomint::Defaults::standard().set(varomint::SettingsKeys::accessibilityExcludedApps(), QSet<QString>{"com.example.editor"});
    DockAppState::fromPinnedItem(item, editor, metrics, {}).activateOrLaunch();
    EXPECT_EQ(sim.journal().count("workspace.openApplication"), 1);
    DockAppState::fromPinnedItem(item, nullptr, metrics, {}).activateOrLaunch();  // not running: the item opens
    EXPECT_EQ(sim.journal().count("workspace.openApplication"), 2);
}

TEST_F(TilesTest, RunningApplicationsSortByStartThenProcessIdOrByNameWithNumbersByValue) {
    const auto b = launch({.pid = 60, .bundleIdentifier = "com.b", .name = "Build 10", .ageSeconds = 100});
    const auto a = launch({.pid = 50, .bundleIdentifier = "com.a", .name = "Build 2", .ageSeconds = 100});
    const auto c = launch({.pid = 70, .bundleIdentifier = "com.c", .name = "Alpha", .ageSeconds = 900});
    const QList<platform::RunningApplicationRef> apps{b, a, c};
    using varomint::RunningAppSortOrder;
    EXPECT_EQ(varomint::sortRunningApps(apps, RunningAppSortOrder::processStartTime),
              (QList<platform::RunningApplicationRef>{c, a, b}));
    EXPECT_EQ(varomint::sortRunningApps(apps, RunningAppSortOrder::alphabetical),
              (QList<platform::RunningApplicationRef>{c, a, b}));
    EXPECT_TRUE(varomint::sortRunningApps({}, RunningAppSortOrder::alphabetical).isEmpty());
}

TEST_F(TilesTest, ItemPresentationsFallBackWhenTheirCustomIconIsMissing) {
    const struct {
        const char* name;
        DockItem item;
        Kind kind;
        const char* symbol;
        bool configured;
    } cases[] = {
        {"running apps", DockItem::RunningAppsAnchor{}, Kind::symbol, "macwindow.on.rectangle", false},
        {"handoff", DockItem::HandoffAnchor{}, Kind::symbol, "rectangle.on.rectangle.angled", false},
        {"separator", DockItem::Separator{"s"}, Kind::separator, "", false},
        {"link", DockItem::Url{"https://a.example", "A", std::nullopt, std::nullopt}, Kind::symbol, "globe", false},
        {"link, missing icon", DockItem::Url{"https://a.example", "A", std::nullopt, "/gone.png"}, Kind::symbol, "globe", true},
        {"link with symbol", DockItem::Url{"https://a.example", "A", "star", std::nullopt}, Kind::symbol, "star", false},
        {"stack", DockItem::WidgetStackReference{"default-weather"}, Kind::symbol, "cloud.sun.fill", false},
        {"folder", DockItem::Folder{"/nowhere", "Gone", std::nullopt}, Kind::image, "", false},
    };
    for (const auto& c : cases) {
        const DockItemIconPresentation p = DockItemIconPresentation::forItem(c.item, metrics);
        EXPECT_EQ(p.content.kind, c.kind) << c.name;
        EXPECT_EQ(p.content.symbolName, c.symbol) << c.name;
        EXPECT_EQ(p.hasConfiguredCustomIcon, c.configured) << c.name;
        EXPECT_EQ(p.customIconPath, std::nullopt) << c.name;
        EXPECT_EQ(p.customIconBaseSize, 48) << c.name;
    }
    // A folder that no longer exists shows the generic folder icon at 128 points.
    const QImage folder = DockItemIconPresentation::forItem(DockItem::Folder{"/nowhere", "Gone", std::nullopt}, metrics).content.image;
    EXPECT_EQ(folder.size(), QSize(128, 128));
    EXPECT_EQ(folder.text("source"), "public.folder");
    EXPECT_EQ(DockItemIconPresentation::Content::symbol("no.such.symbol").toImage().size(), QSize(128, 128));
    EXPECT_TRUE(DockItemIconPresentation::Content{Kind::spacer}.toImage().isNull());
}

TEST_F(TilesTest, ALoadedCustomIconCarriesItsClampedScale) {
    const QString folder = varomint::CustomIconManager::customIconsDirectory();
    QDir().mkpath(folder);
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(folder + "/icon.png"));
    metrics.customIconScales = {{folder + "/icon.png", 3.0}};
    const DockItem item = DockItem::App{"com.x", "X", folder + "/icon.png", std::nullopt};
    const DockItemIconPresentation p = DockItemIconPresentation::forItem(item, metrics);
    EXPECT_EQ(p.customIconPath, folder + "/icon.png");
    EXPECT_EQ(p.customIconScale, 1.5);
    EXPECT_TRUE(p.hasConfiguredCustomIcon);
    EXPECT_EQ(DockItemIconMetrics::customIconScale(item, metrics.customIconScales), 1.5);
    EXPECT_EQ(DockItemIconPresentation::forApp(nullptr, item, metrics).customIconPath, folder + "/icon.png");
}

TEST_F(TilesTest, SlotIdsAndEqualitiesAreShallow) {
    const DockItem folderA = DockItem::Folder{"/Users/me/A", "A", std::nullopt};
    const DockItem folderRenamed = DockItem::Folder{"/Users/me/A", "Renamed", std::nullopt};
    EXPECT_EQ(DockIconModel::forItem(folderA, metrics), DockIconModel::forItem(folderRenamed, metrics));
    EXPECT_EQ(DockIconModel::forItem(DockItem::ZoneBoundary{varomint::DockZoneEdge::trailing}, metrics).id(),
              "zoneBoundary:trailing");
    EXPECT_EQ(DockIconModel::forItem(DockItem::Separator{"S1"}, metrics).id(), "S1");
    EXPECT_EQ(DockIconModel::forItem(DockItem::WidgetStackReference{"unknown"}, metrics).id(), "unknown");

    const DockItem a = DockItem::Folder{"/a", "A", std::nullopt};
    const DockItem b = DockItem::Folder{"/b", "B", std::nullopt};
    const DockItem c = DockItem::Folder{"/c", "C", std::nullopt};
    const auto order = [](const QList<DockItem>& items) {
        QStringList ids;
        for (const DockItem& i : items) ids.push_back(i.id());
        return ids;
    };
    EXPECT_EQ(order(varomint::reorderDockItems({a, b, c}, {"folder:/b", "folder:/a"})), QStringList({"folder:/b", "folder:/a", "folder:/c"}));
    EXPECT_EQ(order(varomint::reorderDockItems({a, b, c}, {})), QStringList({"folder:/a", "folder:/b", "folder:/c"}));
    EXPECT_EQ(order(varomint::reorderDockItems({a, b, c}, {"x", "y"})), QStringList({"folder:/a", "folder:/b", "folder:/c"}));
}

TEST(DockBackgroundSurfaces, PanelsTakeTheirOwnBorderAndNeverALightOverlay) {
    using varomint::DockBackgroundStyle;
    using varomint::DockBackgroundSurface;
    varomint::DockBackgroundConfiguration config;
    config.backgroundStyle = DockBackgroundStyle::frostedMaterial;
    config.panelStyle = DockBackgroundStyle::liquidGlass;
    config.borderOpacity = 0.2;
    config.panelBorderOpacity = 0.6;
    config.lightOverlayOpacity = 0.4;
    config.glassBackingOpacity = 0.7;

    const auto dock = config.surfaceModel(DockBackgroundSurface::dock);
    EXPECT_EQ(dock.style, DockBackgroundStyle::frostedMaterial);
    EXPECT_EQ(dock.lightOverlayOpacity, 0.4);
    EXPECT_EQ(dock.backingOpacity, 0);
    const auto panel = config.surfaceModel(DockBackgroundSurface::panel);
    EXPECT_EQ(panel.style, DockBackgroundStyle::frostedMaterial) << "dockOnly off: the dock's style";
    EXPECT_EQ(panel.borderOpacity, 0.6);
    EXPECT_EQ(panel.lightOverlayOpacity, 0);
    config.dockOnly = true;
    const auto own = config.surfaceModel(DockBackgroundSurface::panel);
    EXPECT_EQ(own.style, DockBackgroundStyle::liquidGlass);
    EXPECT_EQ(own.backingOpacity, 0.7);
    config.backgroundStyle = DockBackgroundStyle::solidColor;
    EXPECT_EQ(config.surfaceModel(DockBackgroundSurface::dock).lightOverlayOpacity, 0);
}

}  // namespace
