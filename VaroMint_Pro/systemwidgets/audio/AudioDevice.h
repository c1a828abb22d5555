#pragma once

#include "Platform/audio/AudioSystem.h"

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

namespace varomint {

using AudioDeviceScope = platform::AudioScope;

// One audio device of the system, as the device lists and the default-device reads give it.
// Lists identify a device by `id`.
struct AudioDevice {
    quint32 id = 0;
    QString name;
    // The transport's four-character code as text, blanks at either end trimmed ("usb", "bltn").
    QString transportType;

    bool operator==(const AudioDevice&) const = default;

    // The system symbol that stands for the device in rows and tiles.
    QString symbolName() const;

    // `code` printed most significant byte first, blanks and tabs at either end trimmed.
    static QString transportText(quint32 code);
};

size_t qHash(const AudioDevice& device, size_t seed = 0) noexcept;

}  // namespace varomint
