#pragma once

#include "VaroMint_Pro/dock/icons/DockHoverScheduledWork.h"
#include "VaroMint_Pro/dock/icons/DockHoverSessionGate.h"

#include <QtGlobal>

#include <functional>

namespace varomint {

// The pending entry and exit steps of one hover session, carrying out the session's decisions.
// The steps get the generation they were scheduled under, to commit it with the session. [main]
class DockHoverWorks {
public:
    struct Steps {
        std::function<void(quint64 generation)> entryFired;
        std::function<void(quint64 generation)> exitFired;
        std::function<void()> activateNow;
    };

    void apply(DockHoverSessionGate::Transition decision, const Steps& steps);
    void cancel();
    bool isEntryPending() const { return entry_.isPending(); }
    bool isExitPending() const { return exit_.isPending(); }

private:
    DockHoverScheduledWork entry_;
    DockHoverScheduledWork exit_;
};

}  // namespace varomint
