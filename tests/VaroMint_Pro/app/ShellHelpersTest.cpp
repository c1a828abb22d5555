#include "VaroMint_Pro/app/DisplayKeyMigration.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"
#include "VaroMint_Pro/core/ScriptRunner.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"

#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimApplication.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

namespace K = varomint::SettingsKeys;

TEST(ScriptRunner, LinesAreTrimmedAndValuesNeverBecomeScript) {
    struct Case {
        const char* name;
        QString script;
        QStringList values;
        QStringList argv;
    };
    const Case cases[] = {
        {"blank and indented lines", "tell application \"Finder\"\n\n\t  empty trash  \r\nend tell\n",
         {},
         {"-e", "tell application \"Finder\"", "-e", "empty trash", "-e", "end tell"}},
        {"empty script", "  \n\t\n", {}, {}},
        {"empty script with values: no file is read from a value", "", {"/tmp/evil.scpt"}, {}},
        {"values after the options end", "on run argv\nreturn item 1 of argv\nend run",
         {"a\"\nend tell\ndo shell script \"rm -rf ~\"", "-e"},
         {"-e", "on run argv", "-e", "return item 1 of argv", "-e", "end run", "--",
          "a\"\nend tell\ndo shell script \"rm -rf ~\"", "-e"}},
        {"other line breaks split too", QString::fromUtf8("a\u2028b\u0085c\vd"), {}, {"-e", "a", "-e", "b", "-e", "c", "-e", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(varomint::appleScriptArguments(c.script, c.values), c.argv);
    }
}

TEST(ScriptRunner, RunsTheToolDetachedInTheBackground) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    varomint::runAppleScriptInBackground(sim.platform(), QStringLiteral("tell application \"Music\" to playpause"));
    EXPECT_EQ(sim.journal().count(QStringLiteral("processes.launch")), 0);  // not on the caller's thread
    sim.exec().runUntilIdle();
    const auto launches = sim.journal().entries(QStringLiteral("processes.launch"));
    ASSERT_EQ(launches.size(), 1);
    EXPECT_EQ(launches[0].fields.value(QStringLiteral("path")), platform::Value(QStringLiteral("/usr/bin/osascript")));
    EXPECT_EQ(launches[0].fields.value(QStringLiteral("detached")), platform::Value(true));
}

TEST(DisplayKeyMigration, OldKeysLoseTheirFourthPartOnly) {
    const struct {
        const char* key;
        const char* migrated;
    } cases[] = {
        {"A-B-123-XYZ", "A-B-123"},
        {"A-B-123-X-Y", "A-B-123"},
        {"A-B-+7-X", "A-B-+7"},
        {"A-B-0-XYZ", "A-B-0-XYZ"},
        {"A-B-C", "A-B-C"},
        {"A-B--X", "A-B--X"},
        {"A-B-4294967296-X", "A-B-4294967296-X"},  // beyond 32 bits
        {"A-B-12a-X", "A-B-12a-X"},
        {"A-B-12345678-1234-1234-1234-123456789abc", "A-B-12345678-1234-1234-1234-123456789abc"},  // a UUID
        {"A-B-5", "A-B-5"},
    };
    for (const auto& c : cases) EXPECT_EQ(varomint::migrateDisplayKey(QString::fromLatin1(c.key)), QString::fromLatin1(c.migrated)) << c.key;
}

TEST(DisplayKeyMigration, ACurrentEntryWinsAndAnUnchangedDictionaryIsNotWritten) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    const varomint::Defaults defaults(sim.platform().defaults().standard());
    defaults.set(K::displayProfileMapping(), {{"A-B-5-N", "old"}, {"A-B-5", "current"}, {"C-D-9-Z", "moved"}});
    varomint::migrateDisplayKeyedDictionary(defaults, K::displayProfileMapping());
    EXPECT_EQ(defaults.get(K::displayProfileMapping()),
              (QMap<QString, QString>{{"A-B-5", "current"}, {"C-D-9", "moved"}}));

    int writes = 0;
    auto observation = sim.platform().defaults().standard().observe(
        QStringLiteral("displayProfileMapping"), {}, [&writes](const auto&...) { ++writes; });
    varomint::migrateDisplayKeyedDictionary(defaults, K::displayProfileMapping());
    EXPECT_EQ(writes, 0);
}

class ModalPresentationTest : public ::testing::Test {
protected:
    platform::test::SimScope sim{platform::sim::Scenario{}};
    const platform::Alert alert{QStringLiteral("Quit?"), {}, platform::Alert::Style::warning, {}, {}};

    platform::sim::JournalEntry lastAlert() { return sim.journal().entries(QStringLiteral("modal.alert")).last(); }
};

TEST_F(ModalPresentationTest, AnAlertIsASheetOnASuitableWindowElseAFloatingModal) {
    sim.modal().answer(1001);
    EXPECT_EQ(varomint::presentAlertModally(sim.platform(), alert), 1001);
    EXPECT_EQ(lastAlert().fields.value(QStringLiteral("sheet")), platform::Value(false));
    EXPECT_EQ(lastAlert().fields.value(QStringLiteral("level")), platform::Value(8));

    QWidget panel;
    panel.setProperty(varomint::kFloatingPanelProperty, true);
    panel.show();
    QWidget settings;
    settings.setObjectName(QStringLiteral("settings"));
    settings.show();
    QWidget other;
    other.setObjectName(QStringLiteral("other"));
    other.show();
    settings.activateWindow();  // the key window
    sim.processQtEvents();

    sim.modal().answer(1000);
    EXPECT_EQ(varomint::presentAlertModally(sim.platform(), alert), 1000);
    EXPECT_EQ(lastAlert().fields.value(QStringLiteral("sheet")), platform::Value(true));
    EXPECT_EQ(lastAlert().fields.value(QStringLiteral("host")), platform::Value(QStringLiteral("settings")));

    // A window that already shows a sheet is passed over.
    QDialog sheet(&settings);
    sheet.setWindowModality(Qt::WindowModal);
    sheet.show();
    sim.processQtEvents();
    EXPECT_EQ(varomint::alertHostWindow(), &other);

    other.hide();
    panel.hide();
    settings.hide();
    sheet.hide();
    EXPECT_EQ(varomint::alertHostWindow(), nullptr);
    EXPECT_EQ(sim.journal().count(QStringLiteral("application.activate")), 2);
}

TEST_F(ModalPresentationTest, TheAlphaIconIsUsedOnlyWhenChosenAndPresent) {
    struct Case {
        const char* name;
        varomint::AppIconSelection selection;
        bool imageExists;
        bool customIcon;
    };
    const Case cases[] = {
        {"alpha without the image", varomint::AppIconSelection::alpha, false, false},
        {"current", varomint::AppIconSelection::current, true, false},
        {"alpha", varomint::AppIconSelection::alpha, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varomint::Defaults(sim.platform().defaults().standard()).set(K::appIconSelection(), c.selection);
        // A null image stands for a build that ships no alpha artwork.
        QImage image;
        if (c.imageExists) {
            image = QImage(16, 16, QImage::Format_ARGB32);
            image.fill(Qt::red);
        }
        sim.application().addImage(QStringLiteral("AlphaAppIcon"), image);
        sim.modal().answer(1000);
        varomint::presentAlertModally(sim.platform(), alert);
        EXPECT_EQ(lastAlert().fields.value(QStringLiteral("customIcon")), platform::Value(c.customIcon));
    }
}

TEST_F(ModalPresentationTest, ANonBlockingPanelHandsOverItsPathOnlyWhenConfirmed) {
    QList<std::optional<QString>> results;
    const auto collect = [&results](std::optional<QString> path) { results.append(path); };
    varomint::completePanelSelection(sim.platform(), 1, QStringLiteral("/Users/me/a.varomintbackup"), collect);
    varomint::completePanelSelection(sim.platform(), 0, QStringLiteral("/Users/me/b.varomintbackup"), collect);
    varomint::completePanelSelection(sim.platform(), 1, std::nullopt, collect);
    EXPECT_TRUE(results.isEmpty());  // on the main queue, later
    sim.exec().runUntilIdle();
    EXPECT_EQ(results, (QList<std::optional<QString>>{QStringLiteral("/Users/me/a.varomintbackup"), std::nullopt, std::nullopt}));
}
