#include "VaroMint_Pro/app/LibraryLogForwarding.h"

#include "VaroMint_Pro/app/DebugLog.h"

#include "Quellarix/system/Logger.h"

namespace varomint {

void installLibraryLogForwarding() {
    using quellarix::Logger;
    // The library's facade will take a handler of level texts; until then the level is turned
    // into its text here.
    Logger::setHandler([](Logger::Level level, const QString& message, const std::optional<QString>& detail) {
        forwardLibraryLogLine(Logger::toRaw(level), message, detail);
    });
}

}  // namespace varomint
