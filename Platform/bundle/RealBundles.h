#pragma once

#include "Platform/bundle/Bundles.h"

namespace platform {

// Bundles on disk. The main bundle's dictionary is the one compiled into the resources; its
// path is the program's folder.
class RealBundles : public Bundles {
public:
    RealBundles();
    RealBundles(const QString& mainBundlePath, const QString& mainInfoPlist);

    Bundle mainBundle() const override { return main_; }
    std::optional<Bundle> bundleAt(const QString& path) const override;

    // The dictionary in a property-list file; none when it cannot be read or is not a map.
    static std::optional<ValueMap> readInfoDictionary(const QString& file);

private:
    Bundle main_;
};

}  // namespace platform
