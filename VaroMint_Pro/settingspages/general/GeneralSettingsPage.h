#pragma once

#include "Corvalle/shell/SettingsScrollablePage.h"
#include "Platform/core/Subscription.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dockmodel/DockScreenMode.h"
#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QMap>
#include <QString>

#include <QList>

#include <functional>
#include <memory>
#include <vector>

namespace corvalle {
class SettingsSection;
}

namespace quellarix {
class SystemPermissions;
}

namespace varomint {

class DockItemIconMemo;
class AppActions;
class AvoidDockOverlapToggle;
class Defaults;
class DockProfileManager;
class HideInFullscreenToggle;
class NativeDockSettingsSection;
class PerDisplayDockSettingsSection;
class ScreenFunctionsState;

// The "Placement & Hiding" page: window behaviour, the dock's edge and displays, auto-hide, the system Dock and start-up. [main]
class GeneralSettingsPage : public corvalle::SettingsScrollablePage {
    Q_OBJECT

public:
    // The settings whose change rebuilds the dock windows, compared value by value.
    struct DockLayoutKey {
        DockScreenMode screenMode;
        DockPosition dockPosition;
        QMap<QString, DockPosition> displayDockPositionMapping;
        QMap<QString, QString> displayProfileMapping;
        QMap<QString, bool> displayDockEnabledMapping;
        bool hideInFullscreen;

        static DockLayoutKey current(const Defaults& defaults);
        bool operator==(const DockLayoutKey&) const = default;
    };

    // The Accessibility rows follow `permissions`, which the page refreshes when it is shown; the
    // displays are named with `screenMemory`, which outlives the page; the application picker
    // keeps its icons in `iconMemo`, when given.
    GeneralSettingsPage(AppActions* appActions, DockProfileManager& profiles, quellarix::SystemPermissions& permissions,
                        ScreenFunctionsState& screenMemory, DockItemIconMemo* iconMemo = nullptr,
                        QWidget* parent = nullptr);
    ~GeneralSettingsPage() override;

    corvalle::SettingsSection* windowBehaviorSection() const { return windowBehavior_; }
    corvalle::SettingsSection* autoHideSection() const { return autoHide_; }
    corvalle::SettingsSection* startupSection() const { return startup_; }
    AvoidDockOverlapToggle* avoidDockOverlapToggle() const { return avoidDockOverlap_; }
    HideInFullscreenToggle* hideInFullscreenToggle() const { return hideInFullscreen_; }

    // Tears down and recreates the dock windows, while the dock runs.
    void rebuildDockWindows();

protected:
    void showEvent(QShowEvent* event) override;

private:
    corvalle::SettingsSection* makeWindowBehaviorSection();
    corvalle::SettingsSection* makeAutoHideSection();
    corvalle::SettingsSection* makeStartupSection();
    void observeChanges();
    void followDockLayout();
    // Calls `handler` with the old and the new value after each change of the key, on the main
    // queue, while the page lives.
    template <typename T>
    void onChange(const SettingsKey<T>& key, std::function<void(const T& oldValue, const T& newValue)> handler);
    // `row` is shown only while `key` is on.
    void showWhile(QWidget* row, const SettingsKey<bool>& key);

    AppActions* appActions_;
    quellarix::SystemPermissions& permissions_;
    DockItemIconMemo* const iconMemo_;
    const Defaults& defaults_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<platform::Subscription> observations_;
    DockLayoutKey dockLayoutKey_;

    corvalle::SettingsSection* windowBehavior_ = nullptr;
    PerDisplayDockSettingsSection* positionAndDisplay_ = nullptr;
    corvalle::SettingsSection* autoHide_ = nullptr;
    NativeDockSettingsSection* nativeDock_ = nullptr;  // none where the desktop has no system Dock
    corvalle::SettingsSection* startup_ = nullptr;
    AvoidDockOverlapToggle* avoidDockOverlap_ = nullptr;
    HideInFullscreenToggle* hideInFullscreen_ = nullptr;
};

}  // namespace varomint
