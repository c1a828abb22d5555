#include "Corvalle/shell/SettingsSearchEngine.h"
#include "Platform/dynamic/ProcessSymbolResolver.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include <gtest/gtest.h>

namespace settingscatalogue_test {
namespace {

using varomint::SettingsSearchCatalog;
namespace K = varomint::SettingsKeys;

// The settings window's search: the whole catalogue, filtered by what is on offer right now.
class CatalogueSearchTest : public ::testing::Test {
protected:
    QStringList search(const QString& query) {
        engine.setQuery(query);
        engine.performSearch();
        QStringList ids;
        for (const corvalle::SettingsSearchResult& result : engine.results()) ids.append(result.item.id);
        return ids;
    }
    int score(const QString& id) const {
        for (const corvalle::SettingsSearchResult& result : engine.results())
            if (result.item.id == id) return result.score;
        return -1;
    }

    platform::test::SimScope sim{"two-displays"};
    quellarix::SystemPermissions permissions{sim.platform()};
    // The running process's glass, which finds none here.
    const platform::ProcessSymbolResolver symbols;
    varomint::LiquidGlass glass{symbols};
    corvalle::SettingsSearchEngine engine{SettingsSearchCatalog::allItems(), {},
                                          [this](const corvalle::SettingsSearchItem& item) {
                                              return SettingsSearchCatalog::isAvailable(item, permissions, glass);
                                          }};
};

TEST_F(CatalogueSearchTest, TheIdealIconSizeLeadsTheRowsThatMatchAsWellThroughItsPriority) {
    const QStringList ids = search("icon size");
    ASSERT_GE(ids.size(), 3);
    EXPECT_EQ(ids.front(), "appearance.iconSize");
    EXPECT_TRUE(ids.contains("appearance.fanOutIconSize"));
    EXPECT_EQ(score("appearance.iconSize"), score("appearance.fanOutIconSize") + 5);
}

TEST_F(CatalogueSearchTest, UntranslatedKeywordsFindRowsTheirTitlesDoNotName) {
    EXPECT_EQ(search("weather"), QStringList{"widgets.widgetStacks"});
    EXPECT_TRUE(search("localsend").contains("fileTray.shareTarget"));
    EXPECT_TRUE(search("AltGr").contains("interactions.modifierKeySide"));
}

TEST_F(CatalogueSearchTest, RowsSharingATitleBothComeUpInCatalogueOrder) {
    ASSERT_TRUE(varomint::Defaults::standard().set(K::enableFileTray(), true));
    const QStringList ids = search("shelf pages");
    ASSERT_GE(ids.size(), 2);
    EXPECT_EQ(ids.mid(0, 2), (QStringList{"shelf.overview", "fileTray.shelfPages"}));
    EXPECT_EQ(score("shelf.overview"), score("fileTray.shelfPages"));
}

TEST_F(CatalogueSearchTest, TheOfferFollowsTheSettingsAtEachSearch) {
    ASSERT_TRUE(varomint::Defaults::standard().set(K::enableAltTabWindowSwitcher(), false));
    QStringList ids = search("switcher order");
    EXPECT_FALSE(ids.contains("previews.windowSwitcherSort"));
    ids = search("alt tab");
    EXPECT_TRUE(ids.contains("previews.altTabWindowSwitcher"));
    EXPECT_FALSE(ids.contains("previews.windowSwitcherTiming"));

    ASSERT_TRUE(varomint::Defaults::standard().set(K::enableAltTabWindowSwitcher(), true));
    engine.performSearch();
    EXPECT_TRUE(score("previews.windowSwitcherTiming") > 0);
    EXPECT_EQ(search("switcher order").front(), "previews.windowSwitcherSort");
}

}  // namespace
}  // namespace settingscatalogue_test
