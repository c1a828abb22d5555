#pragma once

#include "VaroMint_Pro/systemwidgets/audio/OutputVolumeDevice.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace varomint {

// The output volume of the current device, for views that show and change it. Without a device
// it is unavailable: it reads as volume 0, not muted, and ignores writes. [main]
class VolumeController : public QObject {
    Q_OBJECT

public:
    static constexpr float kOneWaveBelow = 0.33f;
    static constexpr float kTwoWavesBelow = 0.66f;
    // How views move to a volume set by scrolling.
    static constexpr SpringCurve kScrollSpring{0.15, 1};

    // The process's controller, created on first use.
    static VolumeController& shared();

    explicit VolumeController(QObject* parent = nullptr);
    ~VolumeController() override;

    // Installs the device the controller drives (none makes it unavailable) and reads it.
    void setDevice(std::shared_ptr<OutputVolumeDevice> device);
    bool isAvailable() const { return device_ != nullptr; }

    float volume() const { return volume_; }
    bool isMuted() const { return muted_; }
    QString symbolName() const { return symbolName(volume_, muted_); }
    static QString symbolName(float volume, bool muted);

    // Clamps to 0…1, writes the device and publishes the value.
    void setVolume(float volume);
    // One scroll event: a precise (trackpad) delta scales the step, a wheel tick steps by a fixed
    // amount, both by "volumeScrollSensitivity"; a rising step unmutes. True when it applied.
    bool handleScroll(double delta, bool precise);
    // While `changed` is announced: the spring views animate the change with, none when they
    // show it at once.
    const std::optional<SpringCurve>& changeAnimation() const { return changeAnimation_; }

signals:
    // The volume or the mute state changed.
    void changed();

private:
    // True when it published a change.
    bool readDevice();

    std::shared_ptr<OutputVolumeDevice> device_;
    float volume_ = 0;
    bool muted_ = false;
    std::optional<SpringCurve> changeAnimation_;
};

}  // namespace varomint
