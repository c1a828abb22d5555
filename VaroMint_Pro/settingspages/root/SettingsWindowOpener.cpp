#include "VaroMint_Pro/settingspages/root/SettingsWindowOpener.h"

#include "Corvalle/shell/SettingsWindowManager.h"
#include "Platform/core/Platform.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settingspages/root/SettingsView.h"

namespace varomint {

namespace {

const QString kProductName = QStringLiteral("VaroMint Pro");

}  // namespace

SettingsWindowOpener::SettingsWindowOpener(AppActions& appActions, DockProfileManager& profiles,
                                           ScreenFunctionsState& screenMemory, PanelCoordinator& panels, WidgetMarketplace& marketplace,
                                           quellarix::SystemPermissions& permissions, FileTrayStorage& fileTray,
                                           PinnedFolderBookmarkCache& pinnedFolderBookmarks, LiquidGlass& glass,
                                           DockItemIconMemo& iconMemo, WeatherClient& weather,
                                           platform::Platform& platform, QObject* parent)
    : QObject(parent), appActions_(appActions), profiles_(profiles), screenMemory_(screenMemory), panels_(panels), marketplace_(marketplace),
      permissions_(permissions), fileTray_(fileTray), pinnedFolderBookmarks_(pinnedFolderBookmarks), glass_(glass),
      iconMemo_(iconMemo), weather_(weather),
      platform_(platform) {}

SettingsWindowOpener::~SettingsWindowOpener() = default;

bool SettingsWindowOpener::isVisible() const { return manager_ && manager_->isVisible(); }

void SettingsWindowOpener::openSettingsWindow(std::optional<int> page, bool presentsSetupIntro) {
    if (page) navigation_.setRequestedPage(*page);
    // A window that shows content keeps it; the next content is built from the request that
    // brings the window back, so a set-up introduction is shown once, for the request that asked.
    if (!manager_ || !manager_->window() || !manager_->window()->hasContent()) {
        contentPage_ = page;
        contentIntro_ = presentsSetupIntro;
    }
    if (!manager_) {
        manager_ = std::make_unique<corvalle::SettingsWindowManager>(
            kProductName, true, [this] { return makeContent(); }, QSizeF(kWindowWidth, kWindowHeight),
            QSizeF(kMinWindowWidth, kMinWindowHeight), platform_);
        // Only this window's closing clears the setting; another window of the same title does not.
        connect(manager_.get(), &corvalle::SettingsWindowManager::windowWillClose, this,
                [this] {
                    setVisibleSetting(false);
                    emit windowClosed();
                });
    }
    manager_->show();
    // Without a screen nothing was shown, and the dock must not act as if the window were open.
    if (isVisible()) setVisibleSetting(true);
}

std::unique_ptr<QWidget> SettingsWindowOpener::makeContent() {
    return std::make_unique<SettingsView>(
        SettingsView::Fields{.appActions = &appActions_,
                             .panels = &panels_,
                             .navigationState = &navigation_,
                             .initialPage = contentPage_,
                             .presentsSetupIntro = contentIntro_,
                             .fileTray = &fileTray_,
                             .pinnedFolderBookmarks = &pinnedFolderBookmarks_,
                             .iconMemo = &iconMemo_,
                             .weather = &weather_},
        profiles_, screenMemory_, marketplace_, permissions_, glass_, settingsCatalogue_, badgeSlot_, platform_);
}

void SettingsWindowOpener::setVisibleSetting(bool visible) const {
    Defaults(platform_.defaults().standard()).set(SettingsKeys::settingsWindowVisible(), visible);
}

}  // namespace varomint
