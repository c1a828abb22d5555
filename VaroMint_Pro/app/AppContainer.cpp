#include "VaroMint_Pro/app/AppContainer.h"

#include "VaroMint_Pro/app/UpdaterDockStatus.h"
#include "VaroMint_Pro/app/UpdaterState.h"
#include "Platform/core/Platform.h"
#include "Platform/dynamic/ProcessSymbolResolver.h"
#include "Platform/exec/Executor.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "Quellarix/overlay/OverlayManager.h"
#include "Quellarix/system/ScreenLockObserver.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/filetray/FileThumbnailCache.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/PinnedFolderBookmarkCache.h"
#include "VaroMint_Pro/folders/DockItemIconMemo.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceManager.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"
#include "VaroMint_Pro/weather/WeatherClient.h"
#include "VaroMint_Pro/previews/capture/PreviewCaptureScheduler.h"
#include "VaroMint_Pro/previews/dock/SystemDockPreviewHover.h"
#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewCoordinator.h"
#include "VaroMint_Pro/previews/glance/GlanceController.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/keyboard/ShortcutClaims.h"
#include "VaroMint_Pro/menubar/MenuBarService.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/keyboard/ShortcutRules.h"
#include "VaroMint_Pro/nowplaying/MediaRemoteService.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPinState.h"
#include "VaroMint_Pro/switcher/SharedPanelSwitcherHost.h"
#include "VaroMint_Pro/switcher/WindowSwitcherController.h"
#include "VaroMint_Pro/switcher/WindowSwitcherSearchPanel.h"
#include "VaroMint_Pro/switcher/WindowSwitcherSessionPreviewPanelContent.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

#include <QPointer>

namespace varomint {

namespace {

std::shared_ptr<KeyboardInputRouter> makeKeyboardInputRouter(platform::Platform& platform) {
    // Before anything reads a shortcut: only a name with its default declared keeps a cleared
    // shortcut cleared.
    ShortcutNames::registerAll(platform.shortcuts());
    auto router = std::make_shared<KeyboardInputRouter>(platform);
    router->setBareKeyShortcutProvider([&platform] {
        return bareKeyShortcutsConfigured(ShortcutContext{Defaults::standard(), platform.shortcuts(), {}});
    });
    return router;
}

// The switcher draws its sessions in the shared panel, with the preview options each session
// brings.
std::shared_ptr<SwitcherPanelHost> makeSwitcherPanel(PanelCoordinator& panels, PreviewService& service) {
    return std::make_shared<SharedPanelSwitcherHost>(
        panels,
        [&service](const SwitcherPanelRequest& request) -> std::unique_ptr<SwitcherSessionContent> {
            if (!request.state) return nullptr;
            return std::make_unique<WindowSwitcherSessionPreviewPanelContent>(*request.state, service,
                                                                              request.configuration, request.callbacks);
        });
}

}  // namespace

AppContainer::AppContainer(platform::Platform& platform)
    : screenMemory(std::make_unique<ScreenFunctionsState>()),
      windowLibrary(quellarix::Quellarix::create(platform)),
      dockProfiles(std::make_unique<DockProfileManager>(
          Defaults::standard(), DockProfileManager::displaysOf(ScreenFunctions(platform.screens(), *screenMemory)))),
      widgetMarketplace(std::make_unique<WidgetMarketplace>(Defaults::standard())),
      permissions(std::make_unique<quellarix::SystemPermissions>(platform)),
      fileTray(std::make_unique<FileTrayStorage>(platform, FileTrayStorage::Filling::onRestore)),
      pinnedFolderBookmarks(std::make_unique<PinnedFolderBookmarkCache>()),
      pinnedFolderContents(std::make_unique<FileTrayPinnedFolderContentStore>(pinnedFolderBookmarks.get())),
      fileThumbnails(std::make_unique<FileThumbnailCache>(platform)),
      dockItemIcons(std::make_unique<DockItemIconMemo>()),
      panels(std::make_unique<PanelCoordinator>(*screenMemory)),
      fullSizePreview(std::make_unique<WindowFullSizePreviewCoordinator>(
          platform, WindowFullSizePreviewCoordinator::facadeLookup(*windowLibrary), panels.get())),
      hoverSuppression(std::make_unique<DockIconHoverSuppression>()),
      processSymbols(std::make_unique<platform::ProcessSymbolResolver>()),
      liquidGlass(std::make_unique<LiquidGlass>(*processSymbols)),
      mediaService(std::make_shared<MediaRemoteService>(platform.nowPlaying(), platform.clock(),
                                                        platform.executor().main())),
      updaterState(std::make_shared<UpdaterState>(platform)),
      updateService(*updaterState),
      dockUpdateStatus(std::make_unique<UpdaterDockStatus>(updateService)),
      audioService(std::make_shared<AudioDeviceManager>()),
      volume(std::make_unique<VolumeController>(platform)),
      weatherService(std::make_shared<WeatherClient>(platform)),
      varoMintService(
          std::make_shared<PreviewService>(*windowLibrary, *screenMemory, panels.get(), fullSizePreview.get())),
      keyboardInputRouter(makeKeyboardInputRouter(platform)),
      shortcutClaims(std::make_unique<ShortcutClaims>(platform, Defaults::standard(), *keyboardInputRouter)),
      switcherPanel(makeSwitcherPanel(*panels, *varoMintService)),
      windowSwitcherController(std::make_shared<WindowSwitcherController>(*varoMintService, *keyboardInputRouter,
                                                                          *switcherPanel)),
      glanceController(std::make_shared<GlanceController>(*varoMintService, *keyboardInputRouter, platform, *panels)),
      dockPreviews(std::make_shared<SystemDockPreviewHover>(*varoMintService, platform, *panels)),
      menuBarService(std::make_unique<MenuBarService>(platform)),
      screenLock(std::make_unique<quellarix::ScreenLockObserver>(platform)),
      overlays(std::make_unique<quellarix::OverlayManager>(*screenLock, platform)),
      nowPlayingPins(std::make_unique<NowPlayingPinState>(*overlays)) {
    windowSwitcherController->setSearchPanelFactory([](SwitcherSearchPanel::QueryChange onQueryChange) {
        return std::make_unique<WindowSwitcherSearchPanel>(std::move(onQueryChange));
    });
    platform::Queue& main = platform.executor().main();
    shortcutChanges_ = platform.shortcuts().onChanged([&main, router = QPointer(keyboardInputRouter.get())](const QString&) {
        main.post([router] {
            if (router) router->updateTapEnabled();
        });
    });
    windowSwitcherController->setCaptureRequests(&varoMintService->captureScheduler());
    // A widget the marketplace no longer has leaves every widget stack.
    QObject::connect(widgetMarketplace.get(), &WidgetMarketplace::widgetForgotten, dockProfiles.get(),
                     [&stacks = dockProfiles->stackEdits()](const QString& typeId) { stacks.removeWidgetsFromStacks(typeId); });
}

AppContainer::~AppContainer() {
    // What the panel shows reads the services made after it: it goes while they all stand.
    panels->takeDown();
}

}  // namespace varomint
