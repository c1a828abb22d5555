#include "VaroMint_Pro/app/AppContainer.h"

#include "VaroMint_Pro/app/UpdaterDockStatus.h"
#include "VaroMint_Pro/app/UpdaterState.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceManager.h"
#include "VaroMint_Pro/previews/capture/PreviewCaptureScheduler.h"
#include "VaroMint_Pro/previews/dock/SystemDockPreviewHover.h"
#include "VaroMint_Pro/previews/glance/GlanceController.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/keyboard/ShortcutClaims.h"
#include "VaroMint_Pro/menubar/MenuBarService.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/keyboard/ShortcutRules.h"
#include "VaroMint_Pro/nowplaying/MediaRemoteService.h"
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
std::shared_ptr<SwitcherPanelHost> makeSwitcherPanel(PreviewService& service) {
    return std::make_shared<SharedPanelSwitcherHost>(
        PanelCoordinator::shared(),
        [&service](const SwitcherPanelRequest& request) -> std::unique_ptr<SwitcherSessionContent> {
            if (!request.state) return nullptr;
            return std::make_unique<WindowSwitcherSessionPreviewPanelContent>(*request.state, service,
                                                                              request.configuration, request.callbacks);
        });
}

std::shared_ptr<UpdaterState> sharedUpdaterState() {
    UpdaterState& state = UpdaterState::shared();
    return state.shared_from_this();
}

}  // namespace

AppContainer::AppContainer(platform::Platform& platform)
    : dockProfiles(std::make_unique<DockProfileManager>(Defaults::standard())),
      mediaService(MediaRemoteService::shared()),
      updaterState(sharedUpdaterState()),
      updateService(*updaterState),
      dockUpdateStatus(std::make_unique<UpdaterDockStatus>(updateService)),
      audioService(std::make_shared<AudioDeviceManager>()),
      varoMintService(std::make_shared<PreviewService>()),
      keyboardInputRouter(makeKeyboardInputRouter(platform)),
      shortcutClaims(std::make_unique<ShortcutClaims>(platform, Defaults::standard(), *keyboardInputRouter)),
      switcherPanel(makeSwitcherPanel(*varoMintService)),
      windowSwitcherController(std::make_shared<WindowSwitcherController>(*varoMintService, *keyboardInputRouter,
                                                                          *switcherPanel)),
      glanceController(std::make_shared<GlanceController>(*varoMintService, *keyboardInputRouter, platform)),
      dockPreviews(std::make_shared<SystemDockPreviewHover>(*varoMintService, platform)),
      menuBarService(std::make_unique<MenuBarService>(platform)) {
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
    QObject::connect(&WidgetMarketplace::shared(), &WidgetMarketplace::widgetForgotten, dockProfiles.get(),
                     &DockProfileManager::removeWidgetsFromStacks);
}

AppContainer::~AppContainer() = default;

}  // namespace varomint
