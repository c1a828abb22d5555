#pragma once

#include "VaroMint_Pro/ui/ColorScheme.h"

namespace varomint {

// The scheme panels draw in: the panel's own appearance setting, else the application's, else
// the system's.
ColorScheme panelColorScheme();

}  // namespace varomint
