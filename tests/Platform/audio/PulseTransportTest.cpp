#include "Platform/audio/AudioSystem.h"
#include "Platform/audio/PulseTransport.h"

#include <gtest/gtest.h>

namespace {

using platform::fourCharCode;
using platform::PulseDeviceTraits;

struct Case {
    PulseDeviceTraits traits;
    quint32 code;
};

TEST(PulseTransportTest, TheFirstMatchingRuleGivesTheCode) {
    const QString none;
    const Case cases[] = {
        {{none, none, none, false}, fourCharCode("virt")},
        // A remap of a USB card is still no hardware of its own.
        {{"usb", none, "alsa", false}, fourCharCode("virt")},
        {{"bluetooth", "headset", "bluez", true}, fourCharCode("blue")},
        {{none, "headphone", "bluez", true}, fourCharCode("blue")},
        {{"usb", "headset", "alsa", true}, fourCharCode("hdpn")},
        {{"pci", "headphone", "alsa", true}, fourCharCode("hdpn")},
        {{"usb", "speaker", "alsa", true}, fourCharCode("usb ")},
        {{"pci", none, "alsa", true}, fourCharCode("bltn")},
        {{"platform", none, "alsa", true}, fourCharCode("bltn")},
        {{none, "internal", "alsa", true}, fourCharCode("bltn")},
        {{"firewire", none, "alsa", true}, 0},
        {{none, none, none, true}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::transportCodeOf(c.traits), c.code)
            << qPrintable(c.traits.bus) << "/" << qPrintable(c.traits.formFactor) << "/" << qPrintable(c.traits.api)
            << " hardware " << c.traits.hardware;
}

TEST(PulseTransportTest, CodesAreFourCharactersMostSignificantFirst) {
    EXPECT_EQ(fourCharCode("bltn"), 0x626c746eu);
    EXPECT_EQ(fourCharCode("usb "), 0x75736220u);
}

}  // namespace
