#pragma once

namespace quellarix {

// The process-wide screen-capture grant cache. First read initialises it once: false in
// headless mode, else the system's preflight answer. Capture sets it on a later granted
// preflight; a permission refresh overwrites it. A newly installed platform starts it
// uninitialised again. Any thread.
class CachedScreenCaptureGranted {
public:
    CachedScreenCaptureGranted() = delete;

    static bool get();
    static void set(bool granted);
    // Back to uninitialised; the platform changes between tests.
    static void resetForTesting();
};

}  // namespace quellarix
