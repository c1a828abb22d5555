#include "VaroMint_Pro/dock/interaction/AppExposeAvailability.h"

#include "Platform/core/Platform.h"
#include "Platform/overview/WindowOverview.h"
#include "VaroMint_Pro/dock/interaction/SystemDockItem.h"

namespace varomint {

void probeAppExpose(platform::Platform& platform, std::function<void(bool available)> done) {
    if (SystemDockItem::dockRuns(platform)) {
        done(true);
        return;
    }
    platform.windowOverview().probe(
        [done = std::move(done)](platform::WindowOverview::Kind kind) { done(kind != platform::WindowOverview::Kind::none); });
}

}  // namespace varomint
