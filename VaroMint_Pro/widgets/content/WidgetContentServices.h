#pragma once

#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class ActionButtonActionRunner;
class AudioDeviceServiceProtocol;
class DockExpansionController;
class DockProfileManager;
class FileTrayState;
class MagnificationCoordinator;
class MediaServiceProtocol;
class TrashStatusMonitor;
class VolumeController;
class WeatherClient;
class WidgetMarketplace;

// The services of a widget stack tile that its widget contents draw with; any may be missing,
// and a content whose service is missing is not drawn.
struct WidgetContentServices {
    std::shared_ptr<MediaServiceProtocol> mediaService;
    QPointer<FileTrayState> fileTrayState;
    QPointer<DockExpansionController> expansionController;
    QPointer<TrashStatusMonitor> trashMonitor;
    std::shared_ptr<AudioDeviceServiceProtocol> audioService;
    // The forecasts and places the weather tile shows and the stack prefetches for its panel.
    std::shared_ptr<WeatherClient> weatherService;
    QPointer<MagnificationCoordinator> magnificationCoordinator;
    // The output volume the now-playing tile shows when idle and the stack's scrolling changes.
    VolumeController* volume = nullptr;
    // The dock's own note of a drag over it, for contents that take drops.
    std::function<void(bool)> setDockDropTargeted;
    // The widget stack library the trash tile takes its custom images from, and the custom icons
    // the now-playing tile's source shows with.
    const DockProfileManager* profiles = nullptr;
    // The loaded plug-ins, whose widgets draw their own contents.
    WidgetMarketplace* marketplace = nullptr;

    // The quick actions tile's: the stack's action button settings, its long-press state and
    // the hovered button's name it shows as the tile's hover label.
    struct QuickActions {
        ActionButtonConfiguration config;
        bool showBackgrounds = true;
        double buttonSpacing = 2;
        std::function<bool()> didParentLongPress;
        Binding<std::optional<QString>> hoveredButtonName;
        std::shared_ptr<const ActionButtonActionRunner> runner;
    };
    QuickActions quickActions;
};

}  // namespace varomint
