#pragma once

#include "Quellarix/accessibility/AccessibilityError.h"
#include "Quellarix/model/WindowManipulationError.h"

#include <expected>
#include <variant>

namespace quellarix {

// What a window operation can fail with: one of the two error types.
using WindowOperationError = std::variant<WindowManipulationError, AccessibilityError>;

template <typename T = void>
using WindowOperationResult = std::expected<T, WindowOperationError>;

}  // namespace quellarix
