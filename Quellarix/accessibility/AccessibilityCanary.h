#pragma once

namespace quellarix {

// Whether accessibility answers at all: Finder's element reports its role and at least one
// window of role "AXWindow". Never fails; used to tell when the system is back after a wake.
bool axCanaryPasses();

}  // namespace quellarix
