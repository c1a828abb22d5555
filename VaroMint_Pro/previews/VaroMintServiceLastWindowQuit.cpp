#include "VaroMint_Pro/previews/VaroMintService.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/previews/LastWindowQuitRule.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/previews/ActiveWindowHider.h"

namespace varomint {

namespace K = SettingsKeys;
using quellarix::CapturedWindow;
using quellarix::ProcessEvent;
using quellarix::Quellarix;
using quellarix::WindowEvent;

namespace {

constexpr QLatin1StringView kSkipped{"[VaroMint] lastWindowQuit skipped"};
constexpr QLatin1StringView kEligibility{"[VaroMint] lastWindowQuit eligibility"};
constexpr QLatin1StringView kScheduled{"[VaroMint] lastWindowQuit scheduled"};
constexpr QLatin1StringView kCanceled{"[VaroMint] lastWindowQuit canceled"};
constexpr QLatin1StringView kTerminating{"[VaroMint] lastWindowQuit terminating"};
constexpr QLatin1StringView kCanceledPending{"[VaroMint] lastWindowQuit canceled pending tasks"};
constexpr QLatin1StringView kWakeStarted{"[VaroMint] lastWindowQuit wake suppression started"};
constexpr QLatin1StringView kWakeEnding{"[VaroMint] lastWindowQuit wake suppression ending"};

QString graceText() { return QString::number(VaroMintService::lastWindowQuitWakeGrace, 'f', 1); }

}  // namespace

// --- Event dispatch ---

void VaroMintService::handleWindowEvent(const WindowEvent& event) {
    const bool avoidOverlap = [] { return Defaults::standard().get(K::avoidDockOverlap()); }();
    if (const auto* appeared = std::get_if<WindowEvent::WindowAppeared>(&event.payload)) {
        const CapturedWindow& window = appeared->window;
        recordWindowOwner(window);
        cancelPendingLastWindowQuit(window.ownerPID, QStringLiteral("window-appeared"));
        if (!avoidOverlap) return;
        mutateEventState([&](WindowEventState& s) { s.overlap.lastObservedBoundsByWindowID[window.id] = window.bounds; });
        scheduleOverlapCheck(window.id);
    } else if (const auto* changed = std::get_if<WindowEvent::WindowChanged>(&event.payload)) {
        const CapturedWindow& window = changed->window;
        recordWindowOwner(window);
        if (!avoidOverlap) return;
        const auto& observed = windowEventState_.overlap.lastObservedBoundsByWindowID;
        if (const auto it = observed.constFind(window.id); it != observed.constEnd() && *it == window.bounds) return;
        mutateEventState([&](WindowEventState& s) { s.overlap.lastObservedBoundsByWindowID[window.id] = window.bounds; });
        scheduleOverlapCheck(window.id);
    } else if (const auto* gone = std::get_if<WindowEvent::WindowDisappeared>(&event.payload)) {
        const quint32 id = gone->windowID;
        if (onWindowDisappeared_) onWindowDisappeared_(id);
        const auto owner = windowEventState_.ownerPIDByWindowID.constFind(id);
        if (owner == windowEventState_.ownerPIDByWindowID.constEnd()) return;
        const qint32 pid = *owner;
        mutateEventState([&](WindowEventState& s) { s.ownerPIDByWindowID.remove(id); });
        const bool wasKnown = forgetWindow(id, pid);
        clearOverlapState(id);
        if (!wasKnown) {
            debugLog(kSkipped, QStringLiteral("context=schedule pid=%1 reason=unknown-window id=%2").arg(pid).arg(id));
            return;
        }
        if (const auto left = windowEventState_.windowIDsByPID.constFind(pid);
            left != windowEventState_.windowIDsByPID.constEnd()) {
            debugLog(kSkipped, QStringLiteral("context=schedule pid=%1 reason=windows-still-known count=%2")
                                   .arg(pid)
                                   .arg(left->size()));
            return;
        }
        scheduleLastWindowQuit(pid);
    } else if (std::holds_alternative<WindowEvent::SystemWoke>(event.payload)) {
        beginWakeSuppression();
    } else if (std::holds_alternative<WindowEvent::WakeRecoveryCompleted>(event.payload)) {
        endWakeRecovery();
    }
}

void VaroMintService::handleProcessEvent(const ProcessEvent& event) {
    if (const auto* terminated = std::get_if<ProcessEvent::ApplicationTerminated>(&event.payload)) {
        cancelPendingLastWindowQuit(terminated->pid, QStringLiteral("app-terminated"));
        forgetApplicationWindows(terminated->pid);
    } else if (const auto* activated = std::get_if<ProcessEvent::ApplicationActivated>(&event.payload)) {
        if (!activated->application) return;
        const qint32 pid = activated->application->processIdentifier();
        if (windowEventState_.lastWindowQuit.pendingTasksByPID.contains(pid) &&
            !windowEventState_.windowIDsByPID.contains(pid))
            cancelPendingLastWindowQuit(pid, QStringLiteral("windowless-app-activated"));
    }
}

// --- Ownership ---

void VaroMintService::recordWindowOwner(const CapturedWindow& window) {
    const auto previous = windowEventState_.ownerPIDByWindowID.constFind(window.id);
    if (previous != windowEventState_.ownerPIDByWindowID.constEnd() && *previous != window.ownerPID)
        forgetWindow(window.id, *previous);
    if (windowEventState_.ownerPIDByWindowID.value(window.id, -1) == window.ownerPID &&
        windowEventState_.windowIDsByPID.value(window.ownerPID).contains(window.id))
        return;  // nothing changes, so observers are not told
    mutateEventState([&](WindowEventState& s) {
        s.ownerPIDByWindowID.insert(window.id, window.ownerPID);
        s.windowIDsByPID[window.ownerPID].insert(window.id);
    });
}

bool VaroMintService::forgetWindow(quint32 windowID, qint32 pid) {
    if (!windowEventState_.windowIDsByPID.contains(pid)) return false;
    bool wasThere = false;
    mutateEventState([&](WindowEventState& s) {
        QSet<quint32>& ids = s.windowIDsByPID[pid];
        wasThere = ids.remove(windowID);
        if (ids.isEmpty()) s.windowIDsByPID.remove(pid);
    });
    return wasThere;
}

void VaroMintService::forgetApplicationWindows(qint32 pid) {
    const QSet<quint32> ids = windowEventState_.windowIDsByPID.value(pid);
    mutateEventState([&](WindowEventState& s) {
        s.windowIDsByPID.remove(pid);
        for (const quint32 id : ids) s.ownerPIDByWindowID.remove(id);
    });
    for (const quint32 id : ids) clearOverlapState(id);
}

// --- Eligibility ---

VaroMintService::Eligibility VaroMintService::lastWindowQuitEligibility(
    const platform::RunningApplication& application) const {
    LastWindowQuitCandidate candidate;
    candidate.hasRegularActivationPolicy =
        application.activationPolicy() == platform::RunningApplication::ActivationPolicy::regular;
    candidate.isTerminated = application.isTerminated();
    candidate.bundleIdentifier = application.bundleIdentifier();
    if (candidate.bundleIdentifier && candidate.bundleIdentifier->isEmpty()) candidate.bundleIdentifier.reset();
    candidate.isFileManager =
        candidate.bundleIdentifier && candidate.bundleIdentifier == platform_.workspace().fileManagerBundleIdentifier();
    const LastWindowQuitDecision decision =
        lastWindowQuitDecision(LastWindowQuitSettings::read(Defaults::standard()), candidate);
    return {decision.quit, decision.reason};
}

void VaroMintService::writeEligibilityLine(const QString& context, qint32 pid, std::optional<quint64> generation,
                                           const platform::RunningApplication& application,
                                           const Eligibility& eligibility) const {
    const QString generationPart = generation ? QStringLiteral(" generation=%1").arg(*generation) : QString();
    debugLog(kEligibility, QStringLiteral("context=%1 pid=%2%3 bundle=%4 app=%5 result=%6 reason=%7")
                               .arg(context)
                               .arg(pid)
                               .arg(generationPart, application.bundleIdentifier().value_or(QStringLiteral("nil")),
                                    application.localizedName().value_or(QStringLiteral("nil")),
                                    eligibility.eligible ? QStringLiteral("pass") : QStringLiteral("skip"),
                                    eligibility.reason));
}

// --- Scheduling and suppression ---

std::optional<QString> VaroMintService::lastWindowQuitSuppressionReason() {
    const auto& quit = windowEventState_.lastWindowQuit;
    if (quit.isWakeRecoveryActive) return QStringLiteral("wake-recovery-active");
    if (!quit.suppressedUntil) return std::nullopt;
    if (platform_.clock().now() < *quit.suppressedUntil) return QStringLiteral("wake-grace-active");
    mutateEventState([](WindowEventState& s) { s.lastWindowQuit.suppressedUntil.reset(); });
    return std::nullopt;
}

quint64 VaroMintService::nextLastWindowQuitGeneration(qint32 pid) {
    const quint64 next = windowEventState_.lastWindowQuit.generationsByPID.value(pid, 0) + 1;
    mutateEventState([&](WindowEventState& s) { s.lastWindowQuit.generationsByPID.insert(pid, next); });
    return next;
}

void VaroMintService::finishLastWindowQuit(qint32 pid, quint64 generation) {
    const auto& generations = windowEventState_.lastWindowQuit.generationsByPID;
    if (const auto it = generations.constFind(pid); it == generations.constEnd() || *it != generation) return;
    mutateEventState([&](WindowEventState& s) {
        s.lastWindowQuit.pendingTasksByPID.remove(pid);
        s.lastWindowQuit.generationsByPID.remove(pid);
    });
}

void VaroMintService::cancelPendingLastWindowQuit(qint32 pid, const QString& reason) {
    const auto& pending = windowEventState_.lastWindowQuit.pendingTasksByPID;
    const auto it = pending.constFind(pid);
    if (it == pending.constEnd()) {
        if (windowEventState_.lastWindowQuit.generationsByPID.contains(pid))
            mutateEventState([&](WindowEventState& s) { s.lastWindowQuit.generationsByPID.remove(pid); });
        return;
    }
    const platform::TaskHandle<void> task = *it;
    mutateEventState([&](WindowEventState& s) {
        s.lastWindowQuit.pendingTasksByPID.remove(pid);
        s.lastWindowQuit.generationsByPID.remove(pid);
    });
    task.cancel();
    debugLog(kCanceled, QStringLiteral("pid=%1 reason=%2").arg(pid).arg(reason));
}

void VaroMintService::cancelAllPendingLastWindowQuits(const QString& reason) {
    const auto pending = windowEventState_.lastWindowQuit.pendingTasksByPID;
    for (const auto& task : pending) task.cancel();
    mutateEventState([](WindowEventState& s) {
        s.lastWindowQuit.pendingTasksByPID.clear();
        s.lastWindowQuit.generationsByPID.clear();
    });
    if (!pending.isEmpty())
        debugLog(kCanceledPending, QStringLiteral("reason=%1 count=%2").arg(reason).arg(pending.size()));
}

void VaroMintService::beginWakeSuppression() {
    const QDateTime until = platform_.clock().now().addMSecs(qint64(lastWindowQuitWakeGrace * 1000));
    mutateEventState([&](WindowEventState& s) {
        s.lastWindowQuit.isWakeRecoveryActive = true;
        s.lastWindowQuit.suppressedUntil = until;
    });
    cancelAllPendingLastWindowQuits(QStringLiteral("system-wake"));
    debugLog(kWakeStarted, QStringLiteral("graceSeconds=") + graceText());
}

void VaroMintService::endWakeRecovery() {
    const QDateTime until = platform_.clock().now().addMSecs(qint64(lastWindowQuitWakeGrace * 1000));
    mutateEventState([&](WindowEventState& s) {
        s.lastWindowQuit.isWakeRecoveryActive = false;
        s.lastWindowQuit.suppressedUntil = until;
    });
    cancelAllPendingLastWindowQuits(QStringLiteral("wake-recovery-completed"));
    debugLog(kWakeEnding, QStringLiteral("graceSeconds=") + graceText());
}

void VaroMintService::scheduleLastWindowQuit(qint32 pid) {
    if (!Defaults::standard().get(K::quitAppWhenLastWindowClosed())) {
        debugLog(kSkipped, QStringLiteral("context=schedule pid=%1 reason=setting-disabled").arg(pid));
        return;
    }
    if (const std::optional<QString> suppressed = lastWindowQuitSuppressionReason()) {
        debugLog(kSkipped, QStringLiteral("pid=%1 reason=%2").arg(pid).arg(*suppressed));
        return;
    }
    const platform::RunningApplicationRef application = runningApplication(pid);
    if (!application) {
        debugLog(kSkipped, QStringLiteral("context=schedule pid=%1 reason=app-not-running").arg(pid));
        return;
    }
    const Eligibility eligibility = lastWindowQuitEligibility(*application);
    writeEligibilityLine(QStringLiteral("schedule"), pid, std::nullopt, *application, eligibility);
    if (!eligibility.eligible) return;
    const quint64 generation = nextLastWindowQuitGeneration(pid);
    if (const auto old = windowEventState_.lastWindowQuit.pendingTasksByPID.constFind(pid);
        old != windowEventState_.lastWindowQuit.pendingTasksByPID.constEnd())
        old->cancel();
    debugLog(kScheduled, QStringLiteral("pid=%1 generation=%2").arg(pid).arg(generation));
    const platform::TaskHandle<void> task = spawnOnMain(runLastWindowQuit(QPointer<VaroMintService>(this), pid, generation));
    mutateEventState([&](WindowEventState& s) { s.lastWindowQuit.pendingTasksByPID.insert(pid, task); });
}

// --- The quit task ---

platform::Task<void> VaroMintService::runLastWindowQuit(QPointer<VaroMintService> self, qint32 pid,
                                                        quint64 generation) {
    const auto isCurrent = [&self, pid, generation] {
        return self && self->windowEventState_.lastWindowQuit.generationsByPID.value(pid, 0) == generation;
    };
    const auto first = co_await platform::sleep(lastWindowQuitInitialDelay);
    (void)first;
    const bool cancelledAtStart = co_await platform::isCancelled();
    if (cancelledAtStart || !self) co_return;

    // Phase A: before the refresh.
    const bool cancelledA = co_await platform::isCancelled();
    if (cancelledA || !isCurrent()) co_return;
    if (const std::optional<QString> suppressed = self->lastWindowQuitSuppressionReason()) {
        debugLog(kCanceled, QStringLiteral("pid=%1 generation=%2 reason=%3").arg(pid).arg(generation).arg(*suppressed));
        self->finishLastWindowQuit(pid, generation);
        co_return;
    }
    const platform::RunningApplicationRef application = self->runningApplication(pid);
    if (!application) {
        debugLog(kSkipped, QStringLiteral("context=pre-refresh pid=%1 generation=%2 reason=app-not-running")
                               .arg(pid)
                               .arg(generation));
        self->finishLastWindowQuit(pid, generation);
        co_return;
    }
    const Eligibility preRefresh = self->lastWindowQuitEligibility(*application);
    self->writeEligibilityLine(QStringLiteral("pre-refresh"), pid, generation, *application, preRefresh);
    if (!preRefresh.eligible) {
        self->finishLastWindowQuit(pid, generation);
        co_return;
    }
    co_await Quellarix::shared().trackApplication(application);
    const QList<CapturedWindow> afterRefresh = co_await Quellarix::shared().windowsForPID(pid);
    if (!self) co_return;
    if (!afterRefresh.isEmpty()) {
        debugLog(kSkipped, QStringLiteral("pid=%1 generation=%2 reason=windows-remain count=%3")
                               .arg(pid)
                               .arg(generation)
                               .arg(afterRefresh.size()));
        self->finishLastWindowQuit(pid, generation);
        co_return;
    }
    const auto second = co_await platform::sleep(lastWindowQuitConfirmationDelay);
    (void)second;

    // Phase B: confirmation.
    const bool cancelledB = co_await platform::isCancelled();
    if (cancelledB || !isCurrent()) co_return;
    if (const std::optional<QString> suppressed = self->lastWindowQuitSuppressionReason()) {
        debugLog(kCanceled, QStringLiteral("pid=%1 generation=%2 reason=%3").arg(pid).arg(generation).arg(*suppressed));
        self->finishLastWindowQuit(pid, generation);
        co_return;
    }
    co_await Quellarix::shared().trackApplication(application);
    const QList<CapturedWindow> confirmed = co_await Quellarix::shared().windowsForPID(pid);
    if (!self) co_return;

    // Phase C: before terminating. A window that appeared while phase B waited for the library
    // cancelled this quit (its generation is gone); it must not quit the application anyway.
    if (!isCurrent() || self->windowEventState_.windowIDsByPID.contains(pid)) co_return;
    if (!confirmed.isEmpty()) {
        debugLog(kSkipped, QStringLiteral("pid=%1 generation=%2 reason=windows-returned count=%3")
                               .arg(pid)
                               .arg(generation)
                               .arg(confirmed.size()));
        self->finishLastWindowQuit(pid, generation);
        co_return;
    }
    const Eligibility preTerminate = self->lastWindowQuitEligibility(*application);
    self->writeEligibilityLine(QStringLiteral("pre-terminate"), pid, generation, *application, preTerminate);
    if (!preTerminate.eligible) {
        self->finishLastWindowQuit(pid, generation);
        co_return;
    }
    const QString key = AppRuntimeIdentity::appKey(application);
    const QString bundle = application->bundleIdentifier().value_or(key.isEmpty() ? QStringLiteral("nil") : key);
    ActiveWindowHider::restoreStashedWindows(pid);
    const bool accepted = application->terminate();
    debugLog(kTerminating, QStringLiteral("pid=%1 generation=%2 bundle=%3 result=%4")
                               .arg(pid)
                               .arg(generation)
                               .arg(bundle, accepted ? QStringLiteral("true") : QStringLiteral("false")));
    self->finishLastWindowQuit(pid, generation);
}

}  // namespace varomint
