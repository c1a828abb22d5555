#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

namespace platform {

// Our own application object. [main]
class Application {
public:
    enum class ActivationPolicy { regular = 0, accessory = 1, prohibited = 2 };

    virtual ~Application() = default;
    virtual void setActivationPolicy(ActivationPolicy policy) = 0;
    virtual ActivationPolicy activationPolicy() const = 0;
    // Runs the will-terminate handlers in the order they were added, then ends the main event
    // loop. Later calls do nothing. A termination signal (SIGTERM, SIGINT) leads here too.
    virtual void terminate() = 0;
    virtual bool isTerminating() const = 0;
    virtual Subscription onWillTerminate(Cb<> handler) = 0;
};

}  // namespace platform
