#include "Platform/bundle/Bundle.h"

#include "Platform/bundle/Constants.h"

namespace platform {

std::optional<QString> Bundle::bundleIdentifier() const {
    return objectForInfoDictionaryKey(kCFBundleIdentifierKey).toString();
}

}  // namespace platform
