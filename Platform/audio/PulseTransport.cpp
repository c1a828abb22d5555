#include "Platform/audio/PulseTransport.h"

#include "Platform/audio/AudioSystem.h"

namespace platform {

quint32 transportCodeOf(const PulseDeviceTraits& t) {
    if (!t.hardware) return fourCharCode("virt");
    if (t.bus == QLatin1String("bluetooth") || t.api == QLatin1String("bluez")) return fourCharCode("blue");
    if (t.formFactor == QLatin1String("headphone") || t.formFactor == QLatin1String("headset"))
        return fourCharCode("hdpn");
    if (t.bus == QLatin1String("usb")) return fourCharCode("usb ");
    if (t.bus == QLatin1String("pci") || t.bus == QLatin1String("isa") || t.bus == QLatin1String("platform") ||
        t.formFactor == QLatin1String("internal"))
        return fourCharCode("bltn");
    return 0;
}

}  // namespace platform
