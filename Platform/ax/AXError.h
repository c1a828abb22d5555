#pragma once

#include <cstdint>

namespace platform {

// Accessibility result codes, numbered as the system numbers them.
enum class AXError : std::int32_t {
    success = 0,
    failure = -25200,
    illegalArgument = -25201,
    invalidUIElement = -25202,
    cannotComplete = -25204,  // the target did not answer within its messaging timeout
    attributeUnsupported = -25205,
    actionUnsupported = -25206,
    notificationUnsupported = -25207,
    notImplemented = -25208,
    notificationAlreadyRegistered = -25209,
    apiDisabled = -25211,
    noValue = -25212,
};

}  // namespace platform
