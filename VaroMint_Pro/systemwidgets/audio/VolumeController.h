#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QObject>
#include <QString>

#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// The system output volume and mute of the default output device, for every view that shows or
// changes them. It follows the default output device and that device's volume and mute as the
// system reports them. [main]
class VolumeController : public QObject {
    Q_OBJECT

public:
    static constexpr float kOneWaveBelow = 0.33f;
    static constexpr float kTwoWavesBelow = 0.66f;
    // How `isScrollActive` turns on with a scroll step, off after the pause, and off when the
    // scrolling ends.
    static constexpr SpringCurve kScrollActiveSpring{0.15, 1};
    static constexpr SpringCurve kScrollPauseSpring{0.3, 1};
    static constexpr SpringCurve kScrollEndSpring{0.2, 1};
    // How long `isScrollActive` stays on after the last scroll step, in seconds.
    static constexpr double kScrollActiveHold = 1.5;

    // Follows the audio system of `platform`.
    explicit VolumeController(platform::Platform& platform, QObject* parent = nullptr);
    ~VolumeController() override;

    float volume() const { return volume_; }
    bool isMuted() const { return isMuted_; }
    // True from a scroll step until the pause after the last one, or until the scrolling ends.
    bool isScrollActive() const { return isScrollActive_; }
    // The default output device followed now; 0 for none.
    quint32 currentDeviceID() const { return currentDeviceID_; }
    // False without a default output device.
    bool isAvailable() const { return currentDeviceID_ != 0; }

    QString symbolName() const { return symbolName(volume_, isMuted_); }
    static QString symbolName(float volume, bool muted);

    // Clamps to 0…1, writes the device and publishes the value, whatever the device answered.
    void setVolume(float value);
    void toggleMute();
    // One scroll event: precise (trackpad) deltas scale the step, a wheel event steps by a fixed
    // amount, both by "volumeScrollSensitivity"; a rising step unmutes. True when it applied.
    bool handleScroll(double delta, bool hasPreciseDeltas);
    void endScrollInteraction();

    // While `changed` is announced: the spring that views animate the change with, none when
    // they show it at once.
    const std::optional<SpringCurve>& changeAnimation() const { return changeAnimation_; }

signals:
    // The volume, the mute or the scroll-active state changed.
    void changed();

private:
    void refreshVolume();
    void refreshMute();
    void addDefaultDeviceListener();
    void addVolumeListener();
    void addMuteListener();
    void removeDeviceListeners();
    void handleDefaultDeviceChange();
    quint32 readDefaultDevice() const;
    void publish(float volume, bool muted);
    void setScrollActive(bool active, SpringCurve spring);

    platform::Platform& platform_;
    float volume_ = 0;
    bool isMuted_ = false;
    bool isScrollActive_ = false;
    quint32 currentDeviceID_ = 0;
    platform::WorkItem scrollResetTask_;
    platform::Subscription volumeListenerBlock_;
    platform::Subscription muteListenerBlock_;
    platform::Subscription deviceListenerBlock_;
    std::optional<SpringCurve> changeAnimation_;
};

}  // namespace varomint
