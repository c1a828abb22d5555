#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDevicePanelBuilder.h"

#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDevicePanel.h"

namespace varomint {

std::optional<WidgetPanelContent> AudioDevicePanelBuilder::operator()(const WidgetPanelContext& context) const {
    if (!audioService) return std::nullopt;
    return WidgetPanelContent{.view = std::make_unique<AudioDevicePanel>(audioService, context.hidePanel)};
}

}  // namespace varomint
