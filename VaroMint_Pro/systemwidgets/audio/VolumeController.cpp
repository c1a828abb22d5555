#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/widgets/system/VolumeScrollChange.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

// A device may report anything; the controller publishes only 0…1.
float clampedVolume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

}  // namespace

VolumeController& VolumeController::shared() {
    static VolumeController* controller = new VolumeController();
    return *controller;
}

VolumeController::VolumeController(QObject* parent) : QObject(parent) {}

VolumeController::~VolumeController() {
    if (device_) device_->setChangeHandler({});
}

void VolumeController::setDevice(std::shared_ptr<OutputVolumeDevice> device) {
    const bool wasAvailable = isAvailable();
    if (device_) device_->setChangeHandler({});
    device_ = std::move(device);
    if (device_) device_->setChangeHandler([self = QPointer(this)] {
        if (self) self->readDevice();
    });
    // Views that show the volume only while it can be read are told of a device coming or going.
    if (!readDevice() && wasAvailable != isAvailable()) emit changed();
}

bool VolumeController::readDevice() {
    const float volume = device_ ? clampedVolume(device_->volume()) : 0.0f;
    const bool muted = device_ && device_->isMuted();
    if (volume == volume_ && muted == muted_) return false;
    volume_ = volume;
    muted_ = muted;
    emit changed();
    return true;
}

QString VolumeController::symbolName(float volume, bool muted) {
    if (muted || !(volume > 0)) return QStringLiteral("speaker.slash.fill");
    if (volume < kOneWaveBelow) return QStringLiteral("speaker.wave.1.fill");
    if (volume < kTwoWavesBelow) return QStringLiteral("speaker.wave.2.fill");
    return QStringLiteral("speaker.wave.3.fill");
}

void VolumeController::setVolume(float volume) {
    if (!device_) return;
    const float clamped = clampedVolume(volume);
    device_->setVolume(clamped);
    if (clamped == volume_) return;
    volume_ = clamped;
    emit changed();
}

bool VolumeController::handleScroll(double delta, bool precise) {
    if (!device_ || !std::isfinite(delta) || delta == 0) return false;
    const std::optional<double> step =
        volumeScrollChange(Defaults::standard().get(SettingsKeys::volumeScrollSensitivity()), delta, precise);
    if (!step) return false;
    if (*step > 0 && muted_) {
        device_->setMuted(false);
        if (muted_) {
            muted_ = false;
            emit changed();
        }
    }
    changeAnimation_ = kScrollSpring;
    setVolume(float(volume_ + *step));
    changeAnimation_.reset();
    return true;
}

}  // namespace varomint
