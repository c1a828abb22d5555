#pragma once

#include "Platform/audio/AudioSystem.h"

namespace platform {

// A system without audio devices: lists are empty, reads give nothing, writes are refused.
class NoAudioSystem final : public AudioSystem {
public:
    QList<AudioDeviceId> deviceIds() const override { return {}; }
    bool hasStreams(AudioDeviceId, AudioScope) const override { return false; }
    std::optional<QString> name(AudioDeviceId) const override { return std::nullopt; }
    std::optional<quint32> transportType(AudioDeviceId) const override { return std::nullopt; }
    std::optional<AudioDeviceId> defaultDevice(AudioScope) const override { return std::nullopt; }
    AudioStatus setDefaultDevice(AudioScope, AudioDeviceId) override { return kAudioBadDevice; }
    std::optional<float> volume(AudioDeviceId) const override { return std::nullopt; }
    AudioStatus setVolume(AudioDeviceId, float) override { return kAudioBadDevice; }
    std::optional<bool> mute(AudioDeviceId) const override { return std::nullopt; }
    AudioStatus setMute(AudioDeviceId, bool) override { return kAudioBadDevice; }
    Subscription addListener(AudioListenTarget, Queue&, Listener) override { return {}; }
};

}  // namespace platform
