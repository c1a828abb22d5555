#include "PreviewContextSettingsFixture.h"

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Platform/bundle/Bundle.h"
#include "Platform/bundle/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimWorkspace.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settingspages/previews/PreviewBrowserProfileSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>

#include <memory>

namespace settingspreviews_test {
namespace {

namespace K = varomint::SettingsKeys;

class PreviewBrowserProfileSettingsTest : public PreviewContextSettingsTest {
protected:
    static constexpr const char* kChrome = "com.google.Chrome";

    QString support() { return sim.platform().locations().configuration(); }
    // A data directory at `relative` under the configuration folder.
    QString dataDirectory(const QString& relative) {
        const QString dir = support() + QLatin1Char('/') + relative;
        EXPECT_TRUE(QDir().mkpath(dir));
        QFile file(dir + QStringLiteral("/Local State"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"profile": {"info_cache": {"Default": {"name": "Person 1"}}}})");
        return dir;
    }
    void install(const QString& bundleId, const QString& path, const QString& name) {
        sim.workspace().setInstalledApplication(bundleId, path);
        sim.bundles().addBundle(platform::Bundle(path, {{QString(platform::kCFBundleIdentifierKey), bundleId},
                                                        {QString(platform::kCFBundleNameKey), name}}));
    }
    void open() {
        section = std::make_unique<varomint::PreviewBrowserProfileSettings>();
        section->resize(600, 400);
        section->show();
        settle();
    }
    bool shown(const QWidget* w) const { return present(w, *section); }
    QString browserText() const { return section->browserRow()->description().value_or(QString()); }
    QString dataText() const { return section->profileDataRow()->description().value_or(QString()); }
    QStringList pickerItems() const {
        QStringList out;
        for (int i = 0; i < section->profileDataPicker()->count(); ++i) out << section->profileDataPicker()->itemText(i);
        return out;
    }
    void turnBadgeOn() {
        row<corvalle::SettingsToggle>(*section, "previews.browserProfileBadge")->toggle()->click();
        settle();
    }

    std::unique_ptr<varomint::PreviewBrowserProfileSettings> section;
};

TEST_F(PreviewBrowserProfileSettingsTest, TheInstalledDefaultBrowserWithoutDataFolderOffersTheDiscoveredFolders) {
    install(kChrome, "/Applications/Google Chrome.app", "Google Chrome");
    dataDirectory("google-chrome");
    dataDirectory("BraveSoftware/Brave-Browser");
    dataDirectory("chromium");
    open();
    EXPECT_EQ(section->title()->text(), "Browser Profile");
    EXPECT_EQ(ids(*section), QStringList{"previews.browserProfileBadge"}) << "the browser rows are no search targets";
    EXPECT_FALSE(shown(section->browserRow()));
    EXPECT_FALSE(shown(section->profileDataRow()));

    turnBadgeOn();
    ASSERT_TRUE(shown(section->browserRow()));
    EXPECT_EQ(browserText(), "Google Chrome - profile data not found");
    EXPECT_EQ(section->chooseButton()->title(), "Change");
    EXPECT_TRUE(shown(section->clearButton()));
    ASSERT_TRUE(shown(section->profileDataRow()));
    EXPECT_EQ(dataText(), "Auto-detect failed — choose a directory manually");
    EXPECT_EQ(pickerItems(), (QStringList{"Not found", "BraveSoftware/Brave-Browser", "chromium", "google-chrome"}));
    EXPECT_EQ(section->profileDataPicker()->currentIndex(), 0);

    emit section->profileDataPicker()->activated(3);
    settle();
    EXPECT_EQ(get(K::chromiumDataPath()), support() + "/google-chrome");
    EXPECT_EQ(browserText(), "Google Chrome");
    EXPECT_EQ(dataText(), "google-chrome");
    EXPECT_EQ(pickerItems(), (QStringList{"BraveSoftware/Brave-Browser", "chromium", "google-chrome"}))
        << "\"Not found\" goes once the stored folder is among the found ones";
    EXPECT_EQ(section->profileDataPicker()->currentText(), "google-chrome");
}

TEST_F(PreviewBrowserProfileSettingsTest, AnUninstalledBrowserAndAnUnknownFolderAreShownForWhatTheyAre) {
    dataDirectory("chromium");
    set(K::showBrowserProfileBadge(), true);
    set(K::chromiumBundleId(), QString("com.example.missing"));
    set(K::chromiumDataPath(), QString("/elsewhere/Custom Data"));
    open();
    EXPECT_EQ(browserText(), "Select your Chromium-based browser");
    EXPECT_EQ(section->chooseButton()->title(), "Choose App...");
    EXPECT_FALSE(shown(section->clearButton()));
    ASSERT_TRUE(shown(section->profileDataRow())) << "a browser is named, though not installed";
    EXPECT_EQ(dataText(), "Custom Data");
    EXPECT_EQ(pickerItems(), (QStringList{"Not found", "chromium"}));
    EXPECT_EQ(section->profileDataPicker()->currentIndex(), -1) << "no option stands for the stored folder";
}

TEST_F(PreviewBrowserProfileSettingsTest, ClearingForgetsTheBrowserAndTheSwitchHidesTheRowsKeepingThem) {
    install(kChrome, "/Applications/Google Chrome.app", "Google Chrome");
    set(K::showBrowserProfileBadge(), true);
    set(K::chromiumDataPath(), dataDirectory("google-chrome"));
    open();

    turnBadgeOn();
    EXPECT_FALSE(shown(section->browserRow()));
    EXPECT_FALSE(shown(section->profileDataRow()));
    EXPECT_EQ(get(K::chromiumBundleId()), kChrome);
    EXPECT_EQ(get(K::chromiumDataPath()), support() + "/google-chrome");
    turnBadgeOn();

    section->clearButton()->click();
    settle();
    EXPECT_EQ(get(K::chromiumBundleId()), "");
    EXPECT_EQ(get(K::chromiumDataPath()), "");
    EXPECT_TRUE(get(K::showBrowserProfileBadge()));
    EXPECT_FALSE(shown(section->profileDataRow()));
    EXPECT_EQ(browserText(), "Select your Chromium-based browser");
    EXPECT_EQ(section->chooseButton()->title(), "Choose App...");
    EXPECT_FALSE(shown(section->clearButton()));
}

TEST_F(PreviewBrowserProfileSettingsTest, AChosenRunningBrowserBringsItsLockedFolderAndAnythingElseIsIgnored) {
    const QString app = QStringLiteral("/Applications/Vivaldi.app");
    install("com.vivaldi.Vivaldi", app, "Vivaldi");
    sim.bundles().addBundle(platform::Bundle("/Applications/Nameless.app", {}));
    dataDirectory("chromium");
    const QString locked = dataDirectory("vivaldi");
    platform::sim::ApplicationState vivaldi;
    vivaldi.pid = 930;
    vivaldi.bundleIdentifier = QStringLiteral("com.vivaldi.Vivaldi");
    vivaldi.name = QStringLiteral("Vivaldi");
    vivaldi.path = app;
    ASSERT_TRUE(sim.desktop().launchApplication(vivaldi));
    ASSERT_TRUE(sim.platform().fileSystem().createSymbolicLink(locked + "/SingletonLock", "host-930"));
    set(K::showBrowserProfileBadge(), true);
    set(K::chromiumBundleId(), QString());
    open();

    for (const QString& ignored : {QStringLiteral("/Applications/Nameless.app"), QStringLiteral("/tmp/notes.txt")}) {
        sim.modal().answerOpenPanel({ignored});
        section->chooseButton()->click();
        settle();
        EXPECT_EQ(get(K::chromiumBundleId()), "") << ignored.toStdString();
    }
    sim.modal().cancelOpenPanel();
    section->chooseButton()->click();
    settle();
    EXPECT_EQ(get(K::chromiumBundleId()), "");

    sim.modal().answerOpenPanel({app});
    section->chooseButton()->click();
    settle();
    EXPECT_EQ(get(K::chromiumBundleId()), "com.vivaldi.Vivaldi");
    EXPECT_EQ(get(K::chromiumDataPath()), locked);
    EXPECT_EQ(browserText(), "Vivaldi");
    EXPECT_EQ(dataText(), "vivaldi");
    EXPECT_EQ(pickerItems(), (QStringList{"chromium", "vivaldi"}));
    const auto panels = sim.journal().entries("modal.openPanel");
    ASSERT_EQ(panels.size(), 4);
    EXPECT_EQ(panels.last().fields.value("allowedContentTypes"),
              platform::Value(platform::ValueList{platform::Value(QStringLiteral("com.apple.application-bundle"))}));
}

}  // namespace
}  // namespace settingspreviews_test
