#include "VaroMint_Pro/settings/SettingsBackupManager.h"
#include "VaroMint_Pro/settings/SettingsCatalogue.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/codec/Plist.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/Clock.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using varomint::SettingsBackupError;
using varomint::SettingsBackupManager;
using varomint::SettingsImportHooks;

namespace {

class SettingsBackupManagerTest : public ::testing::Test {
protected:
    SettingsBackupManagerTest() : sim(platform::sim::Scenario{}) { setMainBundle(mainInfo()); }

    static ValueMap mainInfo() {
        return {{"CFBundleIdentifier", "com.varomintpro.VaroMintPro"}, {"CFBundleShortVersionString", "2.4.1"}};
    }
    void setMainBundle(ValueMap info) {
        sim.bundles().setMainBundle(platform::Bundle(QStringLiteral("/Applications/VaroMint Pro.app"), std::move(info)));
    }

    platform::DefaultsDomain& domain() { return sim.platform().defaults().standard(); }

    ValueMap exportedRoot() {
        const auto bytes = SettingsBackupManager::exportSettings();
        EXPECT_TRUE(bytes.has_value());
        if (!bytes) return {};
        const auto root = platform::plist::parse(*bytes);
        EXPECT_TRUE(root.has_value());
        return root ? root->map() : ValueMap();
    }

    static QByteArray backupFile(const ValueMap& root) {
        const auto bytes = platform::plist::writeBinary(root);
        EXPECT_TRUE(bytes.has_value());
        return bytes.value_or(QByteArray());
    }

    // Hooks that record the order they run in and answer `profiles` as the profile count.
    SettingsImportHooks recordingHooks(qint64 profiles = 3) {
        return {.resetAppSenseSession = [this] { calls << QStringLiteral("resetSession"); },
                .reloadProfiles = [this] { calls << QStringLiteral("reloadProfiles"); },
                .refreshCustomIconVersion = [this] { calls << QStringLiteral("refreshCustomIconVersion"); },
                .profileCount = [this, profiles] {
                    calls << QStringLiteral("profileCount");
                    return profiles;
                }};
    }

    platform::test::SimScope sim;
    const varomint::SettingsCatalogue catalogue;
    QStringList calls;
};

TEST_F(SettingsBackupManagerTest, ExportWritesABinaryFileOfThePersistentDomainLessExcludedKeys) {
    domain().registerDefaults({{"enableMagnification", true}});
    domain().set("dockIconSize", 64.0);
    domain().set("dockPosition", "\"left\"");
    domain().set("hiddenRunningApps", ValueList{"com.apple.mail"});
    domain().set("NSWindowTabbingEnabled", false);  // the word without the blank is a setting
    domain().set("hasCompletedOnboarding", true);
    domain().set("stashedWindowIDs", ValueList{812, 902});
    domain().set("NSWindow Frame Settings", "10 10 800 600");
    domain().set("SULastCheckTime", QDateTime::currentDateTimeUtc());

    const auto bytes = SettingsBackupManager::exportSettings();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->startsWith("bplist00"));

    const ValueMap root = exportedRoot();
    EXPECT_EQ(root.value("formatVersion"), Value(1));
    EXPECT_EQ(root.value("appVersion"), Value("2.4.1"));
    const ValueMap expected{{"dockIconSize", 64.0},
                            {"dockPosition", "\"left\""},
                            {"hiddenRunningApps", ValueList{"com.apple.mail"}},
                            {"NSWindowTabbingEnabled", false}};
    EXPECT_EQ(root.value("defaults"), Value(expected));

    QStringList dateKeys;
    for (auto it = root.cbegin(); it != root.cend(); ++it)
        if (it.key().startsWith(QLatin1String("exported")) && it.value().isDate()) dateKeys << it.key();
    ASSERT_EQ(dateKeys.size(), 1);
    EXPECT_EQ(root.value(dateKeys.front()).toDate(), sim.platform().clock().now());
    EXPECT_EQ(root.size(), 4);
}

TEST_F(SettingsBackupManagerTest, AppVersionIsUnknownWhenMissingOrNotText) {
    const struct {
        const char* name;
        Value version;
    } cases[] = {{"missing", Value()}, {"a number", Value(3)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ValueMap info{{"CFBundleIdentifier", "com.varomintpro.VaroMintPro"}};
        if (c.version.isValid()) info.insert("CFBundleShortVersionString", c.version);
        setMainBundle(info);
        EXPECT_EQ(exportedRoot().value("appVersion"), Value("Unknown"));
    }
}

TEST_F(SettingsBackupManagerTest, ExportWithoutABundleIdentifierFails) {
    setMainBundle({{"CFBundleShortVersionString", "2.4.1"}});
    const auto bytes = SettingsBackupManager::exportSettings();
    ASSERT_FALSE(bytes.has_value());
    EXPECT_EQ(bytes.error(), SettingsBackupError::missingBundleIdentifier());
    EXPECT_EQ(bytes.error().localizedDescription(), QStringLiteral("Could not determine the app's preferences domain."));
}

TEST_F(SettingsBackupManagerTest, ExcludedKeysAndPrefixesAreTheOnlyKeysNotBackedUp) {
    const char* excluded[] = {
        "hasCompletedOnboarding", "settingsWindowVisible", "seenNewSettingIDs", "knownSettingsSearchIDs",
        "menuBarCommandUsage", "nativeDockDisabled", "nativeDockPosition", "restoreNativeDockOnQuit",
        "nativeDockWasAutohidden", "nativeDockRememberedPreferences", "installedMarketplaceWidgetHashes", "marketplaceWidgetGeneration",
        "marketplaceWidgetIdsWithUpdates", "marketplaceBaseURL", "syncedLyricsBaseURL", "weatherServiceBaseURL", "weatherOpenMeteoBaseURL", "debugModeEnabled", "lastAutomaticBackupDate", "stashedWindowIDs",
        "SULastCheckTime", "SUSkippedVersion", "SUHasLaunchedBefore", "SUSendProfileInfo",
        "NSWindow Frame SettingsWindow", "NSToolbar Configuration Main", "NSSplitView Subview Frames Sidebar",
        "NSStatusItem Preferred Position Item-0"};
    for (const char* key : excluded) EXPECT_FALSE(SettingsBackupManager::isBackedUpKey(key)) << key;
    EXPECT_EQ(SettingsBackupManager::excludedKeys().size(), 25);

    const char* kept[] = {"dockIconSize", "NSWindowFrame", "NSToolbarConfiguration", "NSSplitViewFrames",
                          "NSStatusItemVisible", "automaticBackupsEnabled", "dockProfiles", "activeProfileId"};
    for (const char* key : kept) EXPECT_TRUE(SettingsBackupManager::isBackedUpKey(key)) << key;
}

TEST_F(SettingsBackupManagerTest, ExportThenImportThroughAFileRestoresTheSavedSettingsOnly) {
    domain().set("dockIconSize", 64.0);
    domain().set("enableMagnification", false);
    domain().set("dockProfiles", ValueList{"{\"id\":\"default\",\"name\":\"Default\"}"});
    domain().set("activeProfileId", "default");
    const auto bytes = SettingsBackupManager::exportSettings();
    ASSERT_TRUE(bytes.has_value());

    const QString path = sim.sandbox() + QStringLiteral("/VaroMintPro-Backup.varomintbackup");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(*bytes), bytes->size());
    }

    domain().set("dockIconSize", 32.0);
    domain().remove("enableMagnification");
    domain().set("activeProfileId", "work");
    domain().set("showWidgets", false);  // not in the file: keeps its new value

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto result = SettingsBackupManager::importSettings(file.readAll(), catalogue, recordingHooks(3));
    ASSERT_TRUE(result.has_value());

    EXPECT_EQ(domain().object("dockIconSize"), Value(64.0));
    EXPECT_EQ(domain().object("enableMagnification"), Value(false));
    EXPECT_EQ(domain().object("activeProfileId"), Value("default"));
    EXPECT_EQ(domain().object("showWidgets"), Value(false));
    EXPECT_EQ(*result, (SettingsBackupManager::ImportResult{
                           .keyCount = 4, .profileCount = 3, .versionMismatch = false, .exportedAppVersion = "2.4.1"}));
    EXPECT_EQ(calls, (QStringList{"resetSession", "reloadProfiles", "refreshCustomIconVersion", "profileCount"}));
}

TEST_F(SettingsBackupManagerTest, ImportSkipsExcludedKeysAndPrefixes) {
    domain().set("hasCompletedOnboarding", false);
    domain().set("debugModeEnabled", false);
    const QByteArray file = backupFile({{"formatVersion", 1},
                                        {"defaults", ValueMap{{"hasCompletedOnboarding", true},
                                                              {"debugModeEnabled", true},
                                                              {"stashedWindowIDs", ValueList{812}},
                                                              {"NSWindow Frame Main", "0 0 10 10"},
                                                              {"NSStatusItemVisible", true},
                                                              {"dockIconSize", 30.0}}}});

    const auto result = SettingsBackupManager::importSettings(file, catalogue, recordingHooks());
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->keyCount, 2);
    EXPECT_EQ(domain().persistentDomain(), (ValueMap{{"hasCompletedOnboarding", false},
                                                     {"debugModeEnabled", false},
                                                     {"NSStatusItemVisible", true},
                                                     {"dockIconSize", 30.0}}));
}

TEST_F(SettingsBackupManagerTest, ImportSkipsAndCountsValuesThatDoNotFitTheirKeyAndKeepsUnknownKeys) {
    domain().set("dockIconSize", 72.0);
    domain().set("showRunningApps", false);
    domain().set("dockPosition", "\"left\"");
    domain().set("hiddenRunningApps", ValueList{"com.apple.mail"});
    const QByteArray file = backupFile(
        {{"formatVersion", 1},
         {"defaults", ValueMap{{"dockIconSize", "large"},             // a number key given text
                               {"showRunningApps", ValueList{true}},  // a switch given a list
                               {"dockPosition", 3},                   // JSON text given a number
                               {"hiddenRunningApps", "com.apple.mail"},
                               {"enableMagnification", true},         // fits
                               {"dockScreenMargin", 1},               // an integer for a real: fits
                               {"someFutureSetting", ValueMap{{"x", 1}}}}}});
    const auto result = SettingsBackupManager::importSettings(file, catalogue, recordingHooks());
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->mismatchedKeyCount, 4);
    EXPECT_EQ(result->keyCount, 3);
    EXPECT_EQ(domain().persistentDomain(), (ValueMap{{"dockIconSize", 72.0},
                                                     {"showRunningApps", false},
                                                     {"dockPosition", "\"left\""},
                                                     {"hiddenRunningApps", ValueList{"com.apple.mail"}},
                                                     {"enableMagnification", true},
                                                     {"dockScreenMargin", 1},
                                                     {"someFutureSetting", ValueMap{{"x", 1}}}}));
}

TEST_F(SettingsBackupManagerTest, BackupsHoldingTextNoPropertyListCanHoldAreRefusedAndExportsKeepWorking) {
    domain().set("dockIconSize", 48.0);
    const ValueMap before = domain().persistentDomain();
    for (const char* name : {"backup-dict-key-with-nul-abort.bplist", "backup-string-with-nul-export-fails.bplist"}) {
        SCOPED_TRACE(name);
        QFile fixture(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/") + QLatin1String(name));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        const auto result = SettingsBackupManager::importSettings(fixture.readAll(), catalogue, recordingHooks());
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().kind(), SettingsBackupError::Kind::propertyList);
        EXPECT_EQ(domain().persistentDomain(), before);
        EXPECT_TRUE(SettingsBackupManager::exportSettings().has_value());
    }
}

TEST_F(SettingsBackupManagerTest, ADomainOfExcludedKeysOnlyExportsNoSettings) {
    domain().set("hasCompletedOnboarding", true);
    domain().set("NSSplitView Subview Frames Sidebar", "x");
    const auto bytes = SettingsBackupManager::exportSettings();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(exportedRoot().value("defaults"), Value(ValueMap()));

    const auto result = SettingsBackupManager::importSettings(*bytes, catalogue, {});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->keyCount, 0);
    EXPECT_EQ(result->profileCount, 0);
}

TEST_F(SettingsBackupManagerTest, VersionFactsComeFromTheFile) {
    const struct {
        const char* name;
        Value formatVersion;
        Value appVersion;
        bool mismatch;
        std::optional<QString> exportedVersion;
    } cases[] = {
        {"version 1", Value(1), Value("2.0"), false, QStringLiteral("2.0")},
        {"version 2", Value(2), Value("2.0"), true, QStringLiteral("2.0")},
        {"no version", Value(), Value("2.0"), true, QStringLiteral("2.0")},
        {"version as text", Value("1"), Value("2.0"), true, QStringLiteral("2.0")},
        {"version as real", Value(1.0), Value("2.0"), true, QStringLiteral("2.0")},
        {"app version a number", Value(1), Value(3), false, std::nullopt},
        {"no app version", Value(1), Value(), false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ValueMap root{{"defaults", ValueMap{{"dockIconSize", 40.0}}}};
        if (c.formatVersion.isValid()) root.insert("formatVersion", c.formatVersion);
        if (c.appVersion.isValid()) root.insert("appVersion", c.appVersion);
        const auto result = SettingsBackupManager::importSettings(backupFile(root), catalogue, {});
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->versionMismatch, c.mismatch);
        EXPECT_EQ(result->exportedAppVersion, c.exportedVersion);
        EXPECT_EQ(result->keyCount, 1);
    }
}

TEST_F(SettingsBackupManagerTest, MalformedFilesAreRejectedAndWriteNothing) {
    domain().set("dockIconSize", 48.0);
    const ValueMap before = domain().persistentDomain();
    const struct {
        const char* name;
        QByteArray bytes;
        SettingsBackupError::Kind kind;
    } cases[] = {
        {"not a property list", "hello, this is no backup", SettingsBackupError::Kind::propertyList},
        {"root is a list", platform::plist::writeBinary(ValueList{1}).value(), SettingsBackupError::Kind::malformedFile},
        {"no defaults", backupFile({{"formatVersion", 1}, {"appVersion", "2.0"}}), SettingsBackupError::Kind::malformedFile},
        {"defaults is a list", backupFile({{"formatVersion", 1}, {"defaults", ValueList{"dockIconSize", 12.0}}}),
         SettingsBackupError::Kind::malformedFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = SettingsBackupManager::importSettings(c.bytes, catalogue, recordingHooks());
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().kind(), c.kind);
        EXPECT_FALSE(result.error().localizedDescription().isEmpty());
    }
    EXPECT_EQ(domain().persistentDomain(), before);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(SettingsBackupManagerTest, MalformedFileDescriptionIsLocalizedWithItsComment) {
    EXPECT_EQ(SettingsBackupError::malformedFile().localizedDescription(),
              QStringLiteral("The selected file is not a valid VaroMint Pro backup."));
    sim.localizer().setTranslation("The selected file is not a valid VaroMint Pro backup.",
                                   "Die Datei ist kein gültiges Backup.", "Backup import error: malformed file");
    EXPECT_EQ(SettingsBackupError::malformedFile().localizedDescription(), QStringLiteral("Die Datei ist kein gültiges Backup."));
}

}  // namespace
