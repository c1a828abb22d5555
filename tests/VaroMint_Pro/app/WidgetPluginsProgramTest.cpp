#include "DockProgramFixture.h"

#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceKeys.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/plugins/LoadedWidgetBundle.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include "Platform/files/Locations.h"
#include "Platform/sim/SimModalUI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Plug-in bundles placed in the widgets folder before the program starts, as the test build
// makes them.
class WidgetPluginsProgramTest : public DockProgramTest {
protected:
    QString widgets() { return sim.platform().locations().applicationSupport() + "/Widgets"; }
    QString place(const QString& folder, const QString& as = {}) {
        const QString target = widgets() + '/' + (as.isEmpty() ? folder : as) + ".bundle";
        copyTree(QStringLiteral(VAROMINT_WIDGET_BUNDLES_DIR "/") + folder + ".bundle", target);
        return target;
    }
    // A build as an install leaves it, carrying the hash it was recorded under.
    QString placeInstalled(const QString& folder, const QString& as, const QByteArray& hash) {
        const QString target = place(folder, as);
        QFile file(target + '/' + varomint::WidgetMarketplace::installedHashFileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(hash) == hash.size());
        return target;
    }
    static void copyTree(const QString& from, const QString& to) {
        if (QFileInfo(from).isDir()) {
            ASSERT_TRUE(QDir().mkpath(to));
            QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            for (const QString& name : QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                copyTree(from + '/' + name, to + '/' + name);
        } else {
            ASSERT_TRUE(QFile::copy(from, to));
        }
    }
};

TEST_F(WidgetPluginsProgramTest, AtStartUpCurrentPluginsLoadAndOlderOnesAreRemovedWithAnAlert) {
    ASSERT_TRUE(QDir().mkpath(widgets()));
    place("SampleWidget");
    const QString old = place("OldSampleWidget");
    set(varomint::SettingsKeys::installedMarketplaceWidgetHashes(),
        {{"com.example.samplewidget", "aa"}, {"com.example.oldsample", "bb"}});
    sim.modal().answer(1000);

    launch();

    varomint::WidgetMarketplace& marketplace = widgetMarketplace();
    ASSERT_TRUE(marketplace.isLoaded("com.example.samplewidget"));
    EXPECT_EQ(marketplace.loadedProvider("com.example.samplewidget")->name(), "Sample Widget");
    EXPECT_FALSE(marketplace.isLoaded("com.example.oldsample"));
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_EQ(get(varomint::SettingsKeys::installedMarketplaceWidgetHashes()),
              (QMap<QString, QString>{{"com.example.samplewidget", "aa"}}));
    // Once for forgetting the incompatible widget, once for the changed set of loaded widgets.
    EXPECT_EQ(get(varomint::SettingsKeys::marketplaceWidgetGeneration()), 2);

    const auto shown = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].fields.value("message").toString(), QString("Incompatible Widgets Removed"));
    EXPECT_EQ(shown[0].fields.value("informative").toString(),
              QString("The following widgets were built with an older version of the widget SDK and have been "
                      "removed: Old Sample. You can reinstall them from the marketplace."));
}

// What installs and removals cut short by a kill leave behind, as they leave it.
TEST_F(WidgetPluginsProgramTest, AtStartUpWhatInterruptedInstallsLeftIsGoneAndOnlyWholeBundlesStay) {
    const QString uuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    ASSERT_TRUE(QDir().mkpath(widgets()));
    place("SampleWidget");
    // The build an update set aside, its successor in place.
    copyTree(QStringLiteral(VAROMINT_WIDGET_BUNDLES_DIR "/OldSampleWidget.bundle"),
             widgets() + "/SampleWidget.bundle.replaced-" + uuid);
    // A build set aside whose successor never arrived: still the installed one.
    copyTree(QStringLiteral(VAROMINT_WIDGET_BUNDLES_DIR "/BenchWidget0.bundle"),
             widgets() + "/BenchWidget0.bundle.replaced-" + uuid);
    // A copy into the folder cut short, and an old build half deleted.
    ASSERT_TRUE(QDir().mkpath(widgets() + "/.SampleWidget-1a2b3c4d.bundle.9f3e.tmp/Contents/MacOS"));
    ASSERT_TRUE(QDir().mkpath(widgets() + "/SampleWidget-5e6f7a8b.bundle.removing-" + uuid + "/Contents"));
    // An install's download and unpacked copy.
    const QString temporary = sim.platform().locations().temporary().value_or(QString());
    const QString install = temporary + "/WidgetInstall-" + uuid;
    ASSERT_TRUE(QDir().mkpath(install + "/" + uuid + "/SampleWidget.bundle/Contents"));
    QFile download(install + "/download.zip");
    ASSERT_TRUE(download.open(QIODevice::WriteOnly));
    download.write("PK");
    download.close();

    launch();

    EXPECT_EQ(QDir(widgets()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"BenchWidget0.bundle", "SampleWidget.bundle"}));
    varomint::WidgetMarketplace& marketplace = widgetMarketplace();
    EXPECT_TRUE(marketplace.isLoaded("com.example.samplewidget"));
    EXPECT_TRUE(marketplace.isLoaded("com.example.bench0"));
    QStringList listed;
    for (const varomint::InstalledWidgetInfo& info : marketplace.installedWidgets()) listed.append(info.id);
    EXPECT_EQ(listed, (QStringList{"com.example.bench0", "com.example.samplewidget"}));
    EXPECT_FALSE(QFileInfo::exists(install));
    EXPECT_TRUE(sim.journal().entries(QStringLiteral("modal.alert")).isEmpty());
}

// An update killed after its build loaded and before the old build went leaves both: the
// record says which one is installed, whatever their names or ages.
TEST_F(WidgetPluginsProgramTest, AtStartUpOnlyTheRecordedBuildOfAWidgetStaysAndRuns) {
    ASSERT_TRUE(QDir().mkpath(widgets()));
    const QString recorded = placeInstalled("SampleWidget", "SampleWidget-1a2b3c4d", "build-1");
    const QString other = placeInstalled("SampleWidget", "SampleWidget-5e6f7a8b", "build-2");
    set(varomint::SettingsKeys::installedMarketplaceWidgetHashes(), {{"com.example.samplewidget", "build-1"}});

    launch();

    EXPECT_EQ(QDir(widgets()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"SampleWidget-1a2b3c4d.bundle"});
    varomint::WidgetMarketplace& marketplace = widgetMarketplace();
    QStringList listed;
    for (const varomint::InstalledWidgetInfo& info : marketplace.installedWidgets()) listed.append(info.bundleURL.toLocalFile());
    EXPECT_EQ(listed, QStringList{recorded});
    ASSERT_TRUE(marketplace.loadedBundles().value("com.example.samplewidget"));
    EXPECT_EQ(marketplace.loadedBundles().value("com.example.samplewidget")->bundlePath(), recorded);
    EXPECT_FALSE(QFileInfo::exists(other));
    EXPECT_EQ(get(varomint::SettingsKeys::installedMarketplaceWidgetHashes()),
              (QMap<QString, QString>{{"com.example.samplewidget", "build-1"}}));
}

TEST_F(WidgetPluginsProgramTest, WithoutAWidgetsFolderTheProgramStartsWithNoPluginsAndMakesNoFolder) {
    set(varomint::SettingsKeys::installedMarketplaceWidgetHashes(), {{"com.example.samplewidget", "aa"}});
    launch();
    EXPECT_TRUE(widgetMarketplace().loadedProviders().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(widgets()));
    EXPECT_TRUE(get(varomint::SettingsKeys::installedMarketplaceWidgetHashes()).isEmpty());
    EXPECT_TRUE(sim.journal().entries(QStringLiteral("modal.alert")).isEmpty());
}

}  // namespace
