#include "VaroMint_Pro/app/LibraryLogForwarding.h"

#include "VaroMint_Pro/core/DebugLog.h"

#include "Quellarix/Quellarix.h"

namespace varomint {

void installLibraryLogForwarding() {
    quellarix::Quellarix::setLogHandler(&forwardLibraryLogLine);
}

}  // namespace varomint
