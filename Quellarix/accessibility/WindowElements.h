#pragma once

#include "Platform/ax/AXElement.h"
#include "Quellarix/accessibility/RemoteTokenSweepResult.h"

#include <QList>
#include <QSet>

namespace quellarix {

// Element ids a process can hand out through remote tokens: 0 ... 65535.
inline constexpr quint64 kRemoteTokenCount = 65536;
// Uptime one sweep may spend.
inline constexpr double kSweepBudgetSeconds = 0.5;

class RemoteTokenSweepCache;

// The process's window elements: "AXWindows", plus the expected window-server windows it
// leaves out, found by probing remote tokens (at most one sweep per 60 s, resuming where the
// last one paused, as `sweeps` remembers). In no particular order; never fails.
QList<platform::AXElement> allWindowElements(qint32 pid, const QSet<quint32>& expectedWindowIDs,
                                             RemoteTokenSweepCache& sweeps);

// Probes element ids from `startToken` (0 when it is out of range) until every wanted window
// is found, the ids run out or the time budget is spent.
RemoteTokenSweepResult sweepRemoteTokens(qint32 pid, QSet<quint32> wanted, quint64 startToken);

}  // namespace quellarix
