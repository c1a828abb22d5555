#include "VaroMint_Pro/widgets/plugins/LoadedWidgetBundle.h"

#include "Platform/plugins/PluginLibraries.h"

namespace varomint {

LoadedWidgetBundle::LoadedWidgetBundle(platform::Bundle bundle, std::shared_ptr<platform::PluginLibrary> library)
    : bundle_(std::move(bundle)), library_(std::move(library)) {}

void LoadedWidgetBundle::unload() {
    if (library_) library_->unload();
}

bool LoadedWidgetBundle::isUnloaded() const { return !library_ || library_->unloadRequested(); }

}  // namespace varomint
