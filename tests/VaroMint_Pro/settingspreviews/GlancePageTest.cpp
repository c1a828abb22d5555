#include "SwitcherGlancePageFixture.h"
#include "fixtures/settings/FakeAppActions.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Quellarix/Quellarix.h"
#include "Platform/core/Platform.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/glance/GlanceController.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/settingspages/AppActions.h"
#include "VaroMint_Pro/settingspages/SettingsRelatedLink.h"
#include "VaroMint_Pro/settingspages/previews/GlanceSettingsPage.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceSettings.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QVBoxLayout>

#include <memory>

namespace settingspreviews_test {
namespace {

namespace K = varomint::SettingsKeys;
using varomint::GlanceSettingsPage;

class GlancePageTest : public SwitcherGlancePageFixture {
protected:
    GlancePageTest() { actions.glance = &glance; }
    ~GlancePageTest() override {
        page.reset();
        service.reset();
        windowLibrary.reset();
    }

    GlanceSettingsPage& open(bool withActions = true) {
        page = std::make_unique<GlanceSettingsPage>(*service, withActions ? &actions : nullptr, permissions);
        show(page);
        unfoldAll(*page);
        return *page;
    }
    void clickGlanceSwitch() {
        row<corvalle::SettingsToggle>(*page, "glance.enable")->toggle()->click();
        settle();
    }
    bool shown(const QWidget* widget) { return SwitcherGlancePageFixture::shown(*page, widget); }
    bool shown(const QString& id) { return SwitcherGlancePageFixture::shown(*page, id); }
    // The page's blocks, top to bottom, as shown now.
    QList<QWidget*> shownBlocks() {
        QList<QWidget*> blocks;
        QVBoxLayout* rows = page->rows();
        for (int i = 0; i < rows->count(); ++i)
            if (QWidget* w = rows->itemAt(i)->widget(); w && shown(w)) blocks << w;
        return blocks;
    }
    qsizetype probeHandlers() { return router.handlers().size(); }

    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    varomint::ScreenFunctionsState screenMemory;
    std::unique_ptr<varomint::PreviewService> service = std::make_unique<varomint::PreviewService>(windowLibrary(), screenMemory);
    varomint::KeyboardInputRouter router;
    varomint::PanelCoordinator panels{screenMemory};
    varomint::GlanceController glance{*service, router, platform::Platform::current(), panels};
    varomint::test::FakeAppActions actions;
    std::unique_ptr<GlanceSettingsPage> page;
};

TEST_F(GlancePageTest, WithGlanceOffOnlyItsSwitchShows) {
    setAccessibility(false);
    open();
    ASSERT_EQ(shownBlocks().size(), 1);
    EXPECT_EQ(qobject_cast<corvalle::SettingsSection*>(shownBlocks()[0])->title()->text(), "Glance");
    EXPECT_FALSE(shown(page->findChild<corvalle::SettingsNote*>()));
    EXPECT_FALSE(shown(page->findChild<varomint::SettingsRelatedLink*>()));
    EXPECT_FALSE(shown(page->permissionsSection()));
    QStringList visible;
    for (const QString& id : corvalle::settings_search::searchTargetIds(*page))
        if (shown(id)) visible << id;
    EXPECT_EQ(visible, QStringList{"glance.enable"});
}

TEST_F(GlancePageTest, GlanceOnShowsItsBlocksInOrderWithPermissionsLastUntilAccessibilityIsGranted) {
    setAccessibility(false);
    open();
    clickGlanceSwitch();
    EXPECT_TRUE(get(K::enableGlance()));
    const QList<QWidget*> blocks = shownBlocks();
    ASSERT_EQ(blocks.size(), 6);
    const auto* live = dynamic_cast<const varomint::PreviewAppearanceSettings*>(blocks[1]);
    const auto* settings = dynamic_cast<const varomint::PreviewAppearanceSettings*>(blocks[3]);
    ASSERT_TRUE(live && settings);
    EXPECT_EQ(live->contentMode(), varomint::PreviewAppearanceSettingsContentMode::livePreview);
    EXPECT_EQ(settings->contentMode(), varomint::PreviewAppearanceSettingsContentMode::settings);
    EXPECT_EQ(live->context(), varomint::PreviewContext::glance);
    EXPECT_EQ(blocks.last(), page->permissionsSection());
    auto* setup = page->permissionsSection()->findChild<varomint::SettingsRelatedLink*>();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->tab(), 14);
    EXPECT_EQ(setup->target(), "setup.permissions");

    setAccessibility(true);
    EXPECT_FALSE(shown(page->permissionsSection()));
    EXPECT_EQ(shownBlocks().size(), 5);
}

TEST_F(GlancePageTest, TheSwitchRegistersTheProbeOnlyOnChanges) {
    set(K::enableGlance(), true);
    open();
    // Opening with glance on registers nothing.
    EXPECT_FALSE(glance.hasProbe());
    EXPECT_EQ(probeHandlers(), 0);

    clickGlanceSwitch();  // off
    EXPECT_FALSE(glance.hasProbe());
    clickGlanceSwitch();  // on
    ASSERT_TRUE(glance.hasProbe());
    EXPECT_EQ(probeHandlers(), 1);
    const QUuid first = router.handlers().first().id;

    clickGlanceSwitch();  // off
    EXPECT_FALSE(glance.hasProbe());
    EXPECT_EQ(probeHandlers(), 0);
    clickGlanceSwitch();  // on
    EXPECT_EQ(probeHandlers(), 1);
    EXPECT_NE(router.handlers().first().id, first);

    // A write made elsewhere reaches the controller too.
    set(K::enableGlance(), false);
    EXPECT_EQ(probeHandlers(), 0);
}

TEST_F(GlancePageTest, WithoutAppActionsTheSwitchStillWritesTheSetting) {
    open(false);
    clickGlanceSwitch();
    EXPECT_TRUE(get(K::enableGlance()));
    EXPECT_TRUE(shown("glance.showAppHeader"));
    EXPECT_FALSE(glance.hasProbe());
    EXPECT_EQ(probeHandlers(), 0);
}

TEST_F(GlancePageTest, HeaderAndFilterRowsFollowTheirKeys) {
    set(K::enableGlance(), true);
    open();
    auto* automatic = row<corvalle::SettingsToggle>(*page, "glance.appIconSize");
    ASSERT_NE(automatic, nullptr);
    EXPECT_TRUE(automatic->toggle()->isChecked());
    auto* slider = page->findChild<corvalle::SettingsCGFloatSlider*>();
    EXPECT_FALSE(shown(slider));
    automatic->toggle()->click();
    settle();
    EXPECT_EQ(get(K::glanceAppIconSize()), 22);
    EXPECT_TRUE(shown(slider));
    EXPECT_EQ(slider->value(), 22);

    set(K::glanceShowAppHeader(), false);
    EXPECT_FALSE(shown("glance.appIconSize"));
    EXPECT_FALSE(shown(slider));

    EXPECT_TRUE(shown("glance.minimizedHiddenLabels"));
    set(K::glanceIncludeHiddenWindows(), false);
    EXPECT_FALSE(shown("glance.minimizedHiddenLabels"));
    EXPECT_TRUE(get(K::glanceShowMinimizedHiddenLabels()));
}

}  // namespace
}  // namespace settingspreviews_test
