#include "VaroMint_Pro/previews/PreviewExclusion.h"

namespace varomint {

bool isExcludedFromPreviews(const std::optional<QString>& bundleIdentifier, const QSet<QString>& excludedApps) {
    return bundleIdentifier && excludedApps.contains(*bundleIdentifier);
}

}  // namespace varomint
