#pragma once

#include "Platform/bundle/Bundle.h"

#include <memory>

namespace platform {
class PluginLibrary;
}

namespace varomint {

// A plug-in bundle whose library is loaded: its folder, information list and code. Unloading
// only records that the bundle is no longer wanted; the code stays mapped until the process
// ends, because views and callbacks it made may still be alive. Main thread.
class LoadedWidgetBundle {
public:
    LoadedWidgetBundle(platform::Bundle bundle, std::shared_ptr<platform::PluginLibrary> library);

    const platform::Bundle& bundle() const { return bundle_; }
    QString bundlePath() const { return bundle_.bundlePath(); }
    const std::shared_ptr<platform::PluginLibrary>& library() const { return library_; }

    void unload();
    bool isUnloaded() const;

private:
    platform::Bundle bundle_;
    std::shared_ptr<platform::PluginLibrary> library_;
};

}  // namespace varomint
