#include "DockProgramFixture.h"

#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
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
    QString place(const QString& folder) {
        const QString target = widgets() + '/' + folder + ".bundle";
        copyTree(QStringLiteral(VAROMINT_WIDGET_BUNDLES_DIR "/") + folder + ".bundle", target);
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

    varomint::WidgetMarketplace& marketplace = varomint::WidgetMarketplace::shared();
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

TEST_F(WidgetPluginsProgramTest, WithoutAWidgetsFolderTheProgramStartsWithNoPluginsAndMakesNoFolder) {
    set(varomint::SettingsKeys::installedMarketplaceWidgetHashes(), {{"com.example.samplewidget", "aa"}});
    launch();
    EXPECT_TRUE(varomint::WidgetMarketplace::shared().loadedProviders().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(widgets()));
    EXPECT_TRUE(get(varomint::SettingsKeys::installedMarketplaceWidgetHashes()).isEmpty());
    EXPECT_TRUE(sim.journal().entries(QStringLiteral("modal.alert")).isEmpty());
}

}  // namespace
