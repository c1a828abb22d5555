#include "DockModelTestSupport.h"

#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/StoredForm.h"

#include <limits>

using dockmodel_test::json;
using dockmodel_test::text;
using platform::Value;
using varomint::CodableColor;
using varomint::DockConfiguration;
using varomint::DockItem;
using varomint::DockProfile;

static_assert(varomint::SettingsRecord<DockProfile>);

namespace {

// The three mandatory keys around `extra` members.
std::string withRequired(const char* extra = "") {
    std::string fixture = R"({"id":"P1","name":"Work","configuration":{"pinnedItems":[{"app":{"bundleIdentifier":"com.apple.mail","name":"Mail"}}]})";
    if (*extra) fixture += std::string(",") + extra;
    return fixture + "}";
}

std::optional<DockProfile> read(const std::string& fixture) { return DockProfile::fromJson(json(fixture.c_str())); }

TEST(DockProfileJson, MissingOptionalKeysTakeTheirDefaultsAndAreWrittenBack) {
    const std::optional<DockProfile> profile = read(withRequired());
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->id, "P1");
    EXPECT_EQ(profile->name, "Work");
    EXPECT_EQ(profile->configuration.pinnedItems, QList<DockItem>({dockmodel_test::app("com.apple.mail", "Mail")}));
    EXPECT_EQ(profile->icon, "square.grid.2x2");
    EXPECT_EQ(profile->customIconPath, std::nullopt);
    EXPECT_TRUE(profile->linkedAppBundleIds().isEmpty());
    EXPECT_TRUE(profile->isEnabled);
    EXPECT_EQ(profile->backgroundImagePath, std::nullopt);
    EXPECT_EQ(profile->backgroundImageOpacity, 0.3);
    EXPECT_EQ(profile->backgroundImageScale, 1.0);
    EXPECT_TRUE(profile->highlightedAppGradients.isEmpty());
    EXPECT_TRUE(profile->appCardTints.isEmpty());

    // Every key but the two absent paths, lists and maps also when empty.
    EXPECT_EQ(text(profile->toJson()), text(json(R"({"id":"P1","name":"Work",
        "configuration":{"pinnedItems":[{"app":{"bundleIdentifier":"com.apple.mail","name":"Mail"}}]},
        "icon":"square.grid.2x2","linkedAppBundleIds":[],"isEnabled":true,
        "backgroundImageOpacity":0.3,"backgroundImageScale":1.0,
        "highlightedAppGradients":{},"appCardTints":{}})")));
}

TEST(DockProfileJson, EveryFieldRoundTrips) {
    DockProfile profile("P2", "Travel", DockConfiguration{{DockItem::HandoffAnchor{}, dockmodel_test::leadingBoundary()}});
    profile.icon = "airplane";
    profile.customIconPath = "/Icons/p.png";
    profile.setLinkedAppBundleIds({"com.apple.Maps", "com.apple.Safari"});
    profile.isEnabled = false;
    profile.backgroundImagePath = "/Pictures/sky.jpg";
    profile.backgroundImageOpacity = 0.55;
    profile.backgroundImageScale = 2.25;
    profile.highlightedAppGradients.insert("com.apple.Maps", {{0.1, 0.2, 0.3}, {1, 0.5, 0}});
    profile.appCardTints.insert("Tool", {{0.25, 0.5, 0.75}});

    EXPECT_EQ(text(profile.toJson()), text(json(R"({"id":"P2","name":"Travel",
        "configuration":{"pinnedItems":[{"handoff":true},{"zoneBoundary":"leading"}]},
        "icon":"airplane","customIconPath":"/Icons/p.png",
        "linkedAppBundleIds":["com.apple.Maps","com.apple.Safari"],"isEnabled":false,
        "backgroundImagePath":"/Pictures/sky.jpg","backgroundImageOpacity":0.55,"backgroundImageScale":2.25,
        "highlightedAppGradients":{"com.apple.Maps":[{"red":0.1,"green":0.2,"blue":0.3},{"red":1,"green":0.5,"blue":0}]},
        "appCardTints":{"Tool":[{"red":0.25,"green":0.5,"blue":0.75}]}})")));
    EXPECT_EQ(varomint::StoredForm<DockProfile>::decode(varomint::StoredForm<DockProfile>::encode(profile)), profile);
}

TEST(DockProfileJson, LinkedApplicationsFromTheListOrTheOlderSingleKey) {
    const struct {
        const char* name;
        const char* members;
        QStringList linked;
    } rows[] = {
        {"older single key", R"("linkedAppBundleId":"com.apple.Music")", {"com.apple.Music"}},
        {"list wins over the single key", R"("linkedAppBundleIds":["a"],"linkedAppBundleId":"b")", {"a"}},
        {"an empty list still wins", R"("linkedAppBundleIds":[],"linkedAppBundleId":"b")", {}},
        {"a null list consults the single key", R"("linkedAppBundleIds":null,"linkedAppBundleId":"b")", {"b"}},
        {"an empty single key", R"("linkedAppBundleId":"")", {}},
        {"a single key of another type", R"("linkedAppBundleId":5)", {}},
        {"the list is normalised", R"("linkedAppBundleIds":["a","","b","a"," ","b"])", {"a", "b", " "}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<DockProfile> profile = read(withRequired(row.members));
        ASSERT_TRUE(profile.has_value());
        EXPECT_EQ(profile->linkedAppBundleIds(), row.linked);
        // Written back in the current form only.
        const Value written = profile->toJson();
        EXPECT_FALSE(written.map().contains("linkedAppBundleId"));
        EXPECT_EQ(written["linkedAppBundleIds"], Value(platform::ValueList(row.linked.cbegin(), row.linked.cend())));
    }
}

TEST(DockProfile, CreatingAProfileNormalisesItsLinkedApplications) {
    DockProfile profile("P", "N", DockConfiguration{});
    profile.setLinkedAppBundleIds({"", "com.a", "com.b", "com.a", ""});
    EXPECT_EQ(profile.linkedAppBundleIds(), QStringList({"com.a", "com.b"}));
    EXPECT_EQ(DockProfile::normalizedLinkedAppBundleIds({"x", "x", "", "y"}), QStringList({"x", "y"}));
}

TEST(DockProfileJson, NullFallsBackButAPresentValueIsTakenAsItIs) {
    const auto profile = [](const char* members) {
        std::optional<DockProfile> p = read(withRequired(members));
        EXPECT_TRUE(p.has_value()) << members;
        return p.value_or(DockProfile("", "", {}));
    };
    EXPECT_TRUE(profile(R"("isEnabled":null)").isEnabled);
    EXPECT_FALSE(profile(R"("isEnabled":false)").isEnabled);
    EXPECT_EQ(profile(R"("icon":"")").icon, "");
    EXPECT_EQ(profile(R"("icon":null)").icon, "square.grid.2x2");
    EXPECT_EQ(profile(R"("backgroundImageOpacity":7,"backgroundImageScale":-1)").backgroundImageOpacity, 7);
    EXPECT_EQ(profile(R"("backgroundImageOpacity":7,"backgroundImageScale":-1)").backgroundImageScale, -1);
    EXPECT_EQ(profile(R"("id":"","name":"")").id, "");
    EXPECT_EQ(profile(R"("customIconPath":null,"backgroundImagePath":null)").customIconPath, std::nullopt);
}

TEST(DockProfileJson, AMissingOrMistypedValueFailsTheWholeProfile) {
    const struct {
        const char* name;
        std::string fixture;
    } rows[] = {
        {"no id", R"({"name":"W","configuration":{"pinnedItems":[]}})"},
        {"no name", R"({"id":"P","configuration":{"pinnedItems":[]}})"},
        {"no configuration", R"({"id":"P","name":"W"})"},
        {"null configuration", R"({"id":"P","name":"W","configuration":null})"},
        {"configuration without pinned items", R"({"id":"P","name":"W","configuration":{}})"},
        {"numeric id", R"({"id":1,"name":"W","configuration":{"pinnedItems":[]}})"},
        {"numeric icon", withRequired(R"("icon":3)")},
        {"numeric custom icon path", withRequired(R"("customIconPath":3)")},
        {"array background image path", withRequired(R"("backgroundImagePath":["a"])")},
        {"textual opacity", withRequired(R"("backgroundImageOpacity":"0.5")")},
        {"boolean scale", withRequired(R"("backgroundImageScale":true)")},
        {"numeric enabled flag", withRequired(R"("isEnabled":1)")},
        {"linked list of numbers", withRequired(R"("linkedAppBundleIds":[1])")},
        {"linked list as a string", withRequired(R"("linkedAppBundleIds":"com.a")")},
        {"tint without green", withRequired(R"("appCardTints":{"com.a":[{"red":1,"blue":0}]})")},
        {"gradient without green", withRequired(R"("highlightedAppGradients":{"com.a":[{"red":1,"green":0,"blue":0},{"red":1,"blue":0}]})")},
        {"tints not a list", withRequired(R"("appCardTints":{"com.a":{"red":1,"green":0,"blue":0}})")},
        {"gradients an array", withRequired(R"("highlightedAppGradients":[])")},
        {"not an object", R"(["P"])"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(read(row.fixture).has_value());
    }
}

TEST(DockProfileJson, UnreadableItemsInsideTheConfigurationDoNotFailTheProfile) {
    const std::optional<DockProfile> profile = read(R"({"id":"P","name":"W","configuration":{"pinnedItems":[{"unknown":1},{"handoff":true}]}})");
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->configuration.pinnedItems, QList<DockItem>({DockItem::HandoffAnchor{}}));
}

TEST(DockProfileJson, InAStoredListOnlyTheBrokenProfileIsLost) {
    const Value stored = platform::ValueList{
        Value(QString::fromStdString(withRequired())),
        Value(R"({"id":"P9","name":"Broken"})"),
        Value(R"({"id":"P3","name":"Home","configuration":{"pinnedItems":[]}})"),
    };
    const std::optional<QList<DockProfile>> profiles = varomint::StoredForm<QList<DockProfile>>::decode(stored);
    ASSERT_TRUE(profiles.has_value());
    QStringList ids;
    for (const DockProfile& profile : *profiles) ids.push_back(profile.id);
    EXPECT_EQ(ids, QStringList({"P1", "P3"}));
}

TEST(DockProfile, EqualityCoversEveryFieldAndNaNIsUnequal) {
    DockProfile base("P", "N", DockConfiguration{{dockmodel_test::app("a")}});
    base.appCardTints.insert("a", {{0.1, 0.2, 0.3}});
    DockProfile tinted = base;
    EXPECT_EQ(tinted, base);
    tinted.appCardTints["a"][0].blue = 0.31;
    EXPECT_NE(tinted, base);

    DockProfile linked = base;
    linked.setLinkedAppBundleIds({"com.a"});
    EXPECT_NE(linked, base);

    DockProfile reordered = base;
    reordered.configuration.pinnedItems.push_front(DockItem::HandoffAnchor{});
    EXPECT_NE(reordered, base);

    DockProfile undefined = base;
    undefined.backgroundImageOpacity = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(undefined == undefined);
}

TEST(DockProfileJson, NonFiniteNumbersAreWrittenAsTheirFallbacksSoTheProfileStaysStorable) {
    DockProfile profile("P", "N", DockConfiguration{});
    profile.backgroundImageOpacity = std::numeric_limits<double>::quiet_NaN();
    profile.backgroundImageScale = std::numeric_limits<double>::infinity();
    const Value stored = varomint::StoredForm<DockProfile>::encode(profile);
    ASSERT_TRUE(stored.isString());
    const std::optional<DockProfile> reread = varomint::StoredForm<DockProfile>::decode(stored);
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(reread->backgroundImageOpacity, 0.3);
    EXPECT_EQ(reread->backgroundImageScale, 1.0);
}

TEST(DockProfile, BuiltInDefault) {
    const DockProfile& profile = DockProfile::defaultProfile();
    EXPECT_EQ(&profile, &DockProfile::defaultProfile());
    EXPECT_EQ(profile.id, "default");
    EXPECT_EQ(profile.icon, "house");
    EXPECT_EQ(profile.configuration,
              DockConfiguration::builtInDefault(DockItem::App{"com.apple.finder", "Finder", std::nullopt, std::nullopt}));
    // The whole record as settings store it, which also pins every other field.
    EXPECT_EQ(varomint::StoredForm<DockProfile>::encode(profile),
              Value(QStringLiteral(
                  R"({"appCardTints":{},"backgroundImageOpacity":0.3,"backgroundImageScale":1,)"
                  R"("configuration":{"pinnedItems":[{"widgetStack":{"id":"default-now-playing"}},)"
                  R"({"widgetStack":{"id":"default-weather"}},{"zoneBoundary":"leading"},)"
                  R"({"app":{"bundleIdentifier":"com.apple.finder","name":"Finder"}}]},)"
                  R"("highlightedAppGradients":{},"icon":"house","id":"default","isEnabled":true,)"
                  R"("linkedAppBundleIds":[],"name":"%1"})")
                        .arg(profile.name)));
}

TEST(DockProfile, DefaultNameIsLocalizedWhenTheProfileIsMade) {
    platform::test::SimScope sim;
    EXPECT_EQ(DockProfile::makeDefaultProfile(sim.localizer(), std::nullopt).name, "Default");
    sim.localizer().setTranslation("Default", "Standard", "Default dock profile name");
    sim.localizer().setTranslation("Default", "Voreinstellung", "Some other use");
    const DockProfile made = DockProfile::makeDefaultProfile(sim.localizer(), std::nullopt);
    EXPECT_EQ(made.name, "Standard");
    // A stored copy keeps the name it was saved with.
    sim.localizer().setTranslation("Default", "Défaut", "Default dock profile name");
    EXPECT_EQ(DockProfile::fromJson(made.toJson())->name, "Standard");
}

}  // namespace
