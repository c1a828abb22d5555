#pragma once

#include "Platform/core/Subscription.h"

#include <memory>

namespace platform {
class Platform;
class SymbolResolver;
}

namespace quellarix {
class OverlayManager;
class Quellarix;
class ScreenLockObserver;
class SystemPermissions;
}

namespace varomint {

class AudioDeviceServiceProtocol;
class DockIconHoverSuppression;
class DockItemIconMemo;
class DockProfileManager;
class FileThumbnailCache;
class FileTrayPinnedFolderContentStore;
class FileTrayStorage;
class GlanceController;
class PinnedFolderBookmarkCache;
class ScreenFunctionsState;
class KeyboardInputRouter;
class LiquidGlass;
class ShortcutClaims;
class MenuBarService;
class NowPlayingPinState;
class MediaServiceProtocol;
class PanelCoordinator;
class SwitcherPanelHost;
class SystemDockPreviewHover;
class UpdaterDockStatus;
class VolumeController;
class UpdaterState;
class WeatherClient;
class UpdateServiceProtocol;
class PreviewService;
class WidgetMarketplace;
class WindowFullSizePreviewCoordinator;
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

    // What the screen functions remember (display keys, the screen last under the pointer),
    // which every dock, panel, preview, settings page and script command that reads the screens
    // shares; made first, so that it outlives them all.
    const std::unique_ptr<ScreenFunctionsState> screenMemory;
    // The window library every preview, dock and window command reads; made before all that
    // reach it.
    const std::shared_ptr<quellarix::Quellarix> windowLibrary;
    // The dock profiles every dock, settings window and script command reads and edits; made
    // before everything that reaches it, so that it outlives them.
    const std::unique_ptr<DockProfileManager> dockProfiles;
    // The plug-in widgets the widget stacks show and the settings window installs; a widget it
    // forgets leaves every stack of the profiles above.
    const std::unique_ptr<WidgetMarketplace> widgetMarketplace;
    // The accessibility and screen-capture grants the settings window shows and refreshes.
    const std::unique_ptr<quellarix::SystemPermissions> permissions;
    // The file tray every dock window shows and the File Tray settings page keeps in step with
    // its persistence; empty until the launch restores the Shelf.
    const std::unique_ptr<FileTrayStorage> fileTray;
    // Where the pinned folders' bookmarks led, which the listings below and the File Tray
    // settings page resolve through, each bookmark once in the program's life.
    const std::unique_ptr<PinnedFolderBookmarkCache> pinnedFolderBookmarks;
    // The listings of the folders pinned beside the tray, which every dock window's footer
    // shares; its scanners stop when it goes.
    const std::unique_ptr<FileTrayPinnedFolderContentStore> pinnedFolderContents;
    // The thumbnails of the file tray's tiles; its requests still unanswered end when it goes.
    const std::unique_ptr<FileThumbnailCache> fileThumbnails;
    // The icons the docks' folder and group views and the settings window's application pickers
    // have drawn; before the panel below, since the folder views it shows empty it as they go.
    const std::unique_ptr<DockItemIconMemo> dockItemIcons;
    // The one floating panel every transient surface shows in, and the full-size window a
    // preview card opens over it; made before everything that shows in them.
    const std::unique_ptr<PanelCoordinator> panels;
    const std::unique_ptr<WindowFullSizePreviewCoordinator> fullSizePreview;
    // The hover every dock's tiles defer while a dock scrolls; made before the docks.
    const std::unique_ptr<DockIconHoverSuppression> hoverSuppression;
    // The system's glass that every dock background and the Appearance page look up, over the
    // running process's symbols; once for the program, as what it finds never changes.
    const std::unique_ptr<const platform::SymbolResolver> processSymbols;
    const std::unique_ptr<LiquidGlass> liquidGlass;
    // Held by protocol, in the order they are made.
    // The track now playing, which the docks' now-playing tiles, their panels and app tiles read.
    const std::shared_ptr<MediaServiceProtocol> mediaService;
    // The update state the delegate binds to the updater; the about page and the docks follow it.
    const std::shared_ptr<UpdaterState> updaterState;  // also the update service below
    UpdateServiceProtocol& updateService;
    // The update as the docks show it.
    const std::unique_ptr<UpdaterDockStatus> dockUpdateStatus;
    const std::shared_ptr<AudioDeviceServiceProtocol> audioService;
    // The output volume every dock's widget stacks and drawer show and change.
    const std::unique_ptr<VolumeController> volume;
    // The forecasts, the remembered places and where the computer is now, which every dock's
    // weather tiles and panels and the settings window's weather options share.
    const std::shared_ptr<WeatherClient> weatherService;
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
    // Whether the screen is locked, and the one overlay window pinned above every other that
    // hides while it is.
    const std::unique_ptr<quellarix::ScreenLockObserver> screenLock;
    const std::unique_ptr<quellarix::OverlayManager> overlays;
    // The now-playing card pinned above every window, which every dock's now-playing card pins.
    const std::unique_ptr<NowPlayingPinState> nowPlayingPins;

private:
    // Every change of a stored shortcut re-decides the key tap: a bare-key shortcut needs it.
    platform::Subscription shortcutChanges_;
};

}  // namespace varomint
