#pragma once

namespace varomint {

class DebugLog;

// Starts `log` following "debugModeEnabled" in the standard domain of the log's platform.
void startDebugModeObservation(DebugLog& log);

}  // namespace varomint
