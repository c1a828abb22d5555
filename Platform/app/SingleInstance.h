#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <QString>

#include <optional>

namespace platform {

// Keeps one instance of the program per user. The first instance answers a channel; a later
// start either hands over to it (it opens its settings, as when a running application is
// opened again) or, when it was started as a new instance (restart), asks it to quit and takes
// its place. A channel that no instance answers any more (a crashed one) counts as free.
// [main]
class SingleInstance {
public:
    enum class Mode {
        handOver,  // an ordinary start
        replace,   // a new instance that ends the running one
    };
    enum class Outcome {
        primary,     // this process is the instance now
        handedOver,  // a running instance took the request; this process should end
    };
    struct Claim {
        Outcome outcome = Outcome::primary;
        bool replacedRunning = false;  // replace: a running instance was asked to quit
        bool foundStale = false;       // a channel was left behind by an instance that is gone
    };

    virtual ~SingleInstance() = default;
    // `identifier` names the channel: the bundle identifier without a trailing ".debug", so that
    // a development and a release build share it.
    virtual Claim claim(const QString& identifier, Mode mode) = 0;
    // Another start handed over to us; `senderPid` when it told its process id.
    virtual Subscription onReopen(Cb<std::optional<qint64>> handler) = 0;
    // A new instance asks us to make way for it.
    virtual Subscription onReplaceRequest(Cb<> handler) = 0;
    // Stops answering the channel (at quit), so a new instance can take it at once.
    virtual void release() = 0;
};

}  // namespace platform
