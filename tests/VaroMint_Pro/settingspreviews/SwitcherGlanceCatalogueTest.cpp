#include "SwitcherGlancePageFixture.h"

#include "Corvalle/shell/SettingsSearchItem.h"
#include "Platform/dynamic/ProcessSymbolResolver.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/settingspages/previews/GlanceSettingsPage.h"
#include "VaroMint_Pro/settingspages/previews/PreviewsSettingsPage.h"
#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <functional>
#include <memory>

namespace settingspreviews_test {
namespace {

namespace K = varomint::SettingsKeys;

class SwitcherGlanceCatalogueTest : public SwitcherGlancePageFixture {
protected:
    ~SwitcherGlanceCatalogueTest() override {
        page.reset();
        service.reset();
        windowLibrary.reset();
    }

    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    varomint::ScreenFunctionsState screenMemory;
    std::unique_ptr<varomint::PreviewService> service = std::make_unique<varomint::PreviewService>(windowLibrary(), screenMemory);
    // The running process's glass, which finds none here.
    const platform::ProcessSymbolResolver symbols;
    varomint::LiquidGlass glass{symbols};
    std::unique_ptr<QWidget> page;
};

// With everything its rows depend on turned on, the page of each tab mounts exactly the catalogue
// entries of that tab that are offered, so that a search result always lands on a control.
TEST_F(SwitcherGlanceCatalogueTest, EveryOfferedEntryOfTheTabIsMountedOnItsPageAndNoOther) {
    for (const auto* key : {&K::enableAltTabWindowSwitcher(), &K::windowSwitcherSearchEnabled(),
                            &K::windowSwitcherShowAppHeader(), &K::windowSwitcherIncludeHiddenWindows(),
                            &K::enableGlance(), &K::glanceShowAppHeader(), &K::glanceIncludeHiddenWindows()})
        set(*key, true);
    const struct {
        int tab;
        std::function<QWidget*()> make;
    } tabs[] = {
        {10,
         [&] {
             return new varomint::PreviewsSettingsPage(*service, varomint::PreviewsSettingsPage::Pane::windowSwitcher,
                                                       nullptr, permissions);
         }},
        {15, [&] { return new varomint::GlanceSettingsPage(*service, nullptr, permissions); }},
    };
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        page.reset(t.make());
        show(page);
        unfoldAll(*page);
        QSet<QString> mounted;
        for (const QString& id : corvalle::settings_search::searchTargetIds(*page))
            if (shown(*page, id)) mounted.insert(id);
        QSet<QString> offered;
        for (const corvalle::SettingsSearchItem& item : varomint::SettingsSearchCatalog::allItems())
            if (item.tab == t.tab && varomint::SettingsSearchCatalog::isAvailable(item, permissions, glass)) offered.insert(item.id);
        EXPECT_GT(offered.size(), 10);
        EXPECT_EQ(QStringList(QSet(offered).subtract(mounted).values()), QStringList()) << "offered, not mounted";
        EXPECT_EQ(QStringList(QSet(mounted).subtract(offered).values()), QStringList()) << "mounted, not offered";
    }
}

}  // namespace
}  // namespace settingspreviews_test
