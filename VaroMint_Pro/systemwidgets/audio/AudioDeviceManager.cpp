#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceManager.h"

#include "Platform/core/Platform.h"

namespace varomint {

namespace {

platform::AudioSystem& audioSystem() { return platform::Platform::current().audioSystem(); }

}  // namespace

QList<AudioDevice> AudioDeviceManager::devices(AudioDeviceScope scope) const {
    const platform::AudioSystem& system = audioSystem();
    QList<AudioDevice> result;
    for (const platform::AudioDeviceId id : system.deviceIds()) {
        if (!system.hasStreams(id, scope)) continue;
        if (std::optional<AudioDevice> built = device(id)) result.append(std::move(*built));
    }
    return result;
}

std::optional<AudioDevice> AudioDeviceManager::device(quint32 id) const {
    const platform::AudioSystem& system = audioSystem();
    std::optional<QString> name = system.name(id);
    if (!name) return std::nullopt;
    // An unreadable transport counts as code 0, which no symbol rule matches.
    const quint32 transport = system.transportType(id).value_or(0);
    return AudioDevice{id, std::move(*name), AudioDevice::transportText(transport)};
}

std::optional<AudioDevice> AudioDeviceManager::defaultDevice(AudioDeviceScope scope) const {
    const std::optional<platform::AudioDeviceId> id = audioSystem().defaultDevice(scope);
    if (!id) return std::nullopt;
    return device(*id);
}

void AudioDeviceManager::setDefaultDevice(const AudioDevice& device, AudioDeviceScope scope) {
    audioSystem().setDefaultDevice(scope, device.id);
}

}  // namespace varomint
