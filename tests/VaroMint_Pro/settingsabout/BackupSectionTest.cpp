#include "Corvalle/controls/SettingsRow.h"
#include "Platform/app/Constants.h"
#include "Platform/app/QtApplication.h"
#include "Platform/bundle/Bundle.h"
#include "Platform/codec/Plist.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/FileSystem.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/SettingsCatalogue.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/AutomaticBackupFailure.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settingspages/about/BackupSection.h"
#include "VaroMint_Pro/settingspages/about/RelativeDatePhrase.h"
#include "tests/fixtures/settings/FakeAppActions.h"
#include "fixtures/TestPictures.h"
#include "fixtures/dock/ProfilesOnFirstUse.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace settingsabout_test {
namespace {

using varomint::BackupSection;
using Style = platform::Alert::Style;

class BackupSectionTest : public ::testing::Test {
protected:
    BackupSectionTest() {
        sim.bundles().setMainBundle(platform::Bundle(
            QStringLiteral("/Applications/VaroMint Pro.app"),
            {{"CFBundleIdentifier", "com.varomintpro.VaroMintPro"}, {"CFBundleShortVersionString", "2.4.1"}}));
    }

    QString file(const QString& name) const { return sim.sandbox() + QLatin1Char('/') + name; }
    struct Shown {
        QString message;
        QString informative;
        int style = -1;
    };
    QList<Shown> alerts() {
        QList<Shown> out;
        for (const auto& e : sim.journal().entries(QStringLiteral("modal.alert")))
            out.append({e.fields.value("message").toString().value_or(QString()),
                        e.fields.value("informative").toString().value_or(QString()),
                        int(e.fields.value("style").toInteger().value_or(-1))});
        return out;
    }
    qsizetype count(const char* entry) { return sim.journal().entries(QString::fromLatin1(entry)).size(); }
    corvalle::SettingsRow* row(const QString& title) {
        for (auto* r : section->findChildren<corvalle::SettingsRow*>())
            if (r->title() == title) return r;
        return nullptr;
    }
    void write(const QString& path, const QByteArray& data) {
        ASSERT_TRUE(sim.platform().fileSystem().writeAtomically(path, data));
    }
    void importThroughPanel(const QString& path) {
        sim.modal().answer(1000);  // "Import"
        sim.modal().answerOpenPanel({path});
        sim.modal().answer(1000);  // the result's OK
        section->importAllSettings();
        sim.exec().runUntilIdle();
    }
    const varomint::Defaults& defaults() { return varomint::Defaults::standard(); }

    platform::test::SimScope sim;
    varomint::test::ProfilesOnFirstUse dockProfiles;
    varomint::test::FakeAppActions app;
    const varomint::SettingsCatalogue catalogue;
    std::unique_ptr<BackupSection> section = std::make_unique<BackupSection>(&app, dockProfiles(), catalogue);
};

TEST_F(BackupSectionTest, ImportResultTextCountsAndNotesAnotherVersionOnANewLine) {
    struct Case {
        qint64 keys;
        qint64 profiles;
        bool mismatch;
        std::optional<QString> version;
        QString text;
        Style style;
    };
    const QList<Case> cases{
        {12, 2, false, QStringLiteral("2.4.1"), "Restored 12 settings and 2 profile(s).", Style::informational},
        {3, 1, true, QStringLiteral("1.9"),
         "Restored 3 settings and 1 profile(s).\nThis file was exported from v1.9 and may contain incomplete data.",
         Style::warning},
        // No version to name: the note is left out, the warning stays.
        {0, 1, true, std::nullopt, "Restored 0 settings and 1 profile(s).", Style::warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const platform::Alert alert = BackupSection::importSucceeded(c.keys, c.profiles, c.mismatch, c.version);
        EXPECT_EQ(alert.messageText, "Import Complete");
        EXPECT_EQ(alert.informativeText, c.text);
        EXPECT_EQ(alert.style, c.style);
    }
}

TEST_F(BackupSectionTest, StatusNamesAStandingFailureElseTheLastBackupRelativeToNow) {
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    const varomint::AutomaticBackupFailure failure{now.addSecs(-60), QStringLiteral("The disk is full.")};
    struct Case {
        std::optional<QDateTime> last;
        std::optional<varomint::AutomaticBackupFailure> failure;
        QString text;
    };
    const QList<Case> cases{
        {std::nullopt, std::nullopt, "No automatic backup yet"},
        {now.addSecs(-3 * 3600 - 5), std::nullopt, "Last backup 3 hours ago"},
        {now.addSecs(-86400), std::nullopt, "Last backup 1 day ago"},
        {now.addSecs(-90), std::nullopt, "Last backup 1 minute ago"},
        {now, std::nullopt, "Last backup in 0 seconds"},
        {now.addDays(-2), failure, "Last backup failed: The disk is full."},
        {std::nullopt, failure, "Last backup failed: The disk is full."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(BackupSection::lastBackupStatus(c.last, c.failure, now), c.text);
    }
}

TEST_F(BackupSectionTest, RelativePhrasesUseTheLargestWholeUnitInBothDirections) {
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    const QList<std::pair<qint64, QString>> cases{
        {-1, "1 second ago"},      {-59, "59 seconds ago"}, {-60, "1 minute ago"},   {-7200, "2 hours ago"},
        {-8 * 86400, "1 week ago"}, {-45 * 86400, "1 month ago"}, {-800 * 86400, "2 years ago"},
        {30, "in 30 seconds"},     {3600, "in 1 hour"},     {3 * 86400, "in 3 days"},
    };
    for (const auto& [offset, phrase] : cases)
        EXPECT_EQ(varomint::relativeDatePhrase(now.addSecs(offset), now), phrase) << offset;
}

TEST_F(BackupSectionTest, ExportProposesTheNameAddsTheExtensionAndNamesTheSavedFile) {
    sim.modal().answerSavePanel(file("Mine"));
    sim.modal().answer(1000);
    section->exportAllSettings();
    const auto panels = sim.journal().entries(QStringLiteral("modal.savePanel"));
    ASSERT_EQ(panels.size(), 1);
    EXPECT_EQ(panels[0].fields.value("name").toString().value_or(QString()), "VaroMintPro-Backup");
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_EQ(alerts()[0].message, "Export Successful");
    EXPECT_EQ(alerts()[0].informative, "Settings backed up to Mine.varomintbackup.");
    EXPECT_EQ(alerts()[0].style, int(Style::informational));
    const auto saved = sim.platform().fileSystem().read(file("Mine.varomintbackup"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(platform::plist::parse(*saved).has_value());

    // A name that carries the extension keeps it once.
    EXPECT_EQ(BackupSection::withBackupExtension("/a/b.varomintbackup"), "/a/b.varomintbackup");
    EXPECT_EQ(BackupSection::withBackupExtension("/a/b.json"), "/a/b.json.varomintbackup");
}

TEST_F(BackupSectionTest, ExportFailuresAreReportedAndCancellingSaysNothing) {
    // Cancelled: no file, no alert.
    sim.modal().cancelSavePanel();
    section->exportAllSettings();
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_TRUE(QDir(sim.sandbox()).entryList({"*.varomintbackup"}, QDir::Files).isEmpty());

    // The write fails: reported, and nothing is left there.
    sim.modal().answerSavePanel(file("missing/Backup.varomintbackup"));
    sim.modal().answer(1000);
    section->exportAllSettings();
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_EQ(alerts()[0].message, "Export Failed");
    EXPECT_FALSE(alerts()[0].informative.isEmpty());
    EXPECT_FALSE(sim.platform().fileSystem().exists(file("missing/Backup.varomintbackup")));

    // Without the preferences domain there are no bytes: only the alert, no panel.
    sim.journal().clear();
    sim.bundles().setMainBundle(platform::Bundle(QStringLiteral("/Applications/VaroMint Pro.app"), {}));
    sim.modal().answer(1000);
    section->exportAllSettings();
    EXPECT_EQ(count("modal.savePanel"), 0);
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_EQ(alerts()[0].message, "Export Failed");
    EXPECT_EQ(alerts()[0].informative, "Could not determine the app's preferences domain.");
    EXPECT_EQ(alerts()[0].style, int(Style::warning));
}

TEST_F(BackupSectionTest, AnImportRestoresTheFileAndAsksForTheDockToBeRebuilt) {
    ASSERT_TRUE(defaults().set(varomint::SettingsKeys::automaticBackupsEnabled(), false));
    sim.modal().answerSavePanel(file("Backup"));
    sim.modal().answer(1000);
    section->exportAllSettings();
    ASSERT_TRUE(defaults().set(varomint::SettingsKeys::automaticBackupsEnabled(), true));
    sim.journal().clear();
    app.take();

    importThroughPanel(file("Backup.varomintbackup"));
    ASSERT_EQ(alerts().size(), 2);
    EXPECT_EQ(alerts()[0].message, "Replace Settings?");
    EXPECT_EQ(alerts()[1].message, "Import Complete");
    EXPECT_TRUE(alerts()[1].informative.startsWith("Restored ")) << alerts()[1].informative.toStdString();
    EXPECT_FALSE(defaults().get(varomint::SettingsKeys::automaticBackupsEnabled()));
    // The dock is stopped here: it is looked for, and nothing is rebuilt.
    EXPECT_EQ(app.count("windowsManager"), 1);
}

TEST_F(BackupSectionTest, ABrokenFileChangesNothingAndSaysWhy) {
    ASSERT_TRUE(defaults().set(varomint::SettingsKeys::automaticBackupsEnabled(), false));
    platform::ValueMap noDefaults{{"formatVersion", qint64(1)}, {"appVersion", "2.4.1"}};
    noDefaults.insert("defaults", "not a dictionary");
    write(file("other.varomintbackup"), *platform::plist::writeBinary(noDefaults));
    write(file("garbage.varomintbackup"), "\x01\x02 not a property list");
    struct Case {
        const char* name;
        QString path;
        QString text;  // empty: the system's own words, whatever they are
    };
    const QList<Case> cases{
        {"not a backup", file("other.varomintbackup"), "The selected file is not a valid VaroMint Pro backup."},
        {"not a property list", file("garbage.varomintbackup"), {}},
        {"missing", file("nowhere.varomintbackup"), {}},
        {"a folder", sim.sandbox(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.journal().clear();
        app.take();
        importThroughPanel(c.path);
        ASSERT_EQ(alerts().size(), 2);
        EXPECT_EQ(alerts()[1].message, "Import Failed");
        EXPECT_EQ(alerts()[1].style, int(Style::warning));
        if (c.text.isEmpty()) EXPECT_FALSE(alerts()[1].informative.isEmpty());
        else EXPECT_EQ(alerts()[1].informative, c.text);
        EXPECT_FALSE(defaults().get(varomint::SettingsKeys::automaticBackupsEnabled()));
        EXPECT_EQ(app.count("windowsManager"), 0);
    }
}

TEST_F(BackupSectionTest, CancellingTheConfirmationOrThePanelOpensNothingFurtherAndSaysNothing) {
    sim.modal().answer(1001);  // "Cancel"
    section->importAllSettings();
    EXPECT_EQ(count("modal.openPanel"), 0);
    sim.modal().answer(1000);
    sim.modal().cancelOpenPanel();
    section->importAllSettings();
    sim.exec().runUntilIdle();
    EXPECT_EQ(count("modal.openPanel"), 1);
    EXPECT_EQ(alerts().size(), 2);  // the two confirmations only
    EXPECT_EQ(app.count("windowsManager"), 0);
}

TEST_F(BackupSectionTest, TheFolderRowFollowsTheLastBackupDate) {
    corvalle::SettingsRow* folder = row("Backup Folder");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->description(), "No automatic backup yet");
    ASSERT_TRUE(defaults().set(varomint::SettingsKeys::lastAutomaticBackupDate(),
                               sim.platform().clock().now().addSecs(-2 * 3600)));
    sim.exec().runUntilIdle();
    sim.processQtEvents();
    EXPECT_EQ(folder->description(), "Last backup 2 hours ago");
}

// Drawn as the light and dark appearances colour it; the pictures go to VAROMINT_TEST_PICTURES
// when it is set.
TEST_F(BackupSectionTest, TheSectionIsDrawnInBothAppearances) {
    platform::QtApplication qt;
    const auto draw = [&](QLatin1StringView appearance, const char* name) {
        qt.setAppearance(QString(appearance));
        section = std::make_unique<BackupSection>(&app, dockProfiles(), catalogue);
        section->resize(680, section->sizeHint().height());
        sim.processQtEvents();
        const QImage picture = section->grab().toImage();
        varomint::test::keepPicture(picture, QStringLiteral("backup-section-%1").arg(QLatin1String(name)));
        return picture;
    };
    const auto lightness = [](const QImage& image) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < image.height(); y += 5)
            for (int x = 0; x < image.width(); x += 5, ++n) sum += image.pixelColor(x, y).lightnessF();
        return n ? sum / n : 0;
    };
    const QImage light = draw(platform::kNSAppearanceNameAqua, "light");
    const QImage dark = draw(platform::kNSAppearanceNameDarkAqua, "dark");
    qt.setAppearance({});
    ASSERT_FALSE(light.isNull());
    // Every row is there: the note, three rows and the switch stack to more than a line each.
    EXPECT_GT(light.height(), 5 * 40);
    EXPECT_GT(lightness(light), lightness(dark) + 0.2);
}

}  // namespace
}  // namespace settingsabout_test
