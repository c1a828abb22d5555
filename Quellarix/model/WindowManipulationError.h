#pragma once

#include <QString>

namespace quellarix {

// Failures of window operations other than the accessibility calls' own.
enum class WindowManipulationError { applicationNotFound, closeButtonNotFound, invalidValue, screenNotFound };

// The fixed English description of each case (not looked up in a string table).
QString errorDescription(WindowManipulationError error);

}  // namespace quellarix
