#pragma once

#include "Platform/ui/Alert.h"
#include "Platform/workspace/SystemDestinations.h"

namespace platform {
class Platform;
}

namespace varomint {

// What the user is told when nothing installed opens `destination`.
platform::Alert nothingOpensAlert(platform::SystemDestination destination);

// Tells it once the click that asked has ended, not inside the click's own event. [main]
void tellNothingOpens(platform::Platform& platform, platform::SystemDestination destination);

}  // namespace varomint
