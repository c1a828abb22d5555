#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace platform::sim {

// One simulated audio device. A device without a name has one that cannot be read.
struct AudioDeviceState {
    quint32 id = 0;
    std::optional<QString> name;
    QString transport;  // up to four characters, blank-padded: "bltn", "usb", "blue"
    bool output = false;
    bool input = false;
    double volume = 0;  // 0...1
    bool mute = false;

    bool operator==(const AudioDeviceState&) const = default;
};

// The scenario's audio devices; the default input is the first device with input.
struct AudioState {
    QList<AudioDeviceState> devices;
    std::optional<quint32> defaultOutput;  // may name no device, 0 included

    bool operator==(const AudioState&) const = default;
};

}  // namespace platform::sim
