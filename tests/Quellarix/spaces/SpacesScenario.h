#pragma once

#include "Platform/sim/Scenario.h"

#include <QByteArray>

#include <gtest/gtest.h>

// Two displays, each listed by the window server under its UUID: the main one (1920 x 1080,
// spaces 1 and 2, 1 current) and one to its right (1440 x 900 with a 40-point bottom inset,
// spaces 3 and the full-screen 4, 3 current). Window 901 is on space 1, 902 on space 2, 903
// (3000 wide) on space 1; 950 and 951 are another application's pop-up menus (layer 101).
inline platform::sim::Scenario spacesScenario() {
    static const QByteArray json = R"({
      "format": "varomint-sim-scenario/1", "name": "spaces",
      "self": {"pid": 777},
      "displays": [{"id": 1, "uuid": "D-ONE", "bounds": [0, 0, 1920, 1080], "main": true},
                   {"id": 2, "uuid": "D-TWO", "bounds": [1920, 0, 1440, 900], "insets": [0, 0, 40, 0]}],
      "spaces": [{"display": 1, "current": 1, "spaces": [{"id": 1, "uuid": "S-1", "type": 0}, {"id": 2, "uuid": "S-2", "type": 0}]},
                 {"display": 2, "current": 3, "spaces": [{"id": 3, "uuid": "S-3", "type": 0}, {"id": 4, "uuid": "S-4", "type": 4}]}],
      "applications": [
        {"pid": 500, "bundleIdentifier": "com.example.editor", "name": "Editor", "policy": "regular",
         "windows": [{"id": 901, "title": "One", "frame": [100, 100, 800, 600], "spaces": [1]},
                     {"id": 902, "title": "Two", "frame": [200, 200, 800, 600], "spaces": [2]},
                     {"id": 903, "title": "Wide", "frame": [0, 300, 3000, 400], "spaces": [1]}]},
        {"pid": 600, "bundleIdentifier": "com.example.menus", "name": "Menus", "policy": "regular",
         "windows": [{"id": 950, "title": "Menu", "frame": [50, 50, 200, 300], "layer": 101, "spaces": [1]},
                     {"id": 951, "title": "Far menu", "frame": [1500, 800, 100, 100], "layer": 101, "spaces": [1]}]}
      ]
    })";
    auto scenario = platform::sim::Scenario::parse(json);
    if (!scenario) ADD_FAILURE() << scenario.error().toStdString();
    return scenario.value_or(platform::sim::Scenario{});
}
