// Every setting the search offers for a page is a row of that page: choosing a result reveals
// the row it names.
#include "fixtures/dock/ProfilesOnFirstUse.h"
#include "fixtures/settings/FakeAppActions.h"

#include "Corvalle/shell/SettingsNewBadgeSlot.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/core/Platform.h"
#include "Platform/dynamic/ProcessSymbolResolver.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/settings/SettingsCatalogue.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/settingspages/root/SettingsView.h"
#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include <QHash>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace K = varomint::SettingsKeys;

QSet<QString> searchTargets(const QWidget& page) {
    QSet<QString> ids;
    for (const QWidget* w : page.findChildren<QWidget*>())
        if (const QString id = corvalle::settings_search::searchTargetId(*w); !id.isEmpty()) ids.insert(id);
    return ids;
}

class SearchTargetsTest : public ::testing::TestWithParam<int> {
protected:
    SearchTargetsTest() {
        // Every switch that shows further rows is on, and a profile is enabled.
        varomint::Defaults d(sim.platform().defaults().standard());
        for (const auto* key : {&K::enableKeyboardShortcuts(), &K::enableAltTabWindowSwitcher(), &K::enableGlance(),
                                &K::enableWindowPreviews(), &K::windowSwitcherSearchEnabled(),
                                &K::showBrowserProfileBadge(), &K::windowSwitcherShowAppHeader(),
                                &K::glanceShowAppHeader()})
            d.set(*key, true);
        d.set(K::windowCycleActivationMode(), varomint::WindowCycleActivationMode::onConfirmation);
        d.set(K::previewHoverAction(), varomint::PreviewHoverAction::previewFullSize);
        d.set(K::windowSwitcherAppIconSize(), 34.0);
        d.set(K::glanceAppIconSize(), 22.0);
        dockProfiles().setProfiles(
            {varomint::DockProfile(QStringLiteral("desk"), QStringLiteral("Desk"), varomint::DockConfiguration{})});
    }

    platform::test::SimScope sim;
    quellarix::SystemPermissions permissions{sim.platform()};
    const platform::ProcessSymbolResolver symbols;
    varomint::LiquidGlass glass{symbols};
    const varomint::SettingsCatalogue catalogue;
    varomint::test::ProfilesOnFirstUse dockProfiles;
    varomint::WidgetMarketplace marketplace{varomint::Defaults::standard()};
    varomint::test::FakeAppActions actions;
    corvalle::SettingsNewBadgeSlot badges;
};

TEST_P(SearchTargetsTest, EveryOfferedSettingOfThePageIsOneOfItsRows) {
    const int tab = GetParam();
    varomint::SettingsView view({.appActions = &actions}, dockProfiles(), dockProfiles.screenMemory(), marketplace, permissions, glass, catalogue,
                               badges, sim.platform());
    const std::unique_ptr<QWidget> page(view.makePage(tab));
    const QSet<QString> rows = searchTargets(*page);
    for (const corvalle::SettingsSearchItem& item : varomint::SettingsSearchCatalog::allItems()) {
        if (item.tab != tab || !varomint::SettingsSearchCatalog::isAvailable(item, permissions, glass)) continue;
        EXPECT_TRUE(rows.contains(item.id)) << item.id.toStdString() << " is offered but not on page " << tab;
    }
}

class MarkedRowsTest : public SearchTargetsTest {};

TEST_P(MarkedRowsTest, EveryMarkedRowOfThePageHasAnEntryOfThatPage) {
    const int tab = GetParam();
    varomint::SettingsView view({.appActions = &actions}, dockProfiles(), dockProfiles.screenMemory(), marketplace, permissions, glass, catalogue,
                               badges, sim.platform());
    const std::unique_ptr<QWidget> page(view.makePage(tab));
    QHash<QString, int> entries;
    for (const corvalle::SettingsSearchItem& item : varomint::SettingsSearchCatalog::allItems())
        entries.insert(item.id, item.tab);
    for (const QString& id : searchTargets(*page)) {
        if (!entries.contains(id)) {
            ADD_FAILURE() << id.toStdString() << " is a row of page " << tab << " that search never finds";
            continue;
        }
        EXPECT_EQ(entries.value(id), tab) << id.toStdString() << " is searched on another page";
    }
}

// Pages 0 and 2 show some rows only for a selected profile or slot, which the search selects once
// the page is on screen: the program's search test follows those.
INSTANTIATE_TEST_SUITE_P(BuiltPages, SearchTargetsTest, ::testing::Values(1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15));

INSTANTIATE_TEST_SUITE_P(BuiltPages, MarkedRowsTest, ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15));

}  // namespace
