#include "Platform/test/TestPlatform.h"

#include "Platform/core/Platform.h"
#include "Platform/sim/SimPlatform.h"

#include <QtGlobal>

namespace platform::test {

void installTestPlatform() {
    auto built = sim::makeSimPlatform();
    if (!built) qFatal("cannot build the test platform: %s", qPrintable(built.error()));
    Platform::install(std::move(built->platform));
}

}  // namespace platform::test
