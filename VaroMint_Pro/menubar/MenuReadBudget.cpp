#include "VaroMint_Pro/menubar/MenuReadBudget.h"

#include "Platform/exec/Clock.h"

namespace varomint {

MenuReadBudget::MenuReadBudget(const platform::Clock& clock, qsizetype maxItems, platform::Duration maxTime)
    : clock_(clock), maxItems_(maxItems), deadline_(clock.uptime() + maxTime) {}

bool MenuReadBudget::take() {
    if (exhausted_) return false;
    if (taken_ >= maxItems_ || clock_.uptime() >= deadline_) {
        exhausted_ = true;
        return false;
    }
    ++taken_;
    return true;
}

}  // namespace varomint
