#include "VaroMint_Pro/app/AppContainer.h"

#include "VaroMint_Pro/app/UpdaterState.h"
#include "VaroMint_Pro/previews/VaroMintService.h"

namespace varomint {

namespace {

std::shared_ptr<UpdaterState> sharedUpdaterState() {
    UpdaterState& state = UpdaterState::shared();
    return state.shared_from_this();
}

}  // namespace

AppContainer::AppContainer(platform::Platform& /*platform*/)
    : mediaService(nullptr),  // the now-playing service, when it exists
      updaterState(sharedUpdaterState()),
      updateService(*updaterState),
      audioService(nullptr),               // the audio device service
      varoMintService(std::make_shared<VaroMintService>()),
      keyboardInputRouter(nullptr),        // the key router (with its bare-key provider and shortcut hook)
      windowSwitcherController(nullptr),   // on varoMintService and keyboardInputRouter
      glanceController(nullptr) {}         // on varoMintService and keyboardInputRouter

AppContainer::~AppContainer() = default;

}  // namespace varomint
