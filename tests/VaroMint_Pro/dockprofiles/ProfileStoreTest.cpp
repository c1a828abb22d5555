#include "ProfileStoreTestSupport.h"

#include "Platform/codec/Plist.h"
#include "VaroMint_Pro/dock/appsense/AppSenseController.h"
#include "VaroMint_Pro/settings/SettingsBackupManager.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"


using namespace profiles_test;
using platform::Value;
using platform::ValueList;
using varomint::DirectProfileShortcutTarget;
using varomint::SettingsKeys::activeProfileId;
using varomint::SettingsKeys::displayProfileMapping;

namespace {

class ProfileStoreTest : public ProfileStoreFixture {};

TEST_F(ProfileStoreTest, WithNothingStoredTheDefaultProfileIsActiveAndItsTintIsSavedAtStart) {
    const auto manager = makeManager();
    ASSERT_EQ(manager->profiles().size(), 1);
    EXPECT_EQ(manager->profiles().front().id, "default");
    EXPECT_EQ(manager->activeProfile().id, "default");
    // The start-up tint refresh computes Finder's tint and writes the list back.
    const QList<DockProfile> stored = storedProfiles();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.front().appCardTints.keys(), QStringList({"com.apple.finder"}));
}

struct ActiveCase {
    const char* name;
    QList<DockProfile> profiles;
    const char* activeId;
    const char* expected;
};

TEST_F(ProfileStoreTest, TheActiveProfileFallsBackToDefaultThenToTheFirstEnabledThenToTheBuiltIn) {
    const ActiveCase cases[] = {
        {"active enabled", {profile("default", "D"), profile("w", "Work")}, "w", "w"},
        {"active disabled", {profile("default", "D"), profile("w", "Work", {}, false)}, "w", "default"},
        {"default disabled too", {profile("default", "D", {}, false), profile("w", "Work", {}, false), profile("h", "Home")}, "w", "h"},
        {"active missing", {profile("h", "Home"), profile("default", "D")}, "gone", "default"},
        {"none enabled", {profile("w", "Work", {}, false)}, "w", "default"},
    };
    for (const ActiveCase& c : cases) {
        storeProfiles(c.profiles);
        defaults().set(activeProfileId(), c.activeId);
        const auto manager = makeManager();
        EXPECT_EQ(manager->activeProfile().id, c.expected) << c.name;
    }
    // With no enabled profile the built-in default answers, though it is not in the list.
    const auto manager = makeManager();
    EXPECT_EQ(manager->profiles().size(), 1);
    EXPECT_EQ(manager->activeProfile(), DockProfile::defaultProfile());
}

TEST_F(ProfileStoreTest, ADisplayShowsItsMappedProfileOnlyWhileThatOneIsThereAndEnabled) {
    storeProfiles({profile("default", "D"), profile("w", "Work"), profile("off", "Off", {}, false)});
    const auto manager = makeManager();
    const QMap<QString, QString> mapping{{"D1", "w"}, {"D2", "off"}, {"D3", "deleted"}};
    EXPECT_EQ(manager->profileForDisplay("D1", mapping).id, "w");
    EXPECT_EQ(manager->profileForDisplay("D2", mapping).id, "default");
    EXPECT_EQ(manager->profileForDisplay("D3", mapping).id, "default");
    EXPECT_EQ(manager->profileForDisplay("D4", mapping).id, "default");
}

TEST_F(ProfileStoreTest, SwitchingWritesTheDisplaysItTargetsAndOnlyAllDisplaysMovesTheActiveProfile) {
    storeProfiles({profile("default", "D"), profile("w", "Work"), profile("off", "Off", {}, false)});
    defaults().set(displayProfileMapping(), QMap<QString, QString>{{"Detached", "default"}});
    const auto manager = makeManager();

    EXPECT_FALSE(manager->switchToProfile("off", DirectProfileShortcutTarget::allDisplays));
    EXPECT_FALSE(manager->switchToProfile("missing", DirectProfileShortcutTarget::screenUnderMouse));
    EXPECT_EQ(defaults().get(displayProfileMapping()), (QMap<QString, QString>{{"Detached", "default"}}));

    EXPECT_TRUE(manager->switchToProfile("w", DirectProfileShortcutTarget::screenUnderMouse));
    EXPECT_EQ(defaults().get(displayProfileMapping()), (QMap<QString, QString>{{"Detached", "default"}, {"D2", "w"}}));
    EXPECT_EQ(manager->activeProfileId(), "default");

    EXPECT_TRUE(manager->switchToProfile("w", DirectProfileShortcutTarget::allDisplays));
    EXPECT_EQ(defaults().get(displayProfileMapping()),
              (QMap<QString, QString>{{"Detached", "default"}, {"D1", "w"}, {"D2", "w"}}));
    EXPECT_EQ(manager->activeProfileId(), "w");
    EXPECT_EQ(defaults().get(activeProfileId()), "w");

    // A disabled profile can still be made active; the rule then skips it.
    manager->setActiveProfile("off");
    EXPECT_EQ(manager->activeProfileId(), "off");
    EXPECT_EQ(manager->activeProfile().id, "default");
    manager->setActiveProfile("missing");
    EXPECT_EQ(manager->activeProfileId(), "off");
}

TEST_F(ProfileStoreTest, EntriesThisVersionCannotReadAreWrittenBackUnchanged) {
    storeProfiles({profile("default", "D", {app("com.apple.finder")})});
    ValueList stored = storedList();
    // A damaged profile, and a readable one holding an item kind from a newer version.
    const Value damaged = QStringLiteral(R"({"id":"broken","name":7})");
    const Value newer = varomint::jsonText::encode(*platform::json::parse(
        R"({"id":"n","name":"Newer","configuration":{"pinnedItems":[{"app":{"bundleIdentifier":"com.a","name":"A"}},{"stage":{"id":"s1"}}]}})")).value();
    stored.insert(1, damaged);
    stored.push_back(newer);
    storeRaw(stored);

    const auto manager = makeManager();
    ASSERT_EQ(manager->profiles().size(), 2);
    EXPECT_EQ(ids(manager->profiles()[1].configuration.pinnedItems), QStringList({"app:com.a"}));
    manager->profileEdits().renameProfile("n", "Renamed");

    const ValueList after = storedList();
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after[1], damaged) << "the unreadable profile keeps its place and text";
    const auto renamed = varomint::jsonText::decode(after[2]);
    ASSERT_TRUE(renamed.has_value());
    EXPECT_EQ((*renamed)["name"].toString(), "Renamed");
    const ValueList items = (*renamed)["configuration"]["pinnedItems"].list();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1], *platform::json::parse(R"({"stage":{"id":"s1"}})"));
}

// The copy set aside reads back as exactly what was stored, also text XML cannot hold.
TEST_F(ProfileStoreTest, AStoredListThatCannotBeReadIsCopiedAsideBeforeItIsReplaced) {
    QFile fixture(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/plist-string-with-control-character-u001f.bplist"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const platform::Result<Value> withControlCharacter = platform::plist::parse(fixture.readAll());
    ASSERT_TRUE(withControlCharacter);
    const Value stored[] = {Value(QStringLiteral("not a list")), *withControlCharacter, Value(QStringLiteral("a\rb"))};
    for (const Value& value : stored) {
        SCOPED_TRACE(value.debugText().toStdString());
        storeRaw(value);
        const auto manager = makeManager();
        ASSERT_TRUE(manager->recoveredListPath().has_value()) << "the start-up tint save copied it first";
        QFile copy(*manager->recoveredListPath());
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(platform::plist::parse(copy.readAll()).value_or(Value()), value);
        EXPECT_EQ(storedProfiles().size(), 1);
        sim.exec().advance(std::chrono::seconds(1));  // the next copy's name is another second's
    }
}

TEST_F(ProfileStoreTest, AnEqualListIsStoredSilentlyAndEveryEditNotifies) {
    storeProfiles({profile("default", "D")});
    const auto manager = makeManager();
    int changed = 0;
    QObject::connect(manager.get(), &DockProfileManager::profilesChanged, [&changed] { ++changed; });
    manager->setProfiles(manager->profiles());
    EXPECT_EQ(changed, 0);
    manager->itemEdits().moveItem("default", 0, 1);  // a move that changes nothing still passes the edit step
    EXPECT_GE(changed, 1);
}

TEST_F(ProfileStoreTest, ASettingsImportReloadsProfilesAndActiveId) {
    const auto manager = makeManager();
    storeProfiles({profile("default", "D"), profile("w", "Work")});
    defaults().set(activeProfileId(), QStringLiteral("w"));
    const varomint::SettingsImportHooks hooks = manager->importHooks();
    hooks.reloadProfiles();
    EXPECT_EQ(hooks.profileCount(), 2);
    EXPECT_EQ(manager->activeProfile().id, "w");
}

TEST(AppSenseReturnTarget, TakesTheReturnProfileThenThePreviousOneThenTheFirstEnabled) {
    const QList<DockProfile> profiles{profile("a", "A", {}, false), profile("b", "B"), profile("c", "C")};
    using varomint::AppSenseController;
    EXPECT_EQ(AppSenseController::validProfileID(QStringLiteral("c"), QStringLiteral("b"), profiles), "c");
    EXPECT_EQ(AppSenseController::validProfileID(QStringLiteral("a"), QStringLiteral("c"), profiles), "c");
    EXPECT_EQ(AppSenseController::validProfileID(std::nullopt, QStringLiteral("a"), profiles), "b");
    EXPECT_EQ(AppSenseController::validProfileID(std::nullopt, std::nullopt, {profile("a", "A", {}, false)}), std::nullopt);
}

}  // namespace
