#pragma once

#include "Platform/audio/AudioSystem.h"

#include <memory>

namespace platform {

// The audio devices of a pulse server (PulseAudio, or PipeWire's pulse server). Sinks are output
// devices and sources input devices; monitors of sinks are not listed. Ids stay stable while the
// server runs: a sink is 2 + 2 * its index, a source 3 + 2 * its index, so no device is 0 or 1.
// Names are the descriptions; volume is the average of a sink's channels (above 100% reads as 1),
// set keeping their balance.
// Changes are followed on the pulse thread and delivered to each listener's queue. A server that
// goes away, or is not there yet, is tried again and again, less often each time; while there is
// none there are no devices, and the default output's listeners hear of each going and coming.
// No call waits long for a server that does not answer: after a short deadline it fails, and
// later calls fail at once until the server answers again.
class PulseAudioSystem final : public AudioSystem {
public:
    // The server at `server` ("unix:/path"), or without one the server the environment names
    // (PULSE_SERVER, PULSE_RUNTIME_PATH, the user's runtime folder), never one spawned for us.
    // Waits briefly for a server to take the connection; null only when libpulse cannot run.
    static std::unique_ptr<PulseAudioSystem> connect(const QString& clientName, const QString& server = {});
    ~PulseAudioSystem() override;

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

    struct Connection;

private:
    explicit PulseAudioSystem(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> connection_;
};

}  // namespace platform
