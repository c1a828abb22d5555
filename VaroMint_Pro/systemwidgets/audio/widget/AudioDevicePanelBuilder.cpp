#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDevicePanelBuilder.h"

#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDevicePanel.h"

namespace varomint {

std::optional<WidgetPanelContent> AudioDevicePanelBuilder::operator()(const WidgetPanelContext& context) const {
    if (!audioService) return std::nullopt;
    // Built with empty lists: the panel reads the devices when it is shown.
    return WidgetPanelContent{.view = std::make_unique<AudioDevicePanel>(audioService, context.hidePanel)};
}

}  // namespace varomint
