#pragma once

#include "Quellarix/model/WindowOperationError.h"
#include "Quellarix/spaces/WindowSpaceError.h"

#include <variant>

namespace quellarix {

// A move to a space on a screen fails in the move or in the position change that follows it.
using WindowSpaceMoveError = std::variant<WindowSpaceError, WindowOperationError>;

}  // namespace quellarix
