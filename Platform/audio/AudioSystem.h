#pragma once

#include "Platform/core/Subscription.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace platform {

class Queue;

using AudioDeviceId = quint32;
// A call's outcome in the system's numbering: 0 succeeded.
using AudioStatus = qint32;

constexpr quint32 fourCharCode(const char (&code)[5]) {
    return (quint32(quint8(code[0])) << 24) | (quint32(quint8(code[1])) << 16) | (quint32(quint8(code[2])) << 8) |
           quint32(quint8(code[3]));
}

inline constexpr AudioStatus kAudioNoError = 0;
inline constexpr AudioStatus kAudioBadDevice = AudioStatus(fourCharCode("!dev"));
inline constexpr AudioStatus kAudioUnknownProperty = AudioStatus(fourCharCode("who?"));
inline constexpr AudioStatus kAudioIllegalOperation = AudioStatus(fourCharCode("nope"));
inline constexpr AudioStatus kAudioUnspecified = AudioStatus(fourCharCode("what"));

enum class AudioScope { output, input };

// What a listener follows: the default output device, or one device's output volume or mute.
struct AudioListenTarget {
    enum class Property { defaultOutput, volume, mute };
    Property property = Property::defaultOutput;
    AudioDeviceId device = 0;  // unused for the default output

    static AudioListenTarget defaultOutput() { return {Property::defaultOutput, 0}; }
    static AudioListenTarget volume(AudioDeviceId id) { return {Property::volume, id}; }
    static AudioListenTarget mute(AudioDeviceId id) { return {Property::mute, id}; }
    bool operator==(const AudioListenTarget&) const = default;
};

// The system's audio devices, one call per property the program reads or writes. Every call is
// synchronous and asks the system again; nothing is cached. Reads give nothing when the property
// cannot be read. [main]
class AudioSystem {
public:
    using Listener = std::function<void()>;

    virtual ~AudioSystem() = default;

    // Every device the system lists, in its order.
    virtual QList<AudioDeviceId> deviceIds() const = 0;
    // Whether the device has streams in `scope`; false for an unknown device.
    virtual bool hasStreams(AudioDeviceId id, AudioScope scope) const = 0;
    virtual std::optional<QString> name(AudioDeviceId id) const = 0;
    // The transport's four-character code ("bltn", "usb ", "blue", "hdpn", "virt"...).
    virtual std::optional<quint32> transportType(AudioDeviceId id) const = 0;

    virtual std::optional<AudioDeviceId> defaultDevice(AudioScope scope) const = 0;
    virtual AudioStatus setDefaultDevice(AudioScope scope, AudioDeviceId id) = 0;

    // The output volume, 0...1, and mute of a device.
    virtual std::optional<float> volume(AudioDeviceId id) const = 0;
    virtual AudioStatus setVolume(AudioDeviceId id, float volume) = 0;
    virtual std::optional<bool> mute(AudioDeviceId id) const = 0;
    virtual AudioStatus setMute(AudioDeviceId id, bool mute) = 0;

    // Calls `listener` on `queue` after each change of `target`; the subscription removes it.
    virtual Subscription addListener(AudioListenTarget target, Queue& queue, Listener listener) = 0;
};

}  // namespace platform
