#pragma once

#include "VaroMint_Pro/nowplaying/panel/NowPlayingCardServices.h"
#include "VaroMint_Pro/widgets/panels/WidgetPanelBuilders.h"

#include <memory>
#include <optional>

namespace varomint {

class DockProfileManager;
class MediaServiceProtocol;

// The panel a now-playing widget opens: the now-playing card while something plays, else the
// fan of its media sources (no panel background, no scrolling). Nothing without a service; the
// service lives at least as long as the view built on it.
struct NowPlayingPanelBuilder {
    // On a bottom or top dock, and on a left or right one.
    static constexpr double kFanOutClampInsetHorizontal = 180;
    static constexpr double kFanOutClampInsetVertical = 36;

    std::shared_ptr<MediaServiceProtocol> mediaService;
    // What the card reaches beyond the service.
    NowPlayingCardServices card;
    // Whose custom icons the media sources show with.
    const DockProfileManager* profiles = nullptr;

    std::optional<WidgetPanelContent> operator()(const WidgetPanelContext& context, bool hasMedia) const;
};

}  // namespace varomint
