#include "Quellarix/model/FrontProcessEventRecord.h"

#include <bit>

namespace quellarix {

platform::SkyLight::EventRecord frontProcessEventRecord(quint32 windowID, std::uint8_t kind) {
    platform::SkyLight::EventRecord record{};
    record[0x04] = 0xF8;
    record[0x08] = kind;
    const auto minusOne = std::bit_cast<quint64>(-1.0);
    for (int i = 0; i < 8; ++i) {
        record[0x20 + i] = std::uint8_t(minusOne >> (8 * i));
        record[0x28 + i] = std::uint8_t(minusOne >> (8 * i));
    }
    record[0x3A] = 0x10;
    for (int i = 0; i < 4; ++i) record[0x3C + i] = std::uint8_t(windowID >> (8 * i));
    return record;
}

}  // namespace quellarix
