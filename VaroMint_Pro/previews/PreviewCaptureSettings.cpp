#include "VaroMint_Pro/previews/PreviewCaptureSettings.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"

#include <cmath>
#include <limits>

namespace varomint {

namespace {
constexpr int kFullResolutionDivisor = 1;
constexpr double kSmallestDivisor = 2;
}  // namespace

PreviewCaptureSettings PreviewCaptureSettings::read(const Defaults& defaults) {
    return {
        defaults.get(SettingsKeys::windowPreviewCacheDuration()),
        defaults.get(SettingsKeys::windowImageCaptureQuality()),
        divisorFromScale(defaults.get(SettingsKeys::windowPreviewImageScale())),
    };
}

int PreviewCaptureSettings::divisorFromScale(double imageScale) {
    if (!std::isfinite(imageScale)) return kFullResolutionDivisor;
    const double whole = std::trunc(imageScale);
    if (whole < kSmallestDivisor || whole > double(std::numeric_limits<int>::max()))
        return kFullResolutionDivisor;
    return int(whole);
}

}  // namespace varomint
