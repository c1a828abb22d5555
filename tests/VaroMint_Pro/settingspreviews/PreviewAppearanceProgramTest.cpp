// The running program's dock previews follow the dock preview appearance settings: a change
// made in the settings view shows on the next panel opened from a tile.

#include "tests/VaroMint_Pro/app/AppShellFixture.h"
#include "tests/VaroMint_Pro/app/DeskScenario.h"

#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/sim/SimInput.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/app/AppContainer.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/dock/DockLiveWindowPreviewView.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceSettings.h"
#include "support/PointerEvents.h"

#include <QApplication>
#include <QSlider>

#include <chrono>

namespace settingspreviews_test {
namespace {

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;
using varomint::AppStateIconView;

class PreviewAppearanceProgramTest : public AppShellTest {
protected:
    PreviewAppearanceProgramTest() : AppShellTest(deskScenario()) {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        set(K::hasCompletedOnboarding(), true);
        set(K::enableWindowPreviews(), true);
        set(K::hoverToActivate(), true);
        varomint::DockProfile profile(
            QStringLiteral("desk"), QStringLiteral("Desk"),
            varomint::DockConfiguration{{varomint::DockItem(varomint::DockItem::App{
                .bundleIdentifier = QStringLiteral("com.apple.Safari"), .name = QStringLiteral("Safari")})}});
        withProfiles([profile](varomint::DockProfileManager& profiles) {
            profiles.setProfiles({profile});
            profiles.setActiveProfile(profile.id);
        });
    }
    ~PreviewAppearanceProgramTest() override {
        settings.reset();
        if (delegate) sim.platform().application().terminate();
    }

    void settle(std::chrono::milliseconds time = 1s) {
        sim.exec().advance(time);
        sim.exec().runUntilIdle();
        sim.processQtEvents();
        sim.exec().runUntilIdle();
    }
    AppStateIconView* safari() {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* view = qobject_cast<AppStateIconView*>(widget);
                view && view->isVisible() && view->fields().state.bundleIdentifier == "com.apple.Safari")
                return view;
        return nullptr;
    }
    varomint::DockRootView* dockOf(QWidget* tile) {
        for (QWidget* w = tile; w; w = w->parentWidget())
            if (auto* root = qobject_cast<varomint::DockRootView*>(w)) return root;
        return nullptr;
    }
    // The previews of Safari's tile, opened by resting the pointer on it, then closed again.
    std::optional<varomint::PreviewConfiguration> previewsShown() {
        AppStateIconView* tile = safari();
        if (!tile) return std::nullopt;
        const std::optional<QRectF> frame = dockOf(tile)->inputs().frameRegistry->screenFrame(tile->iconId());
        if (frame) sim.input().moveTo(frame->center());
        pointer::enter(*tile, QPointF(10, 10));
        pointer::enter(tile->dockIcon(), QPointF(10, 10));
        settle(2s);
        std::optional<varomint::PreviewConfiguration> shown;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* view = qobject_cast<varomint::DockLiveWindowPreviewView*>(widget); view && view->isVisible())
                shown = view->model().configuration();
        if (frame) sim.input().moveTo(frame->center() + QPointF(0, 400));
        pointer::leave(*tile);
        pointer::leave(tile->dockIcon());
        settle(3s);
        return shown;
    }
    QWidget* row(const QString& id) {
        for (QWidget* w : settings->findChildren<QWidget*>())
            if (corvalle::settings_search::searchTargetId(*w) == id) return w;
        return nullptr;
    }

    std::unique_ptr<varomint::PreviewAppearanceSettings> settings;
};

TEST_F(PreviewAppearanceProgramTest, ChangesMadeInTheViewReachTheNextDockPreviewPanel) {
    launch();
    settle(3s);
    const std::optional<varomint::PreviewConfiguration> before = previewsShown();
    ASSERT_TRUE(before.has_value()) << "resting on the tile opens its previews";
    EXPECT_TRUE(before->showTitle);
    EXPECT_EQ(before->compactThreshold, 0);

    settings = std::make_unique<varomint::PreviewAppearanceSettings>(
        *delegate->container().varoMintService, permissions(), varomint::PreviewContext::dockPreview,
        varomint::PreviewAppearanceSettingsContentMode::settings);
    settings->show();
    settle(100ms);
    auto* showTitle = dynamic_cast<corvalle::SettingsToggle*>(row("previews.showTitle"));
    ASSERT_NE(showTitle, nullptr);
    showTitle->toggle()->click();
    settings->compactThresholdSlider()->setValue(1);
    settle(100ms);

    const std::optional<varomint::PreviewConfiguration> after = previewsShown();
    ASSERT_TRUE(after.has_value());
    EXPECT_FALSE(after->showTitle);
    EXPECT_EQ(after->compactThreshold, 1);
    EXPECT_EQ(get(K::windowSwitcherPreviewShowTitle()), true) << "the switcher keeps its own title setting";
}

}  // namespace
}  // namespace settingspreviews_test
