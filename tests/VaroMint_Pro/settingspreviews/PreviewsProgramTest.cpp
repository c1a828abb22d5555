// The previews page on the running program: its switch turns the dock's window previews on at
// once, and the shared pane's capture settings reach the program's window library.

#include "VaroMint_Pro/app/AppShellFixture.h"
#include "VaroMint_Pro/app/DeskScenario.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/SettingsKeys.h"
#include "VaroMint_Pro/settingspages/general/WindowPreviewsToggle.h"
#include "VaroMint_Pro/settingspages/previews/DockPreviewSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewsSettingsPage.h"

#include "Platform/screens/Screens.h"
#include "Platform/sim/SimInput.h"

#include <QApplication>
#include <QEnterEvent>
#include <QSlider>
#include <QVBoxLayout>

#include <chrono>
#include <memory>

namespace settingspreviews_test {
namespace {

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;
using varomint::AppStateIconView;
using varomint::PreviewsSettingsPage;

class PreviewsProgramTest : public AppShellTest {
protected:
    PreviewsProgramTest() : AppShellTest(deskScenario()) {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        set(K::hasCompletedOnboarding(), true);
        set(K::hoverToActivate(), true);
        using varomint::DockItem;
        const auto app = [](const char* bundle, const char* name) {
            return DockItem(DockItem::App{.bundleIdentifier = QString::fromLatin1(bundle), .name = QString::fromLatin1(name)});
        };
        varomint::DockProfile profile(QStringLiteral("desk"), QStringLiteral("Desk"),
                                      varomint::DockConfiguration{{app("com.apple.mail", "Mail"),
                                                                   app("com.apple.Safari", "Safari")}});
        varomint::DockProfileManager::shared().setProfiles({profile});
        varomint::DockProfileManager::shared().setActiveProfile(profile.id);
    }
    ~PreviewsProgramTest() override {
        page.reset();
        if (delegate) sim.platform().application().terminate();
    }

    void settle(std::chrono::milliseconds time = 1s) {
        sim.exec().advance(time);
        sim.exec().runUntilIdle();
        sim.processQtEvents();
        sim.exec().runUntilIdle();
    }
    PreviewsSettingsPage& openPage(PreviewsSettingsPage::Pane pane) {
        page = std::make_unique<PreviewsSettingsPage>(delegate->varoMintService(), pane, delegate.get());
        page->setAttribute(Qt::WA_DontShowOnScreen);
        page->resize(700, 900);
        page->show();
        settle(100ms);
        return *page;
    }

    varomint::DockRootView* dock() {
        const platform::Screen main = sim.platform().screens().mainScreen().value_or(platform::Screen{});
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* view = qobject_cast<varomint::DockRootView*>(widget);
                view && view->isVisible() && view->inputs().screen.displayNumber == main.displayNumber)
                return view;
        return nullptr;
    }
    AppStateIconView* tile(const QString& bundle) {
        if (!dock()) return nullptr;
        for (AppStateIconView* view : dock()->findChildren<AppStateIconView*>())
            if (view->fields().state.bundleIdentifier == bundle && view->fields().state.pinnedItem) return view;
        return nullptr;
    }
    void hover(AppStateIconView& view, bool inside) {
        const std::optional<QRectF> frame = dock()->inputs().frameRegistry->screenFrame(view.iconId());
        if (frame) sim.input().moveTo(inside ? frame->center() : frame->center() + QPointF(0, 400));
        for (QWidget* target : {static_cast<QWidget*>(&view), static_cast<QWidget*>(&view.dockIcon())}) {
            if (inside) {
                QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
                QCoreApplication::sendEvent(target, &enter);
            } else {
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(target, &leave);
            }
        }
    }
    static varomint::PanelCoordinator& panel() { return varomint::PanelCoordinator::shared(); }

    std::unique_ptr<PreviewsSettingsPage> page;
};

TEST_F(PreviewsProgramTest, TurningWindowPreviewsOnFromThePageMakesRestingOnATileShowItsWindows) {
    launch();
    settle(3s);
    openPage(PreviewsSettingsPage::Pane::dockPreviews);
    AppStateIconView* safari = tile(QStringLiteral("com.apple.Safari"));
    ASSERT_NE(safari, nullptr);
    hover(*safari, true);
    settle(2s);
    EXPECT_FALSE(panel().currentlyDisplayedID().has_value()) << "previews are off";
    hover(*safari, false);
    settle(2s);

    auto* block = page->findChild<varomint::DockPreviewSettings*>();
    ASSERT_NE(block, nullptr);
    block->windowPreviewsToggle()->toggle()->click();
    settle(100ms);
    ASSERT_TRUE(varomint::Defaults::standard().get(K::enableWindowPreviews()));
    safari = tile(QStringLiteral("com.apple.Safari"));
    ASSERT_NE(safari, nullptr);
    hover(*safari, true);
    settle(2s);
    EXPECT_EQ(panel().currentlyDisplayedID(), safari->iconId()) << "no restart needed";
    hover(*safari, false);
    settle(2s);
}

TEST_F(PreviewsProgramTest, TheSharedPanesCaptureSettingsReachTheProgramsWindowLibrary) {
    set(K::windowPreviewCacheDuration(), 45.0);
    launch();
    settle(3s);
    quellarix::Quellarix& library = quellarix::Quellarix::shared();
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
