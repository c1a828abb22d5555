#pragma once

namespace platform {

// Which physical modifier keys let a hot key fire: either side, the left ones or the right ones.
enum class ModifierKeySide { both, leftOnly, rightOnly };

}  // namespace platform
