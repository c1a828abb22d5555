#pragma once

#include <functional>

namespace varomint {

// Runs a panel row's action on the main queue's next turn, once the click has returned: a
// confirmation the action asks for runs a modal loop, in which the panel may close and delete
// the row. The action holds what it needs itself, never through the row. [main]
void runAfterClick(std::function<void()> action);

}  // namespace varomint
