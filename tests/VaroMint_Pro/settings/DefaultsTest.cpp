#include "SettingsTestTypes.h"

#include "Platform/codec/Plist.h"
#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using varomint::Defaults;
using varomint::Key;
using varomint::KeyChange;
using namespace settings_test;

namespace {

const char* const kMintJson = R"({"name":"Mint","opacity":0.5,"order":2})";
const char* const kSlateJson = R"({"name":"Slate","opacity":1,"order":7})";

class DefaultsTest : public ::testing::Test {
protected:
    platform::InMemoryDefaultsDomain domain{"com.varomintpro.VaroMintPro"};
    Defaults defaults{domain};
};

TEST_F(DefaultsTest, FirstUseRegistersTheDefaultWithoutWritingIt) {
    const Key<double> iconSize{"dockIconSize", 64.0};
    const Key<QList<Swatch>> swatches{"dockProfiles", {Swatch{"Mint", 0.5, 2}}};
    EXPECT_FALSE(domain.object("dockIconSize").isValid());
    EXPECT_FALSE(domain.object("dockProfiles").isValid());

    EXPECT_EQ(defaults.get(iconSize), 64.0);
    EXPECT_EQ(defaults.get(swatches).size(), 1);

    EXPECT_EQ(domain.object("dockIconSize"), Value(64.0));
    EXPECT_EQ(domain.object("dockProfiles"), Value(ValueList{kMintJson}));
    EXPECT_EQ(domain.registeredValue("dockIconSize"), Value(64.0));
    EXPECT_TRUE(domain.persistentDomain().isEmpty());
}

TEST_F(DefaultsTest, WritingTheDefaultStillCreatesAPersistentEntry) {
    const Key<bool> showIcon{"showMenuBarIcon", true};
    defaults.set(showIcon, true);
    EXPECT_EQ(domain.persistentDomain(), (ValueMap{{"showMenuBarIcon", true}}));
}

TEST_F(DefaultsTest, ReadReturnsTheStoredValueElseTheDefault) {
    const Key<qint64> count{"launchCount", 3};
    EXPECT_EQ(defaults.get(count), 3);
    defaults.set(count, 12);
    EXPECT_EQ(defaults.get(count), 12);
    EXPECT_EQ(domain.object("launchCount"), Value(12));
    domain.remove("launchCount");
    EXPECT_EQ(defaults.get(count), 3);
}

TEST_F(DefaultsTest, OptionalDateWithEmptyDefaultRegistersNothingAndEmptyRemoves) {
    const Key<std::optional<QDateTime>> lastBackup{"lastAutomaticBackupDate", std::nullopt};
    EXPECT_EQ(defaults.get(lastBackup), std::nullopt);
    EXPECT_FALSE(domain.registeredValue("lastAutomaticBackupDate").isValid());

    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1741941000000, QTimeZone::utc());
    defaults.set(lastBackup, std::optional(when));
    const Value stored = domain.persistentDomain().value("lastAutomaticBackupDate");
    EXPECT_TRUE(stored.isDate());
    EXPECT_EQ(stored, Value(when));
    EXPECT_EQ(defaults.get(lastBackup), when);

    defaults.set(lastBackup, std::nullopt);
    EXPECT_FALSE(domain.persistentDomain().contains("lastAutomaticBackupDate"));
    EXPECT_EQ(defaults.get(lastBackup), std::nullopt);
}

TEST_F(DefaultsTest, BareWordReadsByTheEnumerationsStoredForm) {
    const Key<Edge> dockPosition{"dockPosition", Edge::bottom};
    const Key<Side> nativeDockPosition{"nativeDockPosition", Side::bottom};
    domain.set("dockPosition", "left");
    domain.set("nativeDockPosition", "left");

    EXPECT_EQ(defaults.get(dockPosition), Edge::bottom);
    EXPECT_EQ(defaults.get(nativeDockPosition), Side::left);
    EXPECT_EQ(domain.object("dockPosition"), Value("left"));  // left in place by the read

    defaults.set(dockPosition, Edge::left);
    EXPECT_EQ(domain.object("dockPosition"), Value("\"left\""));
    EXPECT_EQ(defaults.get(dockPosition), Edge::left);
}

TEST_F(DefaultsTest, SetOfThreeMembersReadsBackTheSameMembers) {
    const Key<QSet<QString>> hidden{"hiddenBundleIdentifiers", {}};
    const QSet<QString> members{"com.apple.mail", "com.apple.Safari", "com.apple.Terminal"};
    defaults.set(hidden, members);
    EXPECT_EQ(domain.object("hiddenBundleIdentifiers").list().size(), 3);
    EXPECT_EQ(defaults.get(hidden), members);
}

TEST_F(DefaultsTest, MalformedRecordInAStoredListIsSkippedAndTheEntryKept) {
    const Key<QList<Swatch>> profiles{"dockProfiles", {}};
    const ValueList stored{kMintJson, R"({"name":"Broken","opacity":)", kSlateJson};
    domain.set("dockProfiles", stored);

    EXPECT_EQ(defaults.get(profiles), (QList<Swatch>{{"Mint", 0.5, 2}, {"Slate", 1, 7}}));
    EXPECT_EQ(domain.object("dockProfiles"), Value(stored));
}

TEST_F(DefaultsTest, MapToJsonFormEnumerationStoresQuotedRawValues) {
    const Key<QMap<QString, Edge>> positions{"displayDockPositionMapping", {}};
    defaults.set(positions, {{"37D8832A-2D66-02CA-B9F7-8F30A301B230", Edge::left}, {"5B1A", Edge::right}});
    EXPECT_EQ(domain.object("displayDockPositionMapping"),
              Value(ValueMap{{"37D8832A-2D66-02CA-B9F7-8F30A301B230", "\"left\""}, {"5B1A", "\"right\""}}));
}

TEST_F(DefaultsTest, EntryOfTheWrongKindReadsAsTheDefault) {
    const Key<bool> enabled{"debugModeEnabled", false};
    const Key<Swatch> accent{"customAccent", Swatch{"Default", 1, 0}};
    domain.set("debugModeEnabled", "yes");
    domain.set("customAccent", R"({"name":"Mint"})");
    EXPECT_FALSE(defaults.get(enabled));
    EXPECT_EQ(defaults.get(accent), (Swatch{"Default", 1, 0}));
    EXPECT_EQ(domain.object("debugModeEnabled"), Value("yes"));
}

TEST_F(DefaultsTest, RecordWithoutJsonFormIsNeverStoredAndTheStoredValueStays) {
    const Swatch broken{"Broken", std::numeric_limits<double>::infinity(), 1};
    const Key<Swatch> fallback{"panelSwatch", broken};
    EXPECT_EQ(defaults.get(fallback).name, "Broken");
    EXPECT_FALSE(domain.registeredValue("panelSwatch").isValid());

    const Key<Swatch> accent{"accentSwatch", Swatch{"Default", 1, 0}};
    const Key<QList<Swatch>> swatches{"swatches", {}};
    const Key<std::optional<Swatch>> chosen{"chosenSwatch", std::nullopt};
    ASSERT_TRUE(defaults.set(accent, Swatch{"Mint", 0.5, 2}));
    ASSERT_TRUE(defaults.set(swatches, {Swatch{"Mint", 0.5, 2}}));
    ASSERT_TRUE(defaults.set(chosen, Swatch{"Mint", 0.5, 2}));
    const ValueMap before = domain.persistentDomain();

    const auto plain = defaults.set(accent, broken);
    const auto inList = defaults.set(swatches, {Swatch{"Slate", 1, 7}, broken});
    const auto optional = defaults.set(chosen, broken);
    for (const auto* r : {&plain, &inList, &optional}) {
        ASSERT_FALSE(*r);
        EXPECT_EQ(r->error().code, 4866);
    }
    EXPECT_EQ(domain.persistentDomain(), before);
    EXPECT_EQ(defaults.get(accent), (Swatch{"Mint", 0.5, 2}));

    // An empty optional still removes its entry.
    EXPECT_TRUE(defaults.set(chosen, std::nullopt));
    EXPECT_FALSE(domain.persistentDomain().contains("chosenSwatch"));
}

TEST_F(DefaultsTest, TextTheSettingsFileCannotHoldIsRefusedSoLaterSavesStillWork) {
    const Key<QString> name{"profileName", QString()};
    const Key<QStringList> names{"profileNames", {}};
    ASSERT_TRUE(defaults.set(name, QStringLiteral("Work")));
    const QString withNul = QStringLiteral("Wo") + QChar(0) + QStringLiteral("rk");
    const QString halfSurrogate = QStringLiteral("Work") + QChar(0xD800);
    for (const QString& bad : {withNul, halfSurrogate}) {
        const auto single = defaults.set(name, bad);
        const auto inList = defaults.set(names, {QStringLiteral("Home"), bad});
        EXPECT_FALSE(single);
        EXPECT_FALSE(inList);
    }
    EXPECT_EQ(defaults.get(name), "Work");
    EXPECT_TRUE(defaults.get(names).isEmpty());
    EXPECT_TRUE(platform::plist::writeBinary(Value(domain.persistentDomain())));
}

TEST_F(DefaultsTest, RegistrationHappensInEveryDomainTheKeyIsUsedIn) {
    const Key<double> speed{"globalAnimationSpeed", 1.0};
    platform::InMemoryDefaultsDomain other{"other"};
    Defaults otherDefaults{other};

    defaults.get(speed);
    otherDefaults.get(speed);
    defaults.get(speed);
    EXPECT_EQ(domain.registeredValue("globalAnimationSpeed"), Value(1.0));
    EXPECT_EQ(other.registeredValue("globalAnimationSpeed"), Value(1.0));

    // A new store over a new domain is a new place to register in, wherever it is allocated.
    for (int round = 0; round < 3; ++round) {
        auto fresh = std::make_unique<platform::InMemoryDefaultsDomain>("fresh");
        Defaults freshDefaults{*fresh};
        freshDefaults.get(speed);
        EXPECT_EQ(fresh->registeredValue("globalAnimationSpeed"), Value(1.0)) << round;
    }
}

TEST(SettingsKey, KeysAreEqualWhenNameAndSuiteAre) {
    const Key<bool> flag{"dockIconSize", false};
    const Key<double> size{"dockIconSize", 64.0};
    const Key<double> elsewhere{"dockIconSize", 64.0, "com.apple.dock"};
    const Key<double> renamed{"dockIconSpacing", 64.0};
    const varomint::AnySettingsKey& a = flag;
    EXPECT_TRUE(a == size);
    EXPECT_EQ(qHash(a), qHash(size));
    EXPECT_EQ(std::hash<varomint::AnySettingsKey>{}(a), std::hash<varomint::AnySettingsKey>{}(size));
    EXPECT_FALSE(a == elsewhere);
    EXPECT_FALSE(a == renamed);
}

TEST_F(DefaultsTest, ObservationReportsEveryWriteUntilReleased) {
    const Key<Side> side{"nativeDockPosition", Side::bottom};
    std::vector<KeyChange<Side>> seen;
    platform::Subscription observation = defaults.observe(
        side, {.initial = true}, [&](const KeyChange<Side>& change) { seen.push_back(change); });

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].initial);
    EXPECT_EQ(seen[0].newValue, Side::bottom);

    defaults.set(side, Side::left);
    defaults.set(side, Side::left);        // equal values notify too
    domain.set("nativeDockPosition", "right");  // so does a write by other code
    domain.remove("nativeDockPosition");
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[1].oldValue, Side::bottom);
    EXPECT_EQ(seen[1].newValue, Side::left);
    EXPECT_FALSE(seen[1].initial);
    EXPECT_EQ(seen[2].oldValue, Side::left);
    EXPECT_EQ(seen[3].newValue, Side::right);
    EXPECT_EQ(seen[4].newValue, Side::bottom);  // removed: the default

    observation = {};
    defaults.set(side, Side::right);
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(DefaultsTest, ObservationWithoutInitialWaitsForAWrite) {
    const Key<bool> enabled{"debugModeEnabled", false};
    int calls = 0;
    const platform::Subscription observation = defaults.observe(
        enabled, {}, [&](const KeyChange<bool>& change) { calls += change.newValue ? 1 : 100; });
    EXPECT_EQ(calls, 0);
    defaults.set(enabled, true);
    EXPECT_EQ(calls, 1);
}

}  // namespace
