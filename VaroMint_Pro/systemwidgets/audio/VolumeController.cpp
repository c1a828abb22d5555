#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"

#include "Platform/audio/AudioSystem.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/widgets/system/VolumeScrollChange.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace varomint {

namespace {

// A device or a caller may give anything; only 0…1 is written and published.
float clampedVolume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

}  // namespace

VolumeController::VolumeController(platform::Platform& platform, QObject* parent)
    : QObject(parent), platform_(platform) {
    currentDeviceID_ = readDefaultDevice();
    refreshVolume();
    refreshMute();
    addDefaultDeviceListener();
    addVolumeListener();
    addMuteListener();
}

VolumeController::~VolumeController() {
    removeDeviceListeners();
    deviceListenerBlock_.cancel();
    scrollResetTask_.cancel();
}

QString VolumeController::symbolName(float volume, bool muted) {
    if (muted || !(volume > 0)) return QStringLiteral("speaker.slash.fill");
    if (volume < kOneWaveBelow) return QStringLiteral("speaker.wave.1.fill");
    if (volume < kTwoWavesBelow) return QStringLiteral("speaker.wave.2.fill");
    return QStringLiteral("speaker.wave.3.fill");
}

quint32 VolumeController::readDefaultDevice() const {
    return platform_.audioSystem().defaultDevice(platform::AudioScope::output).value_or(0);
}

void VolumeController::publish(float volume, bool muted) {
    if (volume == volume_ && muted == isMuted_) return;
    volume_ = volume;
    isMuted_ = muted;
    emit changed();
}

void VolumeController::setVolume(float value) {
    const float clamped = clampedVolume(value);
    // Written even without a device; the system refuses it then.
    platform_.audioSystem().setVolume(currentDeviceID_, clamped);
    publish(clamped, isMuted_);
}

void VolumeController::toggleMute() {
    const bool muted = !isMuted_;
    platform_.audioSystem().setMute(currentDeviceID_, muted);
    publish(volume_, muted);
}

void VolumeController::refreshVolume() {
    if (currentDeviceID_ == 0) return;
    if (const std::optional<float> volume = platform_.audioSystem().volume(currentDeviceID_))
        publish(clampedVolume(*volume), isMuted_);
}

void VolumeController::refreshMute() {
    if (currentDeviceID_ == 0) return;
    if (const std::optional<bool> muted = platform_.audioSystem().mute(currentDeviceID_)) publish(volume_, *muted);
}

void VolumeController::addDefaultDeviceListener() {
    deviceListenerBlock_ = platform_.audioSystem().addListener(
        platform::AudioListenTarget::defaultOutput(), platform_.executor().main(), [self = QPointer(this)] {
            if (self) self->handleDefaultDeviceChange();
        });
}

void VolumeController::addVolumeListener() {
    if (currentDeviceID_ == 0) return;
    volumeListenerBlock_ = platform_.audioSystem().addListener(
        platform::AudioListenTarget::volume(currentDeviceID_), platform_.executor().main(), [self = QPointer(this)] {
            if (self) self->refreshVolume();
        });
}

void VolumeController::addMuteListener() {
    if (currentDeviceID_ == 0) return;
    muteListenerBlock_ = platform_.audioSystem().addListener(
        platform::AudioListenTarget::mute(currentDeviceID_), platform_.executor().main(), [self = QPointer(this)] {
            if (self) self->refreshMute();
        });
}

void VolumeController::removeDeviceListeners() {
    volumeListenerBlock_.cancel();
    muteListenerBlock_.cancel();
}

void VolumeController::handleDefaultDeviceChange() {
    removeDeviceListeners();
    const bool wasAvailable = isAvailable();
    currentDeviceID_ = readDefaultDevice();
    addVolumeListener();
    addMuteListener();
    const float volume = volume_;
    const bool muted = isMuted_;
    refreshVolume();
    refreshMute();
    // Views that show the volume only while there is a device hear of one coming or going.
    if (volume == volume_ && muted == isMuted_ && wasAvailable != isAvailable()) emit changed();
}

void VolumeController::setScrollActive(bool active, SpringCurve spring) {
    if (active == isScrollActive_) return;
    isScrollActive_ = active;
    changeAnimation_ = scaledSpring(spring, currentAnimationSpeed());
    emit changed();
    changeAnimation_.reset();
}

bool VolumeController::handleScroll(double delta, bool hasPreciseDeltas) {
    const std::optional<double> change =
        volumeScrollChange(Defaults::standard().get(SettingsKeys::volumeScrollSensitivity()), delta, hasPreciseDeltas);
    if (!change) return false;
    const float step = float(*change);
    if (isMuted_ && step > 0) toggleMute();
    // Views showing the volume may follow a scroll step on the scroll spring.
    changeAnimation_ = scaledSpring(kScrollActiveSpring, currentAnimationSpeed());
    setVolume(volume_ + step);
    changeAnimation_.reset();
    setScrollActive(true, kScrollActiveSpring);
    scrollResetTask_.cancel();
    scrollResetTask_ = platform_.executor().main().postAfterContinuous(
        std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(kScrollActiveHold)),
        [self = QPointer(this)] {
            if (self) self->setScrollActive(false, kScrollPauseSpring);
        });
    return true;
}

void VolumeController::endScrollInteraction() {
    scrollResetTask_.cancel();
    scrollResetTask_ = {};
    setScrollActive(false, kScrollEndSpring);
}

}  // namespace varomint
