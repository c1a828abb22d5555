#pragma once

#include "Platform/core/Platform.h"
#include "Quellarix/Quellarix.h"

#include <memory>

namespace varomint::test {

// The window library a test reads, made on first use on the platform current then (the test's
// simulated desktop), as the program makes it once its desktop is there. Declared after that
// desktop, so it goes first; reset() ends it earlier.
class WindowLibraryOnFirstUse {
public:
    quellarix::Quellarix& operator()() {
        if (!library_) library_ = quellarix::Quellarix::create(platform::Platform::current());
        return *library_;
    }
    void reset() { library_.reset(); }

private:
    std::shared_ptr<quellarix::Quellarix> library_;
};

}  // namespace varomint::test
