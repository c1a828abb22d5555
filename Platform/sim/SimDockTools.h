#pragma once

#include <memory>

namespace platform {
class Processes;
class UserDefaults;
}  // namespace platform

namespace platform::sim {

class Desktop;

// The two system tools the system Dock's preferences are changed with, as the simulated desktop
// runs them:
// - "/usr/bin/defaults" read|write|delete on the platform's defaults domains. "read <domain>
//   <key>" prints the value (a boolean as 1 or 0) and a line break, or exits 1 when it is not
//   set; "write <domain> <key> [-bool|-boolean|-float|-int|-integer|-string] <value>" stores
//   it (no type: a string); "delete <domain> <key>" removes it, exiting 1 when it was not set.
//   Anything else exits 1.
// - "/usr/bin/killall Dock" restarts the Dock (Desktop::restartDock); exits 1 when no Dock runs.
void registerDockPrograms(Processes& processes, UserDefaults& defaults, std::weak_ptr<Desktop> desktop);

}  // namespace platform::sim
