#pragma once

namespace platform::test {

// Installs the simulated desktop that a test binary starts on (called by tests/main.cpp).
void installTestPlatform();

}  // namespace platform::test
