#pragma once

namespace varomint {

// What a dock tile's thing is doing; drives its running indicator, card look, tooltip emphasis
// and launch and quit effects. Each tile's builder decides it.
enum class DockIconState { idle, launching, running, focused, selected };

}  // namespace varomint
