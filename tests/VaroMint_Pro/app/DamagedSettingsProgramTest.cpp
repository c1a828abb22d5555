// Settings the program finds damaged at start: the user is told once, in the program, what could
// not be read, what is used instead and where the copy is kept.
#include "VaroMint_Pro/app/AppDelegate.h"
#include "VaroMint_Pro/app/AppContainer.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/StoredForm.h"

#include "Quellarix/system/SystemPermissions.h"

#include "Platform/app/Application.h"
#include "Platform/codec/Plist.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"

#include "fixtures/QtWarnings.h"
#include "fixtures/TestPictures.h"
#include "fixtures/WhenModalShown.h"
#include "support/KeptPicture.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

namespace K = varomint::SettingsKeys;
using platform::Value;
using platform::ValueList;

// Runs of the program one after another on one simulated home, whose settings are files as on
// the desktop: each run is a new platform that reads what the last one saved.
class DamagedSettingsProgramTest : public ::testing::Test {
protected:
    ~DamagedSettingsProgramTest() override {
        quit();
        const QStringList warned = qtWarnings.messages();
        EXPECT_TRUE(warned.isEmpty()) << "Qt warned while the program ran:\n" << qPrintable(warned.join(u'\n'));
    }

    // A platform on the home, without the program.
    void boot() {
        platform::sim::SimPlatform::Options options;
        options.sandboxRoot = home.path();
        options.settingsOnDisk = true;
        sim.emplace(options);
    }
    // The program starts.
    void start() {
        if (!sim) boot();
        delegate = std::make_unique<varomint::AppDelegate>(sim->platform(), varomint::AppDelegate::LaunchOptions{});
        delegate->setSettingsWindowOpener([this](std::optional<int>, bool intro) {
            if (intro) tourOpenedAfterAlerts = alerts().size();
        });
        delegate->applicationDidFinishLaunching();
        sim->exec().runUntilIdle();
    }
    // The program starts and tells something in an alert, shown as on the desktop and kept as
    // <picture>.png among the test pictures; the alert's title and text, a line break between.
    QString startAndHear(const QString& picture) {
        boot();
        sim->modal().showNextAlertOnScreen();
        QString said;
        WhenModalShown close([&](QWidget* box) {
            if (const auto* alert = qobject_cast<QMessageBox*>(box))
                said = alert->text() + u'\n' + alert->informativeText();
            if (!varomint::test::pictureFolder().isEmpty())
                varomint::test::keepPicture(varomint::test::enlargedTestPicture(*box, 1, Qt::darkGray), picture);
            box->close();
        });
        start();
        EXPECT_EQ(alerts().size(), 1) << "one alert tells it all";
        return said;
    }
    // The program ends, as quitting ends it, and its settings are saved.
    void quit() {
        if (!sim) return;
        if (delegate) sim->platform().application().terminate();
        delegate.reset();
        quellarix::SystemPermissions::resetProcessStateForTesting();
        sim.reset();
    }

    varomint::Defaults defaults() { return varomint::Defaults(sim->platform().defaults().standard()); }
    // Settings a finished run left: onboarding done and the dock profiles `profiles`; answers
    // the file they are kept in.
    QString leaveSettings(const Value& profiles) {
        boot();
        defaults().set(K::hasCompletedOnboarding(), true);
        sim->platform().defaults().standard().set(K::dockProfiles().name(), profiles);
        const QString folder = sim->platform().locations().preferences();
        quit();
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.plist")}, QDir::Files);
        EXPECT_EQ(files.size(), 1) << "the run saved its settings";
        return files.isEmpty() ? QString() : folder + u'/' + files.first();
    }
    // The Recovered folder of the application support folder.
    QString recovered() { return sim->platform().locations().applicationSupport() + QStringLiteral("/Recovered/"); }
    // The path on the line of `said` that names a file in the Recovered folder.
    QString recoveredPathIn(const QString& said) {
        const qsizetype at = said.indexOf(recovered());
        return at < 0 ? QString() : said.mid(at).section(u'\n', 0, 0);
    }
    static Value profileText(const QString& id, const QString& name) {
        const varomint::DockProfile profile(id, name, varomint::DockProfile::defaultProfile().configuration);
        return varomint::StoredForm<varomint::DockProfile>::encode(profile);
    }

    QList<platform::sim::JournalEntry> alerts() { return sim->journal().entries(QStringLiteral("modal.alert")); }
    static Value readPlist(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return platform::plist::parse(file.readAll()).value_or(Value());
    }

    varomint::test::QtWarnings qtWarnings;
    QTemporaryDir home;
    std::optional<platform::test::SimScope> sim;
    std::unique_ptr<varomint::AppDelegate> delegate;
    std::optional<qsizetype> tourOpenedAfterAlerts;
};

TEST_F(DamagedSettingsProgramTest, ADamagedSettingsFileIsToldWithItsKeptCopyBeforeTheTourAndOnlyOnce) {
    const QString file = leaveSettings(ValueList{profileText(QStringLiteral("default"), QStringLiteral("Home"))});
    const QByteArray damaged = QByteArray::fromHex("626c6973743030ffee00017f");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(damaged);
    }

    const QString said = startAndHear(QStringLiteral("damaged-settings-file-notice"));
    const QString kept = file + QStringLiteral(".corrupt");
    EXPECT_TRUE(said.startsWith(QStringLiteral("Some Settings Could Not Be Read\n"))) << qPrintable(said);
    EXPECT_TRUE(said.contains(QStringLiteral("settings file could not be read"))) << qPrintable(said);
    EXPECT_TRUE(said.contains(QStringLiteral("started with its default settings"))) << qPrintable(said);
    EXPECT_TRUE(said.contains(kept)) << qPrintable(said);
    QFile copy(kept);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << "the copy is where the user is told it is";
    EXPECT_EQ(copy.readAll(), damaged);
    EXPECT_EQ(tourOpenedAfterAlerts, std::optional<qsizetype>(1)) << "the tour opens once the notice was read";
    quit();

    start();
    EXPECT_TRUE(alerts().isEmpty()) << "the damaged file was set aside and replaced: nothing more to tell";
}

TEST_F(DamagedSettingsProgramTest, ADamagedProfileIsToldByNameWithItsCopyOnceAndStaysStored) {
    const Value damaged = QStringLiteral(R"({"configuration":7,"id":"work","name":"Work"})");
    leaveSettings(ValueList{profileText(QStringLiteral("default"), QStringLiteral("Home")), damaged});

    const QString said = startAndHear(QStringLiteral("damaged-profile-notice"));
    EXPECT_TRUE(said.contains(QStringLiteral("The dock profile “Work” could not be read"))) << qPrintable(said);
    EXPECT_TRUE(said.contains(QStringLiteral("uses your other profiles"))) << qPrintable(said);
    const QString copy = recoveredPathIn(said);
    ASSERT_FALSE(copy.isEmpty()) << qPrintable(said);
    EXPECT_EQ(readPlist(copy), Value(ValueList{damaged})) << qPrintable(copy);
    ASSERT_EQ(delegate->container().dockProfiles->profiles().size(), 1);
    EXPECT_EQ(delegate->container().dockProfiles->profiles().first().name, QStringLiteral("Home"));
    quit();

    start();
    EXPECT_TRUE(alerts().isEmpty()) << "the profile was told of and copied already";
    EXPECT_TRUE(sim->platform().defaults().standard().object(K::dockProfiles().name()).list().contains(damaged))
        << "it stays stored as it was";
    EXPECT_EQ(QDir(recovered()).entryList(QDir::Files).size(), 1) << "copied once";
}

TEST_F(DamagedSettingsProgramTest, AProfileListOfTheWrongTypeIsToldWithWhereItWasSetAsideOnce) {
    const Value mistyped = QStringLiteral("not a list of profiles");
    leaveSettings(mistyped);

    const QString said = startAndHear(QStringLiteral("mistyped-profile-list-notice"));
    EXPECT_TRUE(said.contains(QStringLiteral("The list of dock profiles could not be read"))) << qPrintable(said);
    EXPECT_TRUE(said.contains(QStringLiteral("uses its default profile"))) << qPrintable(said);
    const QString copy = recoveredPathIn(said);
    ASSERT_FALSE(copy.isEmpty()) << qPrintable(said);
    EXPECT_EQ(readPlist(copy), mistyped);
    quit();

    start();
    EXPECT_TRUE(alerts().isEmpty()) << "the list was set aside and replaced: nothing more to tell";
}

}  // namespace
