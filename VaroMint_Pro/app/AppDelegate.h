#pragma once

#include "Platform/core/Platform.h"

namespace platform {
class ProcessInfo;
}

namespace varomint {

// The application delegate: the launch sequence once the event loop runs. [main]
class AppDelegate {
public:
    explicit AppDelegate(platform::Platform& platform = platform::Platform::current());
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // Called once, when launching has finished. A test host only becomes an accessory
    // application; nothing else starts.
    void applicationDidFinishLaunching();

    // Whether this process hosts a test bundle, told by its environment alone.
    static bool isTestHost(const platform::ProcessInfo& processInfo);

private:
    platform::Platform& platform_;
};

}  // namespace varomint
