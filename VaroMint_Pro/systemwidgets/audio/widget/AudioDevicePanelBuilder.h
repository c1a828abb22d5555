#pragma once

#include "VaroMint_Pro/widgets/panels/WidgetPanelBuilders.h"

#include <memory>
#include <optional>

namespace varomint {

class AudioDeviceServiceProtocol;

// The panel an audio device widget opens: the device chooser over the stack's audio service;
// nothing without one.
struct AudioDevicePanelBuilder {
    std::shared_ptr<AudioDeviceServiceProtocol> audioService;

    std::optional<WidgetPanelContent> operator()(const WidgetPanelContext& context) const;
};

}  // namespace varomint
