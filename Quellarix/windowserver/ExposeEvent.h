#pragma once

namespace quellarix {

// A Mission Control notification: a transition began, or the Dock's Exposé state changed.
enum class ExposeEvent { transitionBegan, stateChanged };

}  // namespace quellarix
