#include "VaroMint_Pro/widgets/plugins/PluginInstance.h"

#include "Platform/plugins/PluginLibraries.h"

namespace varomint {

PluginInstance::PluginInstance(std::unique_ptr<VmpHostApi> hostApi, VmpProvider* provider,
                               std::shared_ptr<platform::PluginLibrary> library)
    : hostApi_(std::move(hostApi)), provider_(provider), library_(std::move(library)) {}

PluginInstance::~PluginInstance() {
    if (provider_->destroy) provider_->destroy(provider_->self);
}

bool PluginInstance::isComplete(const VmpProvider* provider) {
    if (!provider || provider->requirement_count < VMP_PROVIDER_REQUIREMENT_COUNT || !provider->functions) return false;
    const VmpProviderFunctions& f = *provider->functions;
    // The reserved fourth entry is never called and may be empty.
    return f.widget_id && f.name && f.icon_symbol && f.supported_orientations && f.make_content_view && f.settings &&
           f.perform_click && f.make_panel_view;
}

}  // namespace varomint
