#pragma once

namespace platform::sim {

// Whether the user allowed one of the program's privileges.
enum class PermissionStatus { notDetermined, denied, granted };

}  // namespace platform::sim
