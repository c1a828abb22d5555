#pragma once

#include "Platform/bundle/Bundle.h"

#include <QString>

#include <optional>

namespace platform {

// The program's own bundle and the bundles found on disk. Thread-safe.
class Bundles {
public:
    virtual ~Bundles() = default;
    virtual Bundle mainBundle() const = 0;
    // The bundle at `path`, from its Contents/Info.plist (an application's desktop entry file
    // gives its localized Name as "CFBundleName"); none when that cannot be read or is not a
    // dictionary.
    virtual std::optional<Bundle> bundleAt(const QString& path) const = 0;
};

}  // namespace platform
