#include "SettingsWindowProgramFixture.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/files/FileSystem.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/ui/QtModalUI.h"
#include "VaroMint_Pro/settingspages/about/BackupSection.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include <QPointer>

namespace K = varomint::SettingsKeys;

// The whole program with its settings window open on the about page's backup section.
class BackupProgramTest : public SettingsWindowProgramFixture {
protected:
    BackupProgramTest() {
        sim.bundles().setMainBundle(platform::Bundle(
            QStringLiteral("/Applications/VaroMint Pro.app"),
            {{"CFBundleIdentifier", "com.varomintpro.VaroMintPro"}, {"CFBundleShortVersionString", "2.4.1"}}));
        start();
    }

    static constexpr int kAboutTab = 9;

    // The section on the About tab, as the window shows it.
    varomint::BackupSection* section() {
        QWidget* page = openTab(kAboutTab);
        return page ? page->findChild<varomint::BackupSection*>() : nullptr;
    }

    QString file(const char* name) const { return sim.sandbox() + QLatin1Char('/') + QString::fromUtf8(name); }
    QStringList alertTexts() {
        QStringList out;
        for (const auto& e : sim.journal().entries(QStringLiteral("modal.alert")))
            out << e.fields.value("message").toString().value_or(QString()) + QStringLiteral(": ") +
                       e.fields.value("informative").toString().value_or(QString());
        return out;
    }
    QStringList profileNames() {
        QStringList out;
        for (const varomint::DockProfile& p : get(K::dockProfiles())) out << p.name;
        return out;
    }
    void importThroughSection(const QString& path) {
        varomint::BackupSection* backup = section();
        ASSERT_NE(backup, nullptr);
        sim.modal().answer(1000);
        sim.modal().answerOpenPanel({path});
        sim.modal().answer(1000);
        backup->importAllSettings();
        settle();
        sim.processQtEvents();
    }
    // A new home: nothing but the finished onboarding, and the program started on it.
    void startOnAFreshHome() {
        quit();
        sim.platform().defaults().standard().setPersistentDomain({{K::hasCompletedOnboarding().name(), true}});
        start();
    }
};

// The file filters the desktop's file dialog shows for the types a panel of `entry` allowed.
QStringList panelFilters(const platform::sim::Journal& journal, const QString& entry) {
    const auto panels = journal.entries(entry);
    if (panels.isEmpty()) return {};
    QStringList types;
    for (const platform::Value& type : panels.last().fields.value(QStringLiteral("allowedContentTypes")).list())
        types.append(type.toString().value_or(QString()));
    return platform::QtModalUI::nameFilters(types);
}

// Both panels of the section show backup files only: the save panel suggests the extension and
// the open panel lists no other files.
TEST_F(BackupProgramTest, TheBackupPanelsShowBackupFilesOnly) {
    varomint::BackupSection* backup = section();
    ASSERT_NE(backup, nullptr);
    sim.journal().clear();
    sim.modal().answerSavePanel(file("Home"));
    sim.modal().answer(1000);
    backup->exportAllSettings();
    importThroughSection(file("Home.varomintbackup"));
    for (const char* entry : {"modal.savePanel", "modal.openPanel"}) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(panelFilters(sim.journal(), QString::fromLatin1(entry)),
                  QStringList{QStringLiteral("varomintbackup files (*.varomintbackup)")});
    }
}

TEST_F(BackupProgramTest, ABackupMadeAndRestoredOnAFreshHomeReproducesTheSettings) {
    set(K::dockIconSize(), 61.0);
    set(K::automaticBackupsEnabled(), false);
    withProfiles([](varomint::DockProfileManager& profiles) { profiles.profileEdits().createProfile(QStringLiteral("Work"), {}); });
    settle();
    const QStringList profilesBefore = profileNames();
    ASSERT_TRUE(profilesBefore.contains("Work"));

    varomint::BackupSection* backup = section();
    ASSERT_NE(backup, nullptr);
    sim.modal().answerSavePanel(file("Home"));
    sim.modal().answer(1000);
    backup->exportAllSettings();
    ASSERT_EQ(alertTexts(), QStringList{"Export Successful: Settings backed up to Home.varomintbackup."});

    startOnAFreshHome();
    ASSERT_NE(get(K::dockIconSize()), 61.0);
    ASSERT_FALSE(profileNames().contains("Work"));
    const QPointer<varomint::DockContainerView> before = container(mainKey());
    ASSERT_FALSE(before.isNull());
    sim.journal().clear();

    importThroughSection(file("Home.varomintbackup"));
    const QStringList texts = alertTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[1].startsWith("Import Complete: Restored ")) << texts[1].toStdString();
    EXPECT_TRUE(texts[1].endsWith(QStringLiteral("settings and %1 profile(s).").arg(profilesBefore.size())))
        << texts[1].toStdString();
    EXPECT_EQ(get(K::dockIconSize()), 61.0);
    EXPECT_FALSE(get(K::automaticBackupsEnabled()));
    EXPECT_EQ(profileNames(), profilesBefore);
    QStringList held;
    for (const varomint::DockProfile& p : profiles().profiles()) held << p.name;
    EXPECT_EQ(held, profilesBefore);
    // The running dock was rebuilt from the restored settings.
    EXPECT_TRUE(before.isNull() || before != container(mainKey()));

    // And the restore outlives a restart.
    restart();
    EXPECT_EQ(get(K::dockIconSize()), 61.0);
    EXPECT_EQ(profileNames(), profilesBefore);
}

TEST_F(BackupProgramTest, ABrokenBackupChangesNothingAndSaysWhy) {
    set(K::dockIconSize(), 58.0);
    settle();
    ASSERT_NE(section(), nullptr);
    ASSERT_TRUE(sim.platform().fileSystem().writeAtomically(file("Broken.varomintbackup"), "not a backup at all"));
    const platform::ValueMap domainBefore = sim.platform().defaults().standard().persistentDomain();
    const QPointer<varomint::DockContainerView> before = container(mainKey());
    sim.journal().clear();

    importThroughSection(file("Broken.varomintbackup"));
    const QStringList texts = alertTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[1].startsWith("Import Failed: ")) << texts[1].toStdString();
    EXPECT_GT(texts[1].size(), QStringLiteral("Import Failed: ").size());
    EXPECT_EQ(sim.platform().defaults().standard().persistentDomain(), domainBefore);
    EXPECT_EQ(container(mainKey()), before.data());
}

// After its confirmation the import's file panel waits for its answer on a sheet of the settings
// window; cancelled, it shows nothing more.
TEST_F(BackupProgramTest, TheImportPanelIsASheetOnTheSettingsWindow) {
    varomint::BackupSection* backup = section();
    ASSERT_NE(backup, nullptr);
    sim.journal().clear();
    sim.modal().answer(1000);
    sim.modal().cancelOpenPanel();
    backup->importAllSettings();
    settle();
    const auto panels = sim.journal().entries(QStringLiteral("modal.openPanel"));
    ASSERT_EQ(panels.size(), 1);
    EXPECT_EQ(panels.front().fields.value(QStringLiteral("sheet")), platform::Value(true));
    EXPECT_EQ(sim.journal().count(QStringLiteral("modal.alert")), 1) << "only the confirmation";
}
