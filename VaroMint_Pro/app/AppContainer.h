#pragma once

#include "Platform/core/Subscription.h"

#include <memory>

namespace platform {
class Platform;
}

namespace varomint {

class AudioDeviceServiceProtocol;
class DockProfileManager;
class GlanceController;
class KeyboardInputRouter;
class ShortcutClaims;
class MenuBarService;
class MediaServiceProtocol;
class SwitcherPanelHost;
class SystemDockPreviewHover;
class UpdaterDockStatus;
class UpdaterState;
class UpdateServiceProtocol;
class PreviewService;
class WindowSwitcherController;

// The application's long-lived services, created once in a fixed order, held for the life of
// the process and destroyed in reverse. Creating it starts nothing; the dock profiles are read
// from the settings. A service whose feature the program does not have yet is empty; wiring it
// in is its line in the constructor. [main]
class AppContainer {
public:
    explicit AppContainer(platform::Platform& platform);
    ~AppContainer();
    AppContainer(const AppContainer&) = delete;
    AppContainer& operator=(const AppContainer&) = delete;

    // The dock profiles every dock, settings window and script command reads and edits; made
    // first, so that it outlives everything that reaches it.
    const std::unique_ptr<DockProfileManager> dockProfiles;
    // Held by protocol, in the order they are made.
    const std::shared_ptr<MediaServiceProtocol> mediaService;
    const std::shared_ptr<UpdaterState> updaterState;  // also the update service below
    UpdateServiceProtocol& updateService;
    // The update as the docks show it.
    const std::unique_ptr<UpdaterDockStatus> dockUpdateStatus;
    const std::shared_ptr<AudioDeviceServiceProtocol> audioService;
    const std::shared_ptr<PreviewService> varoMintService;
    const std::shared_ptr<KeyboardInputRouter> keyboardInputRouter;
    // Keeps the presses the router may take from the focused application until it has judged them.
    const std::unique_ptr<ShortcutClaims> shortcutClaims;
    // Where the switcher shows its sessions.
    const std::shared_ptr<SwitcherPanelHost> switcherPanel;
    // Both built on the one preview service and key router above.
    const std::shared_ptr<WindowSwitcherController> windowSwitcherController;
    const std::shared_ptr<GlanceController> glanceController;
    // The dock's window previews: the panel shown while the pointer rests on a Dock item.
    const std::shared_ptr<SystemDockPreviewHover> dockPreviews;
    // Menu bars read through accessibility, and the pinned and most-used commands.
    const std::unique_ptr<MenuBarService> menuBarService;

private:
    // Every change of a stored shortcut re-decides the key tap: a bare-key shortcut needs it.
    platform::Subscription shortcutChanges_;
};

}  // namespace varomint
