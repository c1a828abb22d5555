#pragma once

#include "VaroMint_Pro/settings/DisplayKey.h"
#include "Platform/screens/Screen.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

namespace varomint {

class AudioDeviceServiceProtocol;
class DockIconHoverSuppression;
class DockExpansionController;
class DockIntellihideMonitor;
class DockNavController;
class DockPresenceMonitor;
class DockProfileManager;
class DockUpdateStatus;
class FileTrayState;
class LiquidGlass;
class MediaServiceProtocol;
class PanelCoordinator;
class TrashStatusMonitor;
class PreviewService;
class WeatherClient;

// What the screen coordinator gives a dock container when it creates it: the display and the
// services, fixed for the container's life. The containers never own the shared ones.
struct DockContainerServices {
    platform::Screen screen;
    QString screenIdentifier;  // the stable display identifier
    DisplayKey displayKey;     // the same display, as every per-display setting is looked up
    std::shared_ptr<MediaServiceProtocol> mediaService;
    DockExpansionController* expansionController = nullptr;
    FileTrayState* fileTrayState = nullptr;
    std::shared_ptr<AudioDeviceServiceProtocol> audioService;
    std::shared_ptr<WeatherClient> weatherService;
    PreviewService* varoMintService = nullptr;
    DockNavController* dockNavController = nullptr;
    DockPresenceMonitor* presenceMonitor = nullptr;
    TrashStatusMonitor* trashMonitor = nullptr;
    // The program's update, which dims the dock while it runs; none shows no update.
    DockUpdateStatus* updateStatus = nullptr;
    // The shared panel; always given.
    PanelCoordinator* panelCoordinator = nullptr;
    // The profiles the dock shows; always given.
    DockProfileManager* profiles = nullptr;
    // The hover suppression every dock's tiles share; none suppresses no hover.
    DockIconHoverSuppression* hoverSuppression = nullptr;
    // The system's glass the backgrounds are drawn with; none draws the frosted materials and
    // never the liquid crest.
    LiquidGlass* liquidGlass = nullptr;

    // The shared intellihide monitor; without one, the functions below stand in for it.
    DockIntellihideMonitor* intellihideMonitor = nullptr;
    // The strip the dock occupies on a display, the display leaving, and whether a window
    // overlaps the dock there.
    struct IntellihideSeam {
        std::function<void(const QString& screenIdentifier, const QRectF& strip)> updateDockFrame;
        std::function<void(const QString& screenIdentifier)> removeScreen;
        std::function<bool(const QString& screenIdentifier)> overlaps;
    } intellihide;
};

}  // namespace varomint
