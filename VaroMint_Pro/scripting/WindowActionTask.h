#pragma once

#include "Platform/exec/Task.h"

namespace varomint {

// Starts `operation` on the main queue without waiting for it: it begins only after the
// current main-thread work, and its outcome goes nowhere.
void startWindowActionTask(platform::Task<void> operation);

}  // namespace varomint
