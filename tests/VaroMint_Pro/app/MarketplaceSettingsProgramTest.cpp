// The settings window's Marketplace and Installed tabs in the running program.

#include "SettingsWindowProgramFixture.h"

#include "Corvalle/controls/SettingsEmptyState.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/shell/SettingsScrollablePage.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/files/FileSystem.h"
#include "Platform/sim/Journal.h"
#include "VaroMint_Pro/settingspages/marketplace/InstalledWidgetsSection.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceSettingsSection.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "Corvalle/controls/SettingsRow.h"
#include "VaroMint_Pro/settingspages/marketplace/InstalledWidgetText.h"
#include "fixtures/TestPictures.h"
#include "tests/VaroMint_Pro/widgetplugins/WidgetPluginFixture.h"

#include <QUrl>

#include <chrono>

namespace {

class MarketplaceSettingsProgramTest : public SettingsWindowProgramFixture {
protected:
    MarketplaceSettingsProgramTest() { start(); }

    // The manifest requests the program has sent so far.
    qsizetype manifestRequests() {
        qsizetype n = 0;
        for (const auto& e : sim.journal().entries("http.request"))
            if (e.fields.value("url").toString().value_or(QString()).endsWith("/manifest.json")) ++n;
        return n;
    }
    void save(const QString& name) {
        varomint::test::keepPicture(*delegate->settingsWindow().manager()->window(), name);
    }
};

TEST_F(MarketplaceSettingsProgramTest, TheMarketplaceAndInstalledTabsShowTheirSectionsOnScrollingPages) {
    ASSERT_TRUE(sim.statusBar().choose(QStringLiteral("Settings...")));
    settle();
    ASSERT_NE(settingsView(), nullptr);
    const qsizetype atOpen = manifestRequests();
    EXPECT_GE(atOpen, 1) << "the window checks for widget updates";
    EXPECT_TRUE(varomint::SettingsView::hasPage(12));
    EXPECT_TRUE(varomint::SettingsView::hasPage(13));

    QWidget* marketplace = openTab(12);
    ASSERT_NE(marketplace, nullptr);
    EXPECT_NE(qobject_cast<corvalle::SettingsScrollablePage*>(marketplace), nullptr);
    auto* section = marketplace->findChild<varomint::MarketplaceSettingsSection*>();
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(section->isVisible());
    const QSet<QString> targets = corvalle::settings_search::searchTargetIds(*marketplace);
    EXPECT_TRUE(targets.contains("widgets.marketplace"));
    EXPECT_TRUE(targets.contains("widgets.marketplaceFilter"));
    // The tab asks the marketplace itself; this desktop is offline, so the tab says so and offers Retry.
    EXPECT_EQ(manifestRequests(), atOpen + 1);
    QWidget* error = section->contentArea()->findChild<QWidget*>("marketplaceError");
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible());
    EXPECT_FALSE(section->contentArea()->findChild<QWidget*>("marketplaceErrorMessage")->property("text").toString().isEmpty());
    save("program-marketplace-tab");

    QWidget* installed = openTab(13);
    ASSERT_NE(installed, nullptr);
    auto* list = installed->findChild<varomint::InstalledWidgetsSection*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(corvalle::settings_search::searchTargetIds(*installed).contains("widgets.installed"));
    EXPECT_TRUE(list->installedWidgets().isEmpty());
    auto* empty = list->findChild<corvalle::SettingsEmptyState*>();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    save("program-installed-tab");

    // "Open Folder" makes the widgets folder and opens it in the file manager.
    auto* open = list->findChild<corvalle::SettingsSecondaryButton*>("openWidgetsFolder");
    ASSERT_NE(open, nullptr);
    open->click();
    settle();
    const QString folder = varomint::WidgetMarketplace::widgetsDirectory();
    EXPECT_TRUE(sim.platform().fileSystem().isDirectory(folder).value_or(false));
    const auto opened = sim.journal().entries("workspace.openURL");
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(*opened.last().fields.value("url").toString(), QUrl::fromLocalFile(folder).toString());
}

// A bundle copied into the widgets folder by hand shows on the Installed tab, loaded, once the
// tab appears again.
TEST_F(MarketplaceSettingsProgramTest, ABundlePlacedByHandAppearsAsLocalAndLoadedWhenTheTabIsShownAgain) {
    ASSERT_TRUE(sim.statusBar().choose(QStringLiteral("Settings...")));
    settle();
    ASSERT_NE(settingsView(), nullptr);
    auto* list = openTab(13)->findChild<varomint::InstalledWidgetsSection*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->installedWidgets().isEmpty());

    ASSERT_TRUE(varomint::WidgetMarketplace::createWidgetsDirectory());
    const QString bundle = varomint::WidgetMarketplace::widgetsDirectory() + QStringLiteral("/SampleWidget.bundle");
    varomint::test::WidgetPluginFixture::copyTree(varomint::test::builtBundle(QStringLiteral("SampleWidget")), bundle);
    settle();
    EXPECT_TRUE(list->installedWidgets().isEmpty()) << "the section does not watch the folder";

    (void)openTab(12);
    list = openTab(13)->findChild<varomint::InstalledWidgetsSection*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->installedWidgets().size(), 1);
    const varomint::InstalledWidgetInfo& info = list->installedWidgets().front();
    EXPECT_EQ(info.id, "com.example.samplewidget");
    auto* row = qobject_cast<corvalle::SettingsRow*>(list->rowOf(info.id));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->title(), "Sample Widget");
    EXPECT_EQ(row->description(), QString::fromUtf8("Local \u00b7 Loaded \u00b7 ") +
                                      varomint::fileSizeText(varomint::WidgetMarketplace::bundleSize(bundle)));
    save("program-installed-local");
}

}  // namespace
