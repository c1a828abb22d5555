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

    // The bundle at `path` as the disk holds it: from its Contents/Info.plist, or, for an
    // application's desktop entry file, its name in the user's locale.
    static std::optional<Bundle> bundleOnDisk(const QString& path);
    // The dictionary in a property-list file; none when it cannot be read or is not a map.
    static std::optional<ValueMap> readInfoDictionary(const QString& file);

private:
    Bundle main_;
};

}  // namespace platform
