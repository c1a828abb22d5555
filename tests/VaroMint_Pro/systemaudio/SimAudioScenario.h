#pragma once

#include "Platform/sim/Scenario.h"

#include <gtest/gtest.h>

namespace varomint::test {

// A scenario whose "audio" record is `audio` (JSON).
inline platform::sim::Scenario withAudio(const char* audio) {
    const auto scenario = platform::sim::Scenario::parse(
        QByteArray(R"({"format": "varomint-sim-scenario/1", "audio": )") + audio + "}");
    if (!scenario) ADD_FAILURE() << scenario.error().toStdString();
    return scenario.value_or(platform::sim::Scenario{});
}

// Built-in speakers (default output), a USB headset with both directions, a microphone, a
// Bluetooth device whose name cannot be read and AirPods Max.
inline constexpr const char* kDesk = R"({"devices": [
    {"id": 40, "name": "MacBook Speakers", "transport": "bltn", "output": true, "volume": 0.5},
    {"id": 41, "name": "Headset", "transport": "usb", "output": true, "input": true, "volume": 0.25, "mute": true},
    {"id": 42, "name": "Microphone", "transport": "bltn", "input": true},
    {"id": 43, "transport": "blue", "output": true},
    {"id": 44, "name": "AIRPODS MAX", "transport": "blue", "output": true, "volume": 0.8}],
  "defaultOutput": 40})";

}  // namespace varomint::test
