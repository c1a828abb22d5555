#include "Quellarix/model/WindowManipulationError.h"

namespace quellarix {

QString errorDescription(WindowManipulationError error) {
    switch (error) {
    case WindowManipulationError::applicationNotFound:
        return QStringLiteral("The owning application could not be found");
    case WindowManipulationError::closeButtonNotFound:
        return QStringLiteral("The window's close button could not be found");
    case WindowManipulationError::invalidValue:
        return QStringLiteral("Could not create AXValue for the given value");
    case WindowManipulationError::screenNotFound:
        return QStringLiteral("Could not resolve a target screen for the window");
    }
    return {};
}

}  // namespace quellarix
