#pragma once

#include "Platform/core/Error.h"

namespace platform {

// Whether the program starts when the user logs in, and the switch for it. [main]
class LoginItem {
public:
    enum class Status { notRegistered, enabled, requiresApproval, notFound };

    virtual ~LoginItem() = default;
    virtual Status status() const = 0;
    // Each fails with a readable error and leaves the status as it was.
    [[nodiscard]] virtual Result<void> registerMainApp() = 0;
    [[nodiscard]] virtual Result<void> unregisterMainApp() = 0;
};

}  // namespace platform
