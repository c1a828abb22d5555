#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// What a pulse sink or source tells of its hardware: its "device.bus", "device.form_factor" and
// "device.api" properties and whether it is backed by hardware at all.
struct PulseDeviceTraits {
    QString bus;
    QString formFactor;
    QString api;
    bool hardware = false;
};

// The transport code standing for a pulse device, first match wins:
//   not backed by hardware (null sinks, remaps, loopbacks)  "virt"
//   a Bluetooth bus or the bluez api                         "blue"
//   a headphone or headset form factor                       "hdpn"
//   the usb bus                                              "usb "
//   a pci, isa or platform bus, or the internal form factor  "bltn"
//   anything else                                            0 (unknown)
quint32 transportCodeOf(const PulseDeviceTraits& traits);

}  // namespace platform
