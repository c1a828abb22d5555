#pragma once

namespace platform {
class Platform;
}

namespace quellarix {
class Quellarix;
}

namespace varomint {

// Configures the window-tracking library from the settings and starts it.
class WindowTrackingSetup {
public:
    // Own pid ignored, cache duration, capture settings, minimized-window reading, badge interval
    // and excluded applications; then the library starts tracking.
    static void configureAndStart(platform::Platform& platform, quellarix::Quellarix& facade);
    // Writes the capture quality and the integer resolution divisor into the library.
    static void applyCaptureSettings(quellarix::Quellarix& facade);
    // Starts badge polling when badges are on.
    static void startBadgePollingIfEnabled(quellarix::Quellarix& facade);
};

}  // namespace varomint
