#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/WorkItem.h"

namespace varomint {

// Runs `block` on the main queue `delay` seconds from now; cancelling the returned item before
// it runs drops the block. A delay that is negative or not a number runs at the next turn of the
// main queue; one beyond any clock's reach is held at a century.
platform::WorkItem scheduleOnMainAfter(double delay, platform::Fn block);

}  // namespace varomint
