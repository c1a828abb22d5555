// Backup files come from anywhere: an import either refuses the file and changes nothing, or
// writes only values that fit their keys; either way, exporting keeps working afterwards.
#include "VaroMint_Pro/settings/SettingsBackupManager.h"
#include "VaroMint_Pro/settings/SettingsCatalogue.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/codec/Plist.h"
#include "Platform/codec/ValuesBuiltMeter.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/test/Mutator.h"
#include "Platform/test/SimScope.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using varomint::SettingsBackupManager;

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(BackupImportHostileInput, MutatedBackupsAreRefusedOrImportedAndExportStillWorks) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    const varomint::SettingsCatalogue catalogue;
    sim.bundles().setMainBundle(platform::Bundle(QStringLiteral("/Applications/VaroMint Pro.app"),
                                                 {{"CFBundleIdentifier", "com.varomintpro.VaroMintPro"}}));
    platform::DefaultsDomain& domain = sim.platform().defaults().standard();
    const ValueMap good{{"dockIconSize", 64.0},
                        {"showRunningApps", false},
                        {"dockPosition", "\"left\""},
                        {"hiddenRunningApps", ValueList{"com.apple.mail"}},
                        {"fileTrayShelfSymbol", "tray"}};
    for (auto it = good.cbegin(); it != good.cend(); ++it) domain.set(it.key(), it.value());
    QList<QByteArray> corpus{*SettingsBackupManager::exportSettings(), fixture("backup-dict-key-with-nul-abort.bplist"),
                             fixture("backup-string-with-nul-export-fails.bplist")};
    // Many references to one long string: the writer keeps the string once.
    domain.set("hiddenRunningApps", ValueList(64, QString(1000, u'x')));
    corpus.append(*SettingsBackupManager::exportSettings());
    domain.set("hiddenRunningApps", good.value("hiddenRunningApps"));

    platform::test::Mutator mutator(corpus);
    int imported = 0;
    for (int i = 0; i < 1500 && !::testing::Test::HasFailure(); ++i) {
        SCOPED_TRACE("mutant " + std::to_string(i));
        const QByteArray input = mutator.next();
        const ValueMap before = domain.persistentDomain();
        platform::codec::ValuesBuiltMeter meter;
        const auto result = SettingsBackupManager::importSettings(input, catalogue, {});
        EXPECT_LE(meter.count(), std::min<qint64>(1'000'000, 64 * std::max<qint64>(1, input.size())) + 1);
        if (!result) {
            EXPECT_EQ(domain.persistentDomain(), before);
        } else {
            ++imported;
        }
        // What the catalogue knows keeps a value its readers can use.
        EXPECT_TRUE(domain.persistentDomain().value("dockIconSize").toDouble().has_value());
        EXPECT_TRUE(domain.persistentDomain().value("showRunningApps").toBool().has_value());
        ASSERT_TRUE(SettingsBackupManager::exportSettings().has_value());
    }
    EXPECT_GT(imported, 20);
}

TEST(BackupImportHostileInput, ABackupThatExpandsPastItsBytesIsRefusedWhole) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    const varomint::SettingsCatalogue catalogue;
    sim.bundles().setMainBundle(platform::Bundle(QStringLiteral("/Applications/VaroMint Pro.app"),
                                                 {{"CFBundleIdentifier", "com.varomintpro.VaroMintPro"}}));
    platform::DefaultsDomain& domain = sim.platform().defaults().standard();
    // 9 KB referring 2,100 times to one string of 4,000 characters: 16.8 MB of text once read.
    domain.set("hiddenRunningApps", ValueList(2100, QString(4000, u'x')));
    const auto backup = SettingsBackupManager::exportSettings();
    ASSERT_TRUE(backup);
    ASSERT_LT(backup->size(), 10'000);
    domain.set("hiddenRunningApps", ValueList{"com.apple.mail"});
    const ValueMap before = domain.persistentDomain();

    const auto result = SettingsBackupManager::importSettings(*backup, catalogue, {});
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind(), varomint::SettingsBackupError::Kind::propertyList);
    EXPECT_TRUE(result.error().propertyListError().text.contains(QStringLiteral("bytes")));
    EXPECT_EQ(domain.persistentDomain(), before);
    EXPECT_FALSE(SettingsBackupManager::backedUpDefaults(*backup));
}

}  // namespace
