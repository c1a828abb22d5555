#include "Platform/bundle/Bundle.h"

#include "Platform/bundle/Constants.h"

namespace platform {

std::optional<QString> Bundle::bundleIdentifier() const {
    return objectForInfoDictionaryKey(kCFBundleIdentifierKey).toString();
}

std::optional<QString> Bundle::displayName() const {
    if (std::optional<QString> name = objectForInfoDictionaryKey(kCFBundleDisplayNameKey).toString()) return name;
    return objectForInfoDictionaryKey(kCFBundleNameKey).toString();
}

}  // namespace platform
