#pragma once

namespace varomint {

// The control panel drawer's one button spacing: its audio section's stack and its power row.
inline constexpr double kDrawerButtonSpacing = 4;

}  // namespace varomint
