#include "VaroMint_Pro/nowplaying/NowPlayingPanelBuilder.h"

#include "VaroMint_Pro/dockmodel/NowPlayingSettings.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/nowplaying/fanout/NowPlayingMediaSourceFanOutView.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPanelContent.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <QWidget>

namespace varomint {

namespace {

NowPlayingPanelMode panelModeOf(const WidgetInstance& instance) {
    const NowPlayingSettings* settings =
        instance.builtInSettings ? instance.builtInSettings->as<NowPlayingSettings>() : nullptr;
    return settings ? settings->panelMode : NowPlayingPanelMode::compact;
}

}  // namespace

std::optional<WidgetPanelContent> NowPlayingPanelBuilder::operator()(const WidgetPanelContext& context,
                                                                   bool hasMedia) const {
    if (!mediaService) return std::nullopt;
    if (hasMedia) {
        auto content = std::make_unique<NowPlayingPanelContent>(mediaService.get(), context.hidePanel,
                                                                panelModeOf(context.instance), card);
        // The card holds the service by address.
        QObject::connect(content.get(), &QObject::destroyed, [keep = mediaService] {});
        return WidgetPanelContent{.view = std::move(content)};
    }
    FanOutArcStack::Environment environment{.panelScreen = context.panelScreen,
                                            .anchorProjection = context.anchorProjection};
    auto view = std::make_unique<NowPlayingMediaSourceFanOutView>(
        NowPlayingMediaSourceFanOutView::Fields{
            .applications = {.get = context.mediaSources, .set = context.setMediaSources},
            .dockPosition = context.dockPosition,
            .iconSize = Defaults::standard().get(SettingsKeys::fanOutIconSize()),
            .longPressDelay = context.longPressDelay,
            .onDismiss = context.hidePanel},
        NowPlayingMediaSourceFanOutView::Services{
            .picker = {}, .environment = std::move(environment), .profiles = profiles});
    return WidgetPanelContent{.view = std::move(view),
                              .usesBackground = false,
                              .allowsScrolling = false,
                              .crossAxisClampInset = isVertical(context.dockPosition) ? kFanOutClampInsetVertical
                                                                                      : kFanOutClampInsetHorizontal};
}

}  // namespace varomint
