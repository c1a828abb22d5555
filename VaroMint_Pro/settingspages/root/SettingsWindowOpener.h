#pragma once

#include "Corvalle/shell/SettingsNewBadgeSlot.h"
#include "VaroMint_Pro/settings/SettingsCatalogue.h"
#include "VaroMint_Pro/settingspages/root/SettingsNavigationState.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace corvalle {
class SettingsWindowManager;
}

namespace platform {
class Platform;
}

namespace quellarix {
class SystemPermissions;
}

namespace varomint {

class AppActions;
class DockItemIconMemo;
class DockProfileManager;
class FileTrayStorage;
class LiquidGlass;
class PinnedFolderBookmarkCache;
class PanelCoordinator;
class ScreenFunctionsState;
class WeatherClient;
class WidgetMarketplace;

// Every request to show the settings window comes here: it records the page asked for, makes the
// one window manager of the program on the first request, shows the window and keeps
// "settingsWindowVisible" in step with it. [main]
class SettingsWindowOpener : public QObject {
    Q_OBJECT

public:
    static constexpr double kWindowWidth = 1040;
    static constexpr double kWindowHeight = 680;
    static constexpr double kMinWindowWidth = 760;
    static constexpr double kMinWindowHeight = 520;

    SettingsWindowOpener(AppActions& appActions, DockProfileManager& profiles, ScreenFunctionsState& screenMemory,
                         PanelCoordinator& panels,
                         WidgetMarketplace& marketplace, quellarix::SystemPermissions& permissions,
                         FileTrayStorage& fileTray, PinnedFolderBookmarkCache& pinnedFolderBookmarks,
                         LiquidGlass& glass, DockItemIconMemo& iconMemo, WeatherClient& weather,
                         platform::Platform& platform, QObject* parent = nullptr);
    ~SettingsWindowOpener() override;

    void openSettingsWindow(std::optional<int> page, bool presentsSetupIntro);

    SettingsNavigationState& navigationState() { return navigation_; }
    // Null before the first request.
    corvalle::SettingsWindowManager* manager() const { return manager_.get(); }
    bool isVisible() const;

signals:
    // The window went, by its close button, the window manager or a script.
    void windowClosed();

private:
    std::unique_ptr<QWidget> makeContent();
    void setVisibleSetting(bool visible) const;

    AppActions& appActions_;
    DockProfileManager& profiles_;
    ScreenFunctionsState& screenMemory_;
    PanelCoordinator& panels_;
    WidgetMarketplace& marketplace_;
    quellarix::SystemPermissions& permissions_;
    FileTrayStorage& fileTray_;
    PinnedFolderBookmarkCache& pinnedFolderBookmarks_;
    LiquidGlass& glass_;
    DockItemIconMemo& iconMemo_;
    WeatherClient& weather_;
    platform::Platform& platform_;
    // The keys every backup the window restores is checked against.
    const SettingsCatalogue settingsCatalogue_;
    SettingsNavigationState navigation_;
    corvalle::SettingsNewBadgeSlot badgeSlot_;
    std::unique_ptr<corvalle::SettingsWindowManager> manager_;
    // The request that builds the next content: the page and set-up introduction it asked for.
    std::optional<int> contentPage_;
    bool contentIntro_ = false;
};

}  // namespace varomint
