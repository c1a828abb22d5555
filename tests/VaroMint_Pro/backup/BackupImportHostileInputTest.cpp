// Backup files come from anywhere: an import either refuses the file and changes nothing, or
// writes only values that fit their keys; either way, exporting keeps working afterwards.
#include "VaroMint_Pro/settings/SettingsBackupManager.h"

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
    sim.bundles().setMainBundle(platform::Bundle(QStringLiteral("/Applications/VaroMint Pro.app"),
                                                 {{"CFBundleIdentifier", "com.varomintpro.VaroMintPro"}}));
    platform::DefaultsDomain& domain = sim.platform().defaults().standard();
    const ValueMap good{{"dockIconSize", 64.0},
                        {"showRunningApps", false},
                        {"dockPosition", "\"left\""},
                        {"hiddenRunningApps", ValueList{"com.apple.mail"}},
                        {"fileTrayShelfSymbol", "tray"}};
    for (auto it = good.cbegin(); it != good.cend(); ++it) domain.set(it.key(), it.value());
    const QList<QByteArray> corpus{*SettingsBackupManager::exportSettings(), fixture("backup-dict-key-with-nul-abort.bplist"),
                                   fixture("backup-string-with-nul-export-fails.bplist")};

    platform::test::Mutator mutator(corpus);
    int imported = 0;
    for (int i = 0; i < 1500 && !::testing::Test::HasFailure(); ++i) {
        SCOPED_TRACE("mutant " + std::to_string(i));
        const QByteArray input = mutator.next();
        const ValueMap before = domain.persistentDomain();
        platform::codec::ValuesBuiltMeter meter;
        const auto result = SettingsBackupManager::importSettings(input, {});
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

}  // namespace
