#include "DockModelTestSupport.h"

#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/StoredForm.h"

using dockmodel_test::json;
using varomint::DockConfiguration;
using varomint::DockItem;
using varomint::DockZonePlacement;
using Items = QList<DockItem>;

static_assert(varomint::SettingsRecord<DockConfiguration>);

namespace {

const DockItem A = dockmodel_test::app("a", "A");
const DockItem B = dockmodel_test::app("b", "B");
const DockItem C = dockmodel_test::app("c", "C");
const DockItem D = dockmodel_test::app("d", "D");
const DockItem L = dockmodel_test::leadingBoundary();
const DockItem T = dockmodel_test::trailingBoundary();

TEST(DockConfigurationZones, AnyListSplitsIntoZonesAndJoinsBackInNormalForm) {
    const struct {
        const char* name;
        Items list;
        Items leading, center, trailing;
        Items joined;
    } rows[] = {
        {"no boundaries", {A, B}, {}, {A, B}, {}, {A, B}},
        {"normal form", {A, L, B, T, C}, {A}, {B}, {C}, {A, L, B, T, C}},
        {"trailing boundary before the leading one", {A, T, B, L, C}, {A, B}, {}, {C}, {A, B, L, T, C}},
        {"two leading boundaries", {L, A, L, B}, {}, {A, B}, {}, {A, B}},
        {"boundaries at both ends", {T, A, B, L}, {A, B}, {}, {}, {A, B, L}},
        {"runs of boundaries", {A, L, L, T, T, B}, {A}, {}, {B}, {A, L, T, B}},
        {"only a trailing boundary", {A, T, B}, {}, {A}, {B}, {A, T, B}},
        {"empty", {}, {}, {}, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const DockConfiguration::Zones zones = DockConfiguration::splitIntoZones(row.list);
        EXPECT_EQ(zones.leading, row.leading);
        EXPECT_EQ(zones.center, row.center);
        EXPECT_EQ(zones.trailing, row.trailing);
        const Items joined = DockConfiguration::joinZones(zones.leading, zones.center, zones.trailing);
        EXPECT_EQ(joined, row.joined);
        // The normal form is stable.
        const DockConfiguration::Zones again = DockConfiguration::splitIntoZones(joined);
        EXPECT_EQ(again, zones);
    }
}

TEST(DockConfigurationZones, PlacementOfAnId) {
    const Items list{A, L, B, T, C};
    EXPECT_EQ(DockConfiguration::zonePlacement(list, A.id()), DockZonePlacement::leading);
    EXPECT_EQ(DockConfiguration::zonePlacement(list, B.id()), DockZonePlacement::center);
    EXPECT_EQ(DockConfiguration::zonePlacement(list, C.id()), DockZonePlacement::trailing);
    EXPECT_EQ(DockConfiguration::zonePlacement(list, L.id()), DockZonePlacement::center);
    EXPECT_EQ(DockConfiguration::zonePlacement(list, T.id()), DockZonePlacement::center);
    EXPECT_EQ(DockConfiguration::zonePlacement(list, "app:nowhere"), DockZonePlacement::center);
}

TEST(DockConfigurationZones, MovingAnItemPutsItAtTheZonesInnerEnd) {
    const DockItem firstB = dockmodel_test::app("b", "First B");
    const DockItem secondB = dockmodel_test::app("b", "Second B");
    const struct {
        const char* name;
        Items list;
        DockZonePlacement placement;
        QString id;
        Items expected;
    } rows[] = {
        {"centre to trailing lands ahead of the trailing items", {A, L, B, T, C}, DockZonePlacement::trailing, B.id(),
         {A, L, T, B, C}},
        {"within trailing moves to its start", {A, L, B, T, C, D}, DockZonePlacement::trailing, D.id(),
         {A, L, B, T, D, C}},
        {"within leading moves to its end", {A, B, L, C}, DockZonePlacement::leading, A.id(), {B, A, L, C}},
        {"within centre moves to its end", {A, L, B, C, T, D}, DockZonePlacement::center, B.id(), {A, L, C, B, T, D}},
        {"trailing to leading", {L, B, T, C}, DockZonePlacement::leading, C.id(), {C, L, B}},
        {"into a missing trailing zone adds its boundary", {A, B}, DockZonePlacement::trailing, A.id(), {B, T, A}},
        {"emptied leading zone loses its boundary", {A, L, B}, DockZonePlacement::center, A.id(), {B, A}},
        {"a shared id keeps one copy, the first found", {firstB, L, C, secondB}, DockZonePlacement::trailing, B.id(),
         {C, T, firstB}},
        {"an unknown id changes nothing, not even the form", {L, A, L, B}, DockZonePlacement::trailing, "app:nowhere",
         {L, A, L, B}},
        {"a boundary is in no zone and does not move", {A, L, B}, DockZonePlacement::trailing, L.id(), {A, L, B}},
        {"a second leading boundary is dropped by the rebuild", {A, L, B, L, C}, DockZonePlacement::center, B.id(),
         {A, L, C, B}},
        {"before the first leading boundary is leading, a trailing one ahead or not", {T, A, L, B},
         DockZonePlacement::leading, B.id(), {A, B, L}},
        {"the only trailing item moved out takes the trailing boundary with it", {A, T, B}, DockZonePlacement::center,
         B.id(), {A, B}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DockConfiguration configuration{row.list};
        configuration.moveToZone(row.placement, row.id);
        EXPECT_EQ(configuration.pinnedItems, row.expected);
    }
}

TEST(DockConfigurationZones, TrailingBoundaryIndexEndsTheCentre) {
    EXPECT_EQ(DockConfiguration::trailingBoundaryIndex({A, L, B, T, C, T}), 3);
    EXPECT_EQ(DockConfiguration::trailingBoundaryIndex({A, L, B}), 3);
    EXPECT_EQ(DockConfiguration::trailingBoundaryIndex({}), 0);
}

TEST(DockConfigurationZones, PlacementNamesAreLocalizedAsZones) {
    platform::test::SimScope sim;
    EXPECT_EQ(varomint::displayName(DockZonePlacement::leading), "Leading Edge");
    EXPECT_EQ(varomint::displayName(DockZonePlacement::center), "Center");
    EXPECT_EQ(varomint::displayName(DockZonePlacement::trailing), "Trailing Edge");
    sim.localizer().setTranslation("Center", "Mitte", "Dock item zone");
    EXPECT_EQ(varomint::displayName(DockZonePlacement::center), "Mitte");
    EXPECT_EQ(varomint::rawValue(DockZonePlacement::center), QLatin1StringView("center"));
}

DockItem group(const char* id, Items members, std::optional<QString> icon = std::nullopt) {
    return DockItem::AppGroup{id, "Group", std::move(members), std::move(icon)};
}

TEST(DockConfigurationGroups, RemovingFromAGroup) {
    const DockItem nested = group("N", {A});
    const struct {
        const char* name;
        Items list;
        DockItem member;
        QString groupId;
        bool removed;
        Items expected;
    } rows[] = {
        {"one of two members", {C, group("G", {A, B}, "/g.png")}, A, "appGroup:G", true, {C, group("G", {B}, "/g.png")}},
        {"every copy of the member", {group("G", {A, B, A})}, A, "appGroup:G", true, {group("G", {B})}},
        {"the last member removes the group", {C, group("G", {A}, "/g.png"), D}, A, "appGroup:G", true, {C, D}},
        {"a member of another case", {group("G", {A, L})}, L, "appGroup:G", true, {group("G", {A})}},
        {"nested groups are not entered", {group("G", {nested, B})}, A, "appGroup:G", false, {group("G", {nested, B})}},
        {"no such member", {group("G", {A})}, B, "appGroup:G", false, {group("G", {A})}},
        {"the id names no group", {A, B}, A, A.id(), false, {A, B}},
        {"no such group", {group("G", {A})}, A, "appGroup:H", false, {group("G", {A})}},
        {"only the first group with the id", {group("G", {A}), group("G", {A, B})}, A, "appGroup:G", true,
         {group("G", {A, B})}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Items list = row.list;
        EXPECT_EQ(DockConfiguration::removeFromGroup(list, row.member, row.groupId), row.removed);
        EXPECT_EQ(list, row.expected);
    }
}

TEST(DockConfigurationJson, ItemsThatFailAreLeftOutOfTheListButWrittenBackInPlace) {
    const char* items = R"([
        {"app":{"bundleIdentifier":"a","name":"A"}},
        {"futureKind":{"id":"x"}},
        {"app":{"name":"no bundle identifier"}},
        {"zoneBoundary":"center"},
        "not an object",
        {"zoneBoundary":"leading"},
        {"app":{"bundleIdentifier":"b","name":"B"}}])";
    const std::optional<DockConfiguration> configuration =
        DockConfiguration::fromJson(json((std::string(R"({"unknownKey":1,"pinnedItems":)") + items + "}").c_str()));
    ASSERT_TRUE(configuration.has_value());
    EXPECT_EQ(configuration->pinnedItems, Items({A, L, B}));
    // A newer version's kind and a damaged entry survive the next save unchanged.
    EXPECT_EQ(configuration->toJson()["pinnedItems"], json(items));
    // Edited lists keep them too, at their place as far as the list still reaches.
    DockConfiguration edited = *configuration;
    edited.pinnedItems.removeLast();
    EXPECT_EQ(edited.toJson()["pinnedItems"].list().size(), 6);
}

TEST(DockConfigurationJson, FailsOnlyWithoutAPinnedItemsArray) {
    for (const char* fixture : {R"({})", R"({"pinnedItems":null})", R"({"pinnedItems":{}})", R"({"pinnedItems":"A"})",
                                R"([{"app":{"bundleIdentifier":"a","name":"A"}}])"}) {
        SCOPED_TRACE(fixture);
        EXPECT_FALSE(DockConfiguration::fromJson(json(fixture)).has_value());
    }
    EXPECT_EQ(DockConfiguration::fromJson(json(R"({"pinnedItems":[]})")), DockConfiguration{});
}

TEST(DockConfigurationJson, WritesThePinnedItemsInOrder) {
    const DockConfiguration configuration{{B, L, A, DockItem::RunningAppsAnchor{}}};
    EXPECT_EQ(configuration.toJson(), json(R"({"pinnedItems":[
        {"app":{"bundleIdentifier":"b","name":"B"}},{"zoneBoundary":"leading"},
        {"app":{"bundleIdentifier":"a","name":"A"}},{"runningApps":true}]})"));
    EXPECT_EQ(DockConfiguration::fromJson(configuration.toJson()), configuration);
}

TEST(DockConfiguration, BuiltInDefaultHasTwoLeadingStacksAndTheFileManagerInTheCentre) {
    const DockConfiguration configuration =
        DockConfiguration::builtInDefault(DockItem::App{"com.apple.finder", "Finder", std::nullopt, std::nullopt});
    EXPECT_EQ(configuration.pinnedItems,
              Items({DockItem::WidgetStackReference{"default-now-playing"}, DockItem::WidgetStackReference{"default-weather"},
                     L, DockItem::App{"com.apple.finder", "Finder", std::nullopt, std::nullopt}}));
    const DockConfiguration::Zones zones = DockConfiguration::splitIntoZones(configuration.pinnedItems);
    EXPECT_EQ(zones.leading, Items({DockItem::WidgetStackReference{"default-now-playing"},
                                    DockItem::WidgetStackReference{"default-weather"}}));
    EXPECT_EQ(zones.center, Items({dockmodel_test::app("com.apple.finder", "Finder")}));
    EXPECT_TRUE(zones.trailing.isEmpty());
    // Without a file manager the centre starts empty.
    EXPECT_TRUE(DockConfiguration::splitIntoZones(DockConfiguration::builtInDefault(std::nullopt).pinnedItems).center.isEmpty());
}

}  // namespace

namespace {

using Location = DockConfiguration::AppKeyLocation;

TEST(DockConfigurationApps, KeysAndLocationsLookIntoGroupsOnlyWhereAsked) {
    const Items list{group("g1", {B, group("inner", {C})}), A, group("g2", {A, D})};
    EXPECT_EQ(DockConfiguration::allAppKeys(list), QSet<QString>({"a", "b", "c", "d"}));
    EXPECT_EQ(DockConfiguration::topLevelAppKeys(list), QSet<QString>({"a"}));
    EXPECT_EQ(DockConfiguration::appKeyLocation(list, "a"), Location{Location::Kind::topLevel});
    EXPECT_EQ(DockConfiguration::appKeyLocation(list, "b"), (Location{Location::Kind::group, "g1", "Group"}));
    EXPECT_EQ(DockConfiguration::appKeyLocation(list, "c"), Location{}) << "nested groups are not entered";
    EXPECT_EQ(DockConfiguration::findAppItem(list, "d"), D);
    EXPECT_EQ(DockConfiguration::findAppItem(list, "x"), std::nullopt);
    // An app whose bundle identifier is empty is keyed by its trimmed name.
    const DockItem nameless = DockItem::App{"", " Tool\u200E", std::nullopt, std::nullopt};
    EXPECT_EQ(DockConfiguration::topLevelAppKeys({nameless}), QSet<QString>({"Tool"}));
}

TEST(DockConfigurationApps, RemovingEverywhereDropsEmptiedGroupsAndReportsTheirIcons) {
    Items list{group("g1", {A}, QString("/icons/g1.png")), A, group("g2", {A, B}, QString("/icons/g2.png")), C};
    EXPECT_EQ(DockConfiguration::removeAppEverywhere(list, "a"), QStringList({"/icons/g1.png"}));
    EXPECT_EQ(list, Items({group("g2", {B}, QString("/icons/g2.png")), C}));

    Items tops{A, group("g", {A}), A};
    DockConfiguration::removeTopLevelApps(tops, "a");
    EXPECT_EQ(tops, Items({group("g", {A})}));
}

TEST(DockConfigurationApps, MovingIntoAGroupTakesTheAppFromEverywhereElse) {
    Items list{group("from", {A}, QString("/icons/from.png")), group("to", {B, C})};
    EXPECT_EQ(DockConfiguration::moveAppIntoGroup(list, "a", "appGroup:to", 0), QStringList({"/icons/from.png"}));
    EXPECT_EQ(list, Items({group("to", {A, B, C})}));
    EXPECT_TRUE(DockConfiguration::moveAppIntoGroup(list, "a", "appGroup:to", std::nullopt).isEmpty());
    EXPECT_EQ(list, Items({group("to", {A, B, C})})) << "already a member: no change";

    Items appended{D, group("to", {B})};
    DockConfiguration::moveAppIntoGroup(appended, "d", "appGroup:to", 7);
    EXPECT_EQ(appended, Items({group("to", {B, D})}));
    Items negative{D, group("to", {B})};
    DockConfiguration::moveAppIntoGroup(negative, "d", "appGroup:to", -1);
    EXPECT_EQ(negative, Items({group("to", {B, D})}));
    Items notAGroup{D, B};
    EXPECT_TRUE(DockConfiguration::moveAppIntoGroup(notAGroup, "d", "app:b", 0).isEmpty());
    EXPECT_EQ(notAGroup, Items({D, B}));
}

}  // namespace
