#include "VaroMint_Pro/widgets/stack/WidgetMediaAccess.h"

#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"

namespace varomint {

std::optional<WidgetMediaAccess> WidgetMediaAccess::of(const std::shared_ptr<MediaServiceProtocol>& service) {
    if (!service) return std::nullopt;
    return WidgetMediaAccess{.hasMedia = [service] { return service->hasMedia(); },
                             .togglePlayPause = [service] { service->togglePlayPause(); }};
}

}  // namespace varomint
