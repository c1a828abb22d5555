#pragma once

#include "VaroMint_Pro/widgets/panels/WidgetPanelBuilders.h"

#include <memory>
#include <optional>

namespace varomint {

class MediaServiceProtocol;

// The panel a now-playing widget opens: the now-playing card while something plays, else the
// fan of its media sources (no panel background, no scrolling). Nothing without a service.
struct NowPlayingPanelBuilder {
    // On a bottom or top dock, and on a left or right one.
    static constexpr double kFanOutClampInsetHorizontal = 180;
    static constexpr double kFanOutClampInsetVertical = 36;

    std::shared_ptr<MediaServiceProtocol> mediaService;

    std::optional<WidgetPanelContent> operator()(const WidgetPanelContext& context, bool hasMedia) const;
};

}  // namespace varomint
