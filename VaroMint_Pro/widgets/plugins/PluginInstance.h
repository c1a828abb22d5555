#pragma once

#include "VaroMintWidgetSDK/VaroMintWidgetSDK.h"

#include <memory>

namespace platform {
class PluginLibrary;
}

namespace varomint {

// One provider a plug-in made, with what must outlive it: the host callbacks it was given and
// the library its code lives in. Shared by the provider adapter and every view it made, so the
// plug-in's provider is destroyed only after its last view. Main thread.
class PluginInstance {
public:
    // Takes `provider` made with `hostApi`, which moves in with it.
    PluginInstance(std::unique_ptr<VmpHostApi> hostApi, VmpProvider* provider,
                   std::shared_ptr<platform::PluginLibrary> library);
    ~PluginInstance();
    PluginInstance(const PluginInstance&) = delete;
    PluginInstance& operator=(const PluginInstance&) = delete;

    const VmpProvider& provider() const { return *provider_; }
    const VmpProviderFunctions& functions() const { return *provider_->functions; }
    void* self() const { return provider_->self; }

    // The provider's table is complete for this SDK: every function the host calls is there.
    static bool isComplete(const VmpProvider* provider);

private:
    std::unique_ptr<VmpHostApi> hostApi_;
    VmpProvider* provider_;
    std::shared_ptr<platform::PluginLibrary> library_;
};

}  // namespace varomint
