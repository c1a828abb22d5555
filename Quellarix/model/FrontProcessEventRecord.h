#pragma once

#include "Platform/skylight/SkyLight.h"

#include <QtGlobal>

namespace quellarix {

// The raw event record that focusing posts to a process to bring `windowID` to the front:
// 256 bytes, zero but for the marker 0xF8 at 0x04, `kind` at 0x08 (0x01 in the first record
// posted, 0x02 in the second), −1.0 as little-endian doubles at 0x20 and 0x28, 0x10 at 0x3A
// and the window id as a little-endian uint32 at 0x3C.
platform::SkyLight::EventRecord frontProcessEventRecord(quint32 windowID, std::uint8_t kind);

}  // namespace quellarix
