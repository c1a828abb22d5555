#pragma once

#include "Platform/core/Types.h"

#include <QtGlobal>

namespace platform {
class Clock;
}

namespace varomint {

// What one read of a menu bar may still take: a number of items and a time. Another
// application can name one submenu under many items, level after level, so that a tree of a
// few dozen objects unfolds into millions of items, or it can answer slowly; every item placed
// is counted against both so that the read ends whatever the peer serves. [the reading thread]
class MenuReadBudget {
public:
    MenuReadBudget(const platform::Clock& clock, qsizetype maxItems, platform::Duration maxTime);

    // Takes one item; false once the items or the time ran out, and ever after.
    bool take();
    // The items still to take, without looking at the time.
    qsizetype remaining() const { return exhausted_ ? 0 : maxItems_ - taken_; }
    // Whether something was refused: the read is not whole.
    bool isExhausted() const { return exhausted_; }

private:
    const platform::Clock& clock_;
    const qsizetype maxItems_;
    const platform::Duration deadline_;
    qsizetype taken_ = 0;
    bool exhausted_ = false;
};

}  // namespace varomint
