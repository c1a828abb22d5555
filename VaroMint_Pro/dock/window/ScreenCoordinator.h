#pragma once

#include "VaroMint_Pro/dockmodel/DockScreenMode.h"
#include "VaroMint_Pro/dock/window/DockWindowContent.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

#include "Platform/core/Subscription.h"
#include "Platform/exec/WorkItem.h"
#include "Platform/screens/Screen.h"
#include "Quellarix/spaces/WindowSpaceError.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>

#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Platform;
}

namespace quellarix {
class FloatingAgentWatcher;
class Quellarix;
class WindowOverlaySpace;
}

namespace varomint {

class ActiveWindowHider;
class AudioDeviceServiceProtocol;
class Defaults;
class DockExpansionController;
class DockIconHoverSuppression;
class DockProfileManager;
class RetiredDockWindows;
class DockView;
class DockIntellihideMonitor;
class DockNavController;
class DockPresenceMonitor;
class DockUpdateStatus;
class KeyboardInputRouter;
class LiquidGlass;
class MediaServiceProtocol;
class TrashStatusMonitor;
class DockWindow;
class FileTrayState;
class FileTrayPinnedFolderContentStore;
class FileTrayStorage;
class PanelCoordinator;
class PreviewService;
class WeatherClient;

// Puts the dock on screen: one dock window per target display, each hosting the content the
// factory builds for it. All windows are rebuilt together, only when the target displays'
// layout signature changed or a window's frame no longer matches (0.5 s after the last of a
// burst of display changes). A settings change that alters a window's thickness or edge
// resizes the windows at once. Main thread.
class ScreenCoordinator : public QObject {
    Q_OBJECT

public:
    using OverlaySpaceMaker =
        std::function<std::expected<std::shared_ptr<quellarix::WindowOverlaySpace>, quellarix::WindowSpaceError>()>;

    struct Services {
        PreviewService& previews;
        PanelCoordinator& panel;
        // The profiles each dock shows and the direct profile shortcuts switch.
        DockProfileManager& profiles;
        // Where closed windows wait out the turn that closed them; it goes before the services
        // their views reach.
        RetiredDockWindows& retiredWindows;
        // The file tray every dock window shows, each with a selection of its own, and the
        // listings of the pinned folders beside it.
        FileTrayStorage& fileTray;
        FileTrayPinnedFolderContentStore& folderContents;
        // What the screen functions of every dock remember; it outlives the coordinator.
        ScreenFunctionsState& screenMemory;
        // Default: each display's dock container, given the services below and the shared ones.
        DockContentFactory contentFactory = {};
        std::shared_ptr<MediaServiceProtocol> mediaService = {};
        std::shared_ptr<AudioDeviceServiceProtocol> audioService = {};
        // The forecasts and places every dock's weather tiles and panels show.
        std::shared_ptr<WeatherClient> weatherService = {};
        KeyboardInputRouter* keyboardInputRouter = nullptr;
        // The program's update, which every dock shows; none shows none.
        DockUpdateStatus* updateStatus = nullptr;
        // The hover suppression every dock's tiles share; none suppresses no hover.
        DockIconHoverSuppression* hoverSuppression = nullptr;
        // The system's glass every dock background is drawn with; none draws the frosted ones.
        LiquidGlass* liquidGlass = nullptr;
        // The dock view each default container shows; a placeholder row without one.
        std::function<DockView*(QWidget* parent)> dockViewFactory = {};
        // Default: a space at level 100 that steps back under the windows of floatingAgents.
        OverlaySpaceMaker makeOverlaySpace = {};
        // The floating agents whose windows the default space steps back under; none: no agent.
        quellarix::FloatingAgentWatcher* floatingAgents = nullptr;
        // The window tracking whose wake recovery and frontmost application keyboard
        // navigation follows; none leaves both out.
        quellarix::Quellarix* facade = nullptr;
    };

    static constexpr double kScreenChangeDelaySeconds = 0.5;
    static constexpr double kFrameTolerance = 0.5;
    static constexpr qint32 kOverlaySpaceLevel = 100;

    // The first windows appear on the next turn of the main queue.
    ScreenCoordinator(platform::Platform& platform, Defaults& store, Services services);
    ~ScreenCoordinator() override;
    ScreenCoordinator(const ScreenCoordinator&) = delete;
    ScreenCoordinator& operator=(const ScreenCoordinator&) = delete;

    // Closes every window and opens one per target display.
    void setupWindows();
    void teardownWindows();
    void resetExpansionControllers();

    // The dock windows by display number.
    QList<quint32> displayIDs() const;
    DockWindow* window(quint32 displayID) const;
    DockExpansionController* expansionController(quint32 displayID) const;
    FileTrayState* fileTrayState(quint32 displayID) const;
    const std::optional<QString>& lastAppliedLayoutSignature() const { return lastAppliedLayoutSignature_; }
    std::shared_ptr<quellarix::WindowOverlaySpace> overlaySpace() const { return overlaySpace_; }

    // The screens that get a dock, in the order of the system's list.
    QList<platform::Screen> targetScreens(DockScreenMode mode) const;
    QString layoutSignature(DockScreenMode mode, const QList<platform::Screen>& screens) const;
    // The strip along the display's dock edge, or its whole visible frame while its dock holds
    // an open popover. Screen coordinates.
    QRectF windowFrame(const platform::Screen& screen) const;
    bool hasStaleWindowFrame(const QList<platform::Screen>& targets);

    // Shared by all dock windows, made with the coordinator.
    DockNavController& dockNavController() const;
    DockIntellihideMonitor& intellihideMonitor() const;
    DockPresenceMonitor& presenceMonitor() const;
    // Hides the frontmost window for its shortcut; what it hid comes back when the dock stops.
    ActiveWindowHider& activeWindowHider() const;
    TrashStatusMonitor& trashMonitor() const;

signals:
    void windowsChanged();

private:
    // The dock's keyboard navigation reads its keys and the desktop through these.
    void wireKeyboardNavigation();
    // The window and what was made with it; all dropped together.
    struct WindowRecord {
        std::unique_ptr<DockWindow> window;
        std::shared_ptr<DockExpansionController> expansionController;
        std::shared_ptr<FileTrayState> fileTrayState;
    };
    struct StaleFrame {
        quint32 displayID = 0;
        QRectF expected;
    };

    void createWindow(const platform::Screen& screen);
    DockWindowContent makeContainer(const DockWindowContext& context);
    void closeWindows(std::map<quint32, WindowRecord> records);
    std::shared_ptr<quellarix::WindowOverlaySpace> ensureOverlaySpace();
    void observeScreenChanges();
    void observeThicknessSettings();
    void scheduleScreenChange();
    void handleScreenChange();
    void resizeToSettings();
    DockScreenMode screenMode() const;
    std::vector<StaleFrame> staleWindows(const QList<platform::Screen>& targets, bool stopAtFirst);

    platform::Platform& platform_;
    Defaults& store_;
    Services services_;
    ScreenFunctions screenFunctions_;
    // Kept alive by closed windows until their views are gone.
    struct SharedServices;
    std::shared_ptr<SharedServices> shared_;
    std::map<quint32, WindowRecord> windows_;
    std::shared_ptr<quellarix::WindowOverlaySpace> overlaySpace_;
    platform::Subscription screenChangeObserver_;
    std::vector<platform::Subscription> settingsObservers_;
    platform::WorkItem screenChangeWorkItem_;
    std::optional<QString> lastAppliedLayoutSignature_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varomint
