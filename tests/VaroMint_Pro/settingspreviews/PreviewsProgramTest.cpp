// The previews page on the running program: its switch turns the dock's window previews on at
// once, and the shared pane's capture settings reach the program's window library.

#include "tests/VaroMint_Pro/app/DeskProgramFixture.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settingspages/general/WindowPreviewsToggle.h"
#include "VaroMint_Pro/settingspages/previews/DockPreviewSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewsSettingsPage.h"

#include "Platform/screens/Screens.h"
#include "Platform/sim/SimInput.h"

#include <QApplication>
#include <QSlider>
#include <QVBoxLayout>

#include <chrono>
#include <memory>

namespace settingspreviews_test {
namespace {

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;
using varomint::PreviewsSettingsPage;

class PreviewsProgramTest : public DeskProgramTest {
protected:
    ~PreviewsProgramTest() override { page.reset(); }

    PreviewsSettingsPage& openPage(PreviewsSettingsPage::Pane pane) {
        page = std::make_unique<PreviewsSettingsPage>(delegate->varoMintService(), pane, delegate.get(),
                                                      permissions());
        page->setAttribute(Qt::WA_DontShowOnScreen);
        page->resize(700, 900);
        page->show();
        settle(100ms);
        return *page;
    }

    std::unique_ptr<PreviewsSettingsPage> page;
};

TEST_F(PreviewsProgramTest, TheSharedPanesCaptureSettingsReachTheProgramsWindowLibrary) {
    set(K::windowPreviewCacheDuration(), 45.0);
    launch();
    settle(3s);
    quellarix::Quellarix& library = windowLibrary();
    ASSERT_EQ(library.previewCacheDuration(), 45.0) << "taken when tracking started";
    openPage(PreviewsSettingsPage::Pane::shared);
    settle();
    EXPECT_EQ(library.previewCacheDuration(), 45.0);
    QSlider* cache = nullptr;
    QSlider* scale = nullptr;
    for (auto* row : page->findChildren<corvalle::SettingsCGFloatSlider*>()) {
        const QString id = corvalle::settings_search::searchTargetId(*row);
        if (id == "previews.thumbnailCacheDuration") cache = row->slider();
        if (id == "previews.imageResolutionScale") scale = row->slider();
    }
    ASSERT_TRUE(cache && scale);
    cache->setValue(2);  // 0, 5, 10, ...
    scale->setValue(1);  // 1, 2, ...
    settle(100ms);
    EXPECT_EQ(library.previewCacheDuration(), 10.0);
    EXPECT_EQ(library.previewResolutionScale(), 2);
}

}  // namespace
}  // namespace settingspreviews_test
