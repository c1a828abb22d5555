#include "VaroMint_Pro/nowplaying/panel/SourceApplicationOpener.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "VaroMint_Pro/nowplaying/MediaSource.h"
#include "VaroMint_Pro/previews/PreviewService.h"

namespace varomint {

void openMediaSourceApplication(const MediaInfo& media, const QPointer<PreviewService>& varoMintService) {
    const platform::RunningApplicationRef app = MediaSource::sourceApplication(media);
    if (!app) return;
    const std::shared_ptr<quellarix::AppWindowState> state =
        varoMintService ? varoMintService->facade().appWindowState(*app) : nullptr;
    if (state && state->hasWindows() && varoMintService) {
        platform::spawn(platform::Platform::current().executor().main(),
                        varoMintService->windowActions().focusApplicationWindow(state, app, true));
        return;
    }
    if (app->isHidden()) app->unhide();
    app->activate();
}

}  // namespace varomint
