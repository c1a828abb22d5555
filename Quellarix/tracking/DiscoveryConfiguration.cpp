#include "Quellarix/tracking/DiscoveryConfiguration.h"

#include "Quellarix/discovery/WindowDiscovery.h"
#include "Quellarix/windowserver/WindowCaptureQuality.h"

namespace quellarix {

DiscoveryConfiguration::DiscoveryConfiguration(std::shared_ptr<WindowRepository> repository,
                                               platform::Platform& platform)
    : previewCaptureQuality_(WindowCaptureQuality::nominal),
      discovery_(std::make_unique<WindowDiscovery>(std::move(repository), platform)) {}

DiscoveryConfiguration::~DiscoveryConfiguration() = default;

WindowDiscovery DiscoveryConfiguration::discovery() const {
    std::lock_guard lock(mutex_);
    return *discovery_;
}

bool DiscoveryConfiguration::headless() const {
    std::lock_guard lock(mutex_);
    return headless_;
}

void DiscoveryConfiguration::setHeadless(bool headless) {
    std::lock_guard lock(mutex_);
    headless_ = headless;
    discovery_->screenshotService.headless = headless;
}

WindowCaptureQuality DiscoveryConfiguration::previewCaptureQuality() const {
    std::lock_guard lock(mutex_);
    return previewCaptureQuality_;
}

void DiscoveryConfiguration::setPreviewCaptureQuality(WindowCaptureQuality quality) {
    std::lock_guard lock(mutex_);
    previewCaptureQuality_ = quality;
    discovery_->screenshotService.captureQuality = quality;
}

int DiscoveryConfiguration::previewResolutionScale() const {
    std::lock_guard lock(mutex_);
    return previewResolutionScale_;
}

void DiscoveryConfiguration::setPreviewResolutionScale(int scale) {
    std::lock_guard lock(mutex_);
    previewResolutionScale_ = scale;
    discovery_->screenshotService.downsampleFactor = scale;
}

}  // namespace quellarix
