#include "Quellarix/model/WindowManipulationError.h"

#include <gtest/gtest.h>

namespace {

using quellarix::WindowManipulationError;

TEST(WindowManipulationError, EachCaseHasItsFixedText) {
    struct Case {
        WindowManipulationError error;
        const char* text;
    };
    const Case cases[] = {
        {WindowManipulationError::applicationNotFound, "The owning application could not be found"},
        {WindowManipulationError::closeButtonNotFound, "The window's close button could not be found"},
        {WindowManipulationError::invalidValue, "Could not create AXValue for the given value"},
        {WindowManipulationError::screenNotFound, "Could not resolve a target screen for the window"},
    };
    for (const Case& c : cases) EXPECT_EQ(quellarix::errorDescription(c.error), QString::fromUtf8(c.text));
}

}  // namespace
