#pragma once

#include "Platform/audio/AudioListeners.h"
#include "Platform/audio/AudioSystem.h"
#include "Platform/sim/AudioState.h"

#include <mutex>

namespace platform::sim {

class Journal;

// The simulated desktop's audio devices, from the scenario's "audio" record. A device's
// transport text is blank-padded to its code; an empty one cannot be read. Volume and mute are
// output properties. Writes are journalled with the status they answer: "audio.setDefaultDevice"
// ("scope", "id"), "audio.setVolume" ("id", "volume") and "audio.setMute" ("id", "mute"), each
// with "status". Listeners hear of every change, whoever made it.
class SimAudioSystem final : public AudioSystem {
public:
    SimAudioSystem(Journal& journal, AudioState state);

    // Test API: failures.
    void makeNameUnreadable(AudioDeviceId id);
    // Every later write answers an error and changes nothing.
    void refuseWrites(bool refuse);
    // Test API: hot-plugging. A device unplugged while it is a default leaves that default to the
    // first remaining device of its scope, or to none.
    void plug(AudioDeviceState device);
    void unplug(AudioDeviceId id);
    // Test API: another program changes the system; nothing is journalled.
    void changeDefaultOutput(std::optional<AudioDeviceId> id);
    void changeVolume(AudioDeviceId id, float volume);
    void changeMute(AudioDeviceId id, bool mute);
    AudioState state() const;
    std::optional<AudioDeviceId> defaultInput() const;

    QList<AudioDeviceId> deviceIds() const override;
    bool hasStreams(AudioDeviceId id, AudioScope scope) const override;
    std::optional<QString> name(AudioDeviceId id) const override;
    std::optional<quint32> transportType(AudioDeviceId id) const override;
    std::optional<AudioDeviceId> defaultDevice(AudioScope scope) const override;
    AudioStatus setDefaultDevice(AudioScope scope, AudioDeviceId id) override;
    std::optional<float> volume(AudioDeviceId id) const override;
    AudioStatus setVolume(AudioDeviceId id, float volume) override;
    std::optional<bool> mute(AudioDeviceId id) const override;
    AudioStatus setMute(AudioDeviceId id, bool mute) override;
    Subscription addListener(AudioListenTarget target, Queue& queue, Listener listener) override;

private:
    const AudioDeviceState* find(AudioDeviceId id) const;
    AudioDeviceState* find(AudioDeviceId id);
    std::optional<AudioDeviceId> firstOf(AudioScope scope) const;
    // With the lock held: the status a write answers before it changes anything.
    AudioStatus refusal(AudioDeviceId id, AudioScope scope) const;
    // Each return a change to tell, or nothing; with the lock held.
    bool applyVolume(AudioDeviceState& device, float volume);
    bool applyMute(AudioDeviceState& device, bool mute);

    Journal& journal_;
    mutable std::mutex mutex_;
    AudioState state_;
    std::optional<AudioDeviceId> defaultInput_;
    bool refuseWrites_ = false;
    AudioListeners listeners_;
};

}  // namespace platform::sim
