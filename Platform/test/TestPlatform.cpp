#include "Platform/test/TestPlatform.h"

namespace platform::test {

void installTestPlatform() {}

}  // namespace platform::test
