#include "Quellarix/accessibility/AccessibilityCanary.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/RunningApplication.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/accessibility/AXUIElement.h"

namespace quellarix {

namespace {

// Short, so a canary against a system that does not answer yet fails fast.
constexpr float kCanaryMessagingTimeoutSeconds = 1.0f;

}  // namespace

bool axCanaryPasses() {
    platform::Platform& platform = platform::Platform::current();
    platform::RunningApplicationRef finder;
    for (const platform::RunningApplicationRef& app : platform.workspace().runningApplications()) {
        if (app && app->bundleIdentifier() == platform::kFinderBundleIdentifier) {
            finder = app;
            break;
        }
    }
    if (!finder) return false;

    const platform::AXElement element = application(finder->processIdentifier());
    setMessagingTimeout(element, kCanaryMessagingTimeoutSeconds);
    const auto appRole = role(element);
    if (!appRole || !*appRole || **appRole != platform::kAXApplicationRole) return false;
    const auto list = windows(element);
    if (!list || !*list || (*list)->isEmpty()) return false;

    for (const platform::AXElement& window : **list) {
        // A window that does not answer is passed over; any other answer is judged.
        const auto windowRole = platform.ax().copyAttributeValue(window, platform::kAXRoleAttribute);
        if (!windowRole) continue;
        if (detail::convertAXValue<QString>(*windowRole) == platform::kAXWindowRole) return true;
    }
    return false;
}

}  // namespace quellarix
