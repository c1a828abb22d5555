#include "VaroMint_Pro/dock/view/root/DockViewRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dockview_test {
namespace {

using varomint::DockAppState;
using varomint::DockIconModel;
using varomint::DockStyle;
using varomint::DockViewRules;
using varomint::DockZoneEdge;
using varomint::WidgetInstance;
using varomint::WidgetStackConfig;

DockIconModel appTile(const QString& id) {
    DockAppState s;
    s.id = id;
    return DockIconModel(s);
}
DockIconModel separator(const QString& id) { return DockIconModel(DockIconModel::Separator{id}); }
DockIconModel spacer(const QString& id) { return DockIconModel(DockIconModel::Spacer{id}); }
DockIconModel boundary(DockZoneEdge edge) { return DockIconModel(edge); }
DockIconModel anchor() { return DockIconModel(DockIconModel::RunningAppsAnchor{}); }
WidgetStackConfig stack(const QString& id, int widgets, varomint::WidgetStackSlotSize size = varomint::WidgetStackSlotSize::single) {
    WidgetStackConfig config{.id = id, .slotSize = size};
    for (int i = 0; i < widgets; ++i) config.widgetInstances.append(WidgetInstance{.id = QString::number(i), .typeId = "clock"});
    return config;
}

// Ten application tiles, two spacers and three separators, 8-point spacing, 6-point padding.
DockViewRules tenApps() {
    DockViewRules rules;
    rules.settings.appearance.iconSize = 96;
    rules.settings.iconSpacing = 8;
    rules.settings.iconRowOuterPadding = 6;
    rules.availableRowLength = 1000;
    for (int i = 0; i < 10; ++i) rules.lists.pinned.append(appTile(QStringLiteral("app%1").arg(i)));
    rules.lists.pinned += {spacer("sp1"), spacer("sp2"), separator("s1"), separator("s2"), separator("s3")};
    return rules;
}

TEST(DockViewRules, TheIconSizeFitsTheRowAndStaysWithinOneAndTheSetting) {
    // U = 11.625, F = 8 × 14 + 22 = 134: ⌊866 / 11.625⌋.
    EXPECT_EQ(tenApps().effectiveIconSize(), 74);
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double length;
        bool forceIdeal;
        double size;
    } cases[] = {
        {5000, false, 96},   // room to spare: never above the setting
        {1000, true, 96},    // the ideal size whatever the row
        {10, true, 96},
        {140, false, 1},     // too short for any size: the smallest
        {134 + 11.625 * 3, false, 3},
        {0, false, 1},       // no room at all: the smallest, not the full size
        {-250, false, 1},
        {nan, false, 96},    // unknown or unbounded: the setting
        {inf, false, 96},
    };
    for (const auto& c : cases) {
        DockViewRules rules = tenApps();
        rules.availableRowLength = c.length;
        rules.settings.forceIdealIconSize = c.forceIdeal;
        EXPECT_EQ(rules.effectiveIconSize(), c.size) << c.length << " " << c.forceIdeal;
    }
    // Nothing to show: the setting.
    DockViewRules empty;
    empty.settings.appearance.iconSize = 64;
    empty.availableRowLength = 0;
    EXPECT_EQ(empty.effectiveIconSize(), 64);
}

TEST(DockViewRules, AFolderShowingItsItemsInlineTakesItsPlacesInTheFit) {
    DockViewRules rules = tenApps();
    const DockIconModel folder(DockIconModel::ItemTile{
        .item = varomint::DockItem(varomint::DockItem::Folder{.path = QStringLiteral("/home/u/Downloads"),
                                                              .name = QStringLiteral("Downloads")})});
    rules.lists.pinned.prepend(folder);
    const struct {
        int span;
        qsizetype icons;
        double size;
    } cases[] = {
        {0, 11, 67},  // no span reported: the tile's own place
        {1, 11, 67},
        {3, 13, 57},  // U = 13.625, F = 8 × 16 + 22 = 150: ⌊850 / 13.625⌋
    };
    for (const auto& c : cases) {
        rules.slotSpans = {{folder.id(), c.span}};
        EXPECT_EQ(rules.contentCounts().iconCount, c.icons) << c.span;
        EXPECT_EQ(rules.effectiveIconSize(), c.size) << c.span;
    }
    // A span reported for a slot the row does not hold counts nothing.
    rules.slotSpans = {{QStringLiteral("gone"), 3}};
    EXPECT_EQ(rules.contentCounts().iconCount, 11);
}

TEST(DockViewRules, ContentCountsSectionsWidgetsTheTrashAndTheEndControls) {
    DockViewRules rules;
    rules.settings.showWidgets = true;
    rules.settings.showDockSeparators = true;
    rules.settings.showRunningApps = true;
    rules.settings.iconRowOuterPadding = 4;
    rules.lists.pinned = {appTile("a"), DockIconModel(stack("default-trash", 1)), DockIconModel(stack("empty", 0)),
                          DockIconModel(stack("w", 2, varomint::WidgetStackSlotSize::triple)), anchor(),
                          boundary(DockZoneEdge::leading)};
    rules.lists.running = {std::get<DockAppState>(appTile("r1").value()), std::get<DockAppState>(appTile("r2").value())};
    rules.lists.orphans = {varomint::OrphanedWindowState{.id = "win:1"}};
    rules.lists.handoff = varomint::HandoffActivity{.id = "h"};
    auto counts = rules.contentCounts();
    EXPECT_EQ(counts.iconCount, 1 + 2 + 1 + 1);
    EXPECT_EQ(counts.separatorCount, 1);  // before the running section
    EXPECT_EQ(counts.widgetStackCount, 1);  // a pinned trash and an empty stack count nothing
    EXPECT_EQ(counts.widgetSlotUnits, 3);
    EXPECT_EQ(counts.fixedExtraLength, 18);

    // The dock-end trash is counted once, as the dock's end.
    rules.settings.showDockEndTrash = true;
    rules.trashStackConfig = stack("default-trash", 1);
    counts = rules.contentCounts();
    EXPECT_EQ(counts.widgetStackCount, 2);
    EXPECT_EQ(counts.widgetSlotUnits, 4);

    // The running section hidden for this profile: neither its tiles nor its separator.
    rules.profileId = "work";
    rules.settings.runningAppsExcludedProfileIds = {"work"};
    counts = rules.contentCounts();
    EXPECT_EQ(counts.iconCount, 3);
    EXPECT_EQ(counts.separatorCount, 0);
    EXPECT_EQ(rules.navigableIconCount(), 1);
    // Once set, the animated copy of the switch decides.
    rules.runningAppsVisible = true;
    EXPECT_EQ(rules.contentCounts().iconCount, 5);

    rules.settings.showSettingsIcon = true;
    rules.settings.showProfileButton = true;
    rules.settings.compactProfileButton = true;
    rules.settings.profileButtonIconStyling = true;
    rules.profileHasCustomIcon = true;
    counts = rules.contentCounts();
    EXPECT_TRUE(counts.profileButtonHasCustomIcon);
    EXPECT_DOUBLE_EQ(counts.iconUnitLength(), 5 + 1.0 / 24 * 5 + 4 + 0.55 + 1);
}

TEST(DockViewRules, RunningTilesAreNavigatedWhereTheAnchorStandsOrLast) {
    const QList<DockAppState> running = {std::get<DockAppState>(appTile("r").value())};
    const auto ids = [](const QList<DockIconModel>& icons) {
        QStringList out;
        for (const DockIconModel& m : icons) out.append(m.id());
        return out;
    };
    const QList<DockIconModel> anchored = {appTile("a"), separator("s"), anchor(), spacer("sp"), appTile("b"),
                                           DockIconModel(stack("w", 1)), DockIconModel(DockIconModel::HandoffAnchor{})};
    EXPECT_EQ(ids(DockViewRules::navigableIcons(anchored, running, true)), (QStringList{"a", "r", "b"}));
    EXPECT_EQ(ids(DockViewRules::navigableIcons(anchored, running, false)), (QStringList{"a", "b"}));
    EXPECT_EQ(ids(DockViewRules::navigableIcons({appTile("a"), appTile("b")}, running, true)), (QStringList{"a", "b", "r"}));

    DockViewRules rules;
    rules.lists.pinned = {appTile("x"), appTile("x"), appTile("y")};
    EXPECT_EQ(rules.navigationIndexById(), (QHash<QString, int>{{"x", 1}, {"y", 2}}));
}

TEST(DockViewRules, AFolderShowingItsItemsInlineHasANavigationStopForEach) {
    const DockIconModel folder(DockIconModel::ItemTile{
        .item = varomint::DockItem(varomint::DockItem::Folder{.path = QStringLiteral("/home/u/Inbox"),
                                                              .name = QStringLiteral("Inbox")})});
    DockViewRules rules;
    rules.lists.pinned = {appTile("a"), folder, appTile("b")};
    const struct {
        int span;
        QStringList stops;  // id/position
        QHash<QString, int> first;
    } cases[] = {
        {0, {"a/0", "f/0", "b/0"}, {{"a", 0}, {"f", 1}, {"b", 2}}},  // none reported
        {1, {"a/0", "f/0", "b/0"}, {{"a", 0}, {"f", 1}, {"b", 2}}},
        {3, {"a/0", "f/0", "f/1", "f/2", "b/0"}, {{"a", 0}, {"f", 1}, {"b", 4}}},  // the tiles after move on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        rules.slotSpans = c.span ? QHash<QString, int>{{folder.id(), c.span}} : QHash<QString, int>{};
        QStringList stops;
        for (const DockViewRules::NavigationStop& stop : rules.navigationStops())
            stops << QStringLiteral("%1/%2").arg(stop.icon.id() == folder.id() ? QStringLiteral("f") : stop.icon.id()).arg(stop.position);
        EXPECT_EQ(stops, c.stops);
        EXPECT_EQ(rules.navigableIconCount(), c.stops.size());
        QHash<QString, int> first = rules.navigationIndexById();
        first.insert("f", first.take(folder.id()));
        EXPECT_EQ(first, c.first);
    }
}

TEST(DockViewRules, ZonePredicatesInTheTaskbar) {
    DockViewRules rules;
    rules.settings.dockStyle = DockStyle::taskbar;
    rules.settings.appearance.enableMagnification = true;
    rules.settings.showRunningApps = true;
    rules.lists.pinned = {DockIconModel(stack("w", 1)), boundary(DockZoneEdge::leading), appTile("a"),
                          boundary(DockZoneEdge::trailing), anchor()};
    EXPECT_TRUE(rules.hasLeadingWidgetStack());
    EXPECT_TRUE(rules.leadingZoneMagnifies());
    EXPECT_TRUE(rules.trailingZoneMagnifies());  // not empty, even with nothing to show
    EXPECT_FALSE(rules.hasTrailingZoneContent());  // the anchor shows nothing without running tiles
    rules.lists.running = {std::get<DockAppState>(appTile("r").value())};
    EXPECT_TRUE(rules.hasTrailingZoneContent());
    EXPECT_FALSE(rules.hasTrailingWidgets());
    EXPECT_EQ(rules.magnificationRegions(), (DockViewRules::MagnificationRegions{true, true}));
    EXPECT_FALSE(rules.taskbarWithoutMagnifiedZones());
    rules.settings.appearance.enableMagnification = false;
    EXPECT_TRUE(rules.taskbarWithoutMagnifiedZones());
    EXPECT_TRUE(rules.hasLeadingContent());

    rules.settings.dockWidgetMagnificationScope = varomint::DockWidgetMagnificationScope::floatingOnly;
    EXPECT_FALSE(rules.widgetMagnificationApplies());
    rules.settings.dockStyle = DockStyle::floating;
    EXPECT_TRUE(rules.widgetMagnificationApplies());
    EXPECT_FALSE(rules.hasTrailingZoneContent());  // no zones on a floating dock
}

TEST(DockViewRules, TheReflectionChinGrowsWithTheIconSize) {
    DockViewRules rules = tenApps();
    EXPECT_EQ(rules.reflectionExtraLength(), 0);
    rules.settings.reflectiveShelf = true;
    // s = 74: 26 + 4 + 6 − 5.
    EXPECT_EQ(rules.reflectionExtraLength(), 31);
    rules.availableRowLength = 0;  // s = 1: 0 + 2 + 6 − 5
    EXPECT_EQ(rules.reflectionExtraLength(), 3);
}

}  // namespace
}  // namespace dockview_test
