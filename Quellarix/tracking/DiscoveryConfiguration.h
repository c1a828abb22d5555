#pragma once

#include <memory>
#include <mutex>

namespace platform {
class Platform;
}

namespace quellarix {

class WindowDiscovery;
class WindowRepository;
enum class WindowCaptureQuality;

// The preview configuration the facade writes and the discovery built from it, whose screenshot
// settings follow every write. Each track takes a copy of the discovery. Any thread.
class DiscoveryConfiguration {
public:
    DiscoveryConfiguration(std::shared_ptr<WindowRepository> repository, platform::Platform& platform);
    ~DiscoveryConfiguration();
    DiscoveryConfiguration(const DiscoveryConfiguration&) = delete;
    DiscoveryConfiguration& operator=(const DiscoveryConfiguration&) = delete;

    WindowDiscovery discovery() const;

    bool headless() const;
    void setHeadless(bool headless);
    WindowCaptureQuality previewCaptureQuality() const;
    void setPreviewCaptureQuality(WindowCaptureQuality quality);
    int previewResolutionScale() const;
    void setPreviewResolutionScale(int scale);

private:
    mutable std::mutex mutex_;
    bool headless_ = false;
    WindowCaptureQuality previewCaptureQuality_;
    int previewResolutionScale_ = 1;
    const std::unique_ptr<WindowDiscovery> discovery_;
};

}  // namespace quellarix
