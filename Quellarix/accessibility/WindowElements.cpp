#include "Quellarix/accessibility/WindowElements.h"

#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/accessibility/RemoteTokenSweepCache.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/windowserver/WindowServerBridge.h"

#include <chrono>

namespace quellarix {

namespace {

// The clock is read once per this many probes, so the budget costs almost nothing.
constexpr int kProbesPerClockRead = 255;

double uptimeSeconds() {
    return std::chrono::duration<double>(platform::Platform::current().clock().uptime()).count();
}

bool isSweptSubrole(const QString& subrole) {
    return subrole == platform::kAXStandardWindowSubrole || subrole == platform::kAXDialogSubrole;
}

}  // namespace

RemoteTokenSweepResult sweepRemoteTokens(qint32 pid, QSet<quint32> wanted, quint64 startToken) {
    const double deadline = uptimeSeconds() + kSweepBudgetSeconds;
    RemoteTokenSweepResult result;
    int sinceCheck = 0;
    for (quint64 token = startToken < kRemoteTokenCount ? startToken : 0; token < kRemoteTokenCount; ++token) {
        if (wanted.isEmpty()) return result;
        if (sinceCheck >= kProbesPerClockRead) {
            sinceCheck = 0;
            if (uptimeSeconds() >= deadline) {
                Logger::debug(QStringLiteral("Brute-force sweep paused on time budget"),
                              QStringLiteral("pid=%1, token=%2, unreached=%3").arg(pid).arg(token).arg(wanted.size()));
                result.unreached = std::move(wanted);
                result.nextToken = token;
                return result;
            }
        } else {
            ++sinceCheck;
        }

        const auto element = elementForRemoteToken(pid, token);
        if (!element) continue;
        const auto kind = subrole(*element);
        if (!kind || !*kind || !isSweptSubrole(**kind)) continue;
        const auto window = windowIDForElement(*element);
        if (!window || !wanted.remove(*window)) continue;
        result.found.append(*element);
    }
    result.unreached = std::move(wanted);
    return result;
}

QList<platform::AXElement> allWindowElements(qint32 pid, const QSet<quint32>& expectedWindowIDs,
                                             RemoteTokenSweepCache& sweeps) {
    const auto listed = windows(application(pid));
    QSet<platform::AXElement> elements;
    if (listed && *listed)
        for (const platform::AXElement& e : **listed) elements.insert(e);

    QSet<quint32> missing = expectedWindowIDs;
    for (const platform::AXElement& e : elements)
        if (const auto window = windowIDForElement(e)) missing.remove(*window);

    const QSet<quint32> pending = sweeps.pendingWindowIDs(pid, missing);
    if (!pending.isEmpty() && sweeps.isSweepDue(pid)) {
        const RemoteTokenSweepResult swept = sweepRemoteTokens(pid, pending, sweeps.resumeToken(pid));
        sweeps.recordSweep(pid, swept.nextToken, swept.unreached);
        for (const platform::AXElement& e : swept.found) elements.insert(e);
    }
    return QList<platform::AXElement>(elements.begin(), elements.end());
}

}  // namespace quellarix
