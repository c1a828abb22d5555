#include "VaroMint_Pro/app/LibraryLogForwarding.h"

#include "VaroMint_Pro/app/DebugLog.h"

#include "Quellarix/Quellarix.h"

namespace varomint {

void installLibraryLogForwarding() {
    quellarix::Quellarix::setLogHandler(&forwardLibraryLogLine);
}

}  // namespace varomint
