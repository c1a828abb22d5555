#include "VaroMint_Pro/dock/icons/DockHoverWorks.h"

namespace varomint {

void DockHoverWorks::apply(DockHoverSessionGate::Transition decision, const Steps& steps) {
    using Kind = DockHoverSessionGate::Transition::Kind;
    switch (decision.kind) {
    case Kind::scheduleEntry:
        exit_.cancel();
        entry_.schedule(decision.delay, [fired = steps.entryFired, generation = decision.generation] {
            if (fired) fired(generation);
        });
        break;
    case Kind::scheduleExit:
        exit_.schedule(decision.delay, [fired = steps.exitFired, generation = decision.generation] {
            if (fired) fired(generation);
        });
        break;
    case Kind::activateNow:
        exit_.cancel();
        if (steps.activateNow) steps.activateNow();
        break;
    case Kind::cancelEntry: entry_.cancel(); break;
    case Kind::cancelExit: exit_.cancel(); break;
    case Kind::none: break;
    }
}

void DockHoverWorks::cancel() {
    entry_.cancel();
    exit_.cancel();
}

}  // namespace varomint
