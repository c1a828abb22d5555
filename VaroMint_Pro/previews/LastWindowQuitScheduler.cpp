#include "VaroMint_Pro/previews/LastWindowQuitScheduler.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/previews/ActiveWindowHider.h"
#include "VaroMint_Pro/previews/LastWindowQuitRule.h"
#include "VaroMint_Pro/previews/WindowEventStateStore.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"

namespace varomint {

namespace K = SettingsKeys;
using quellarix::CapturedWindow;
using quellarix::Quellarix;

namespace {

constexpr QLatin1StringView kSkipped{"[VaroMint] lastWindowQuit skipped"};
constexpr QLatin1StringView kEligibility{"[VaroMint] lastWindowQuit eligibility"};
constexpr QLatin1StringView kScheduled{"[VaroMint] lastWindowQuit scheduled"};
constexpr QLatin1StringView kCanceled{"[VaroMint] lastWindowQuit canceled"};
constexpr QLatin1StringView kTerminating{"[VaroMint] lastWindowQuit terminating"};
constexpr QLatin1StringView kCanceledPending{"[VaroMint] lastWindowQuit canceled pending tasks"};
constexpr QLatin1StringView kWakeStarted{"[VaroMint] lastWindowQuit wake suppression started"};
constexpr QLatin1StringView kWakeEnding{"[VaroMint] lastWindowQuit wake suppression ending"};

QString graceText() { return QString::number(LastWindowQuitScheduler::wakeGrace, 'f', 1); }

}  // namespace

LastWindowQuitScheduler::LastWindowQuitScheduler(platform::Platform& platform, quellarix::Quellarix& facade, WindowEventStateStore& store)
    : platform_(platform), facade_(facade), store_(store) {}

LastWindowQuitScheduler::~LastWindowQuitScheduler() {
    for (const auto& task : std::as_const(store_.state().lastWindowQuit.pendingTasksByPID)) task.cancel();
}

platform::RunningApplicationRef LastWindowQuitScheduler::runningApplication(qint32 pid) const {
    return platform_.workspace().runningApplication(pid);
}

// --- Eligibility ---

LastWindowQuitScheduler::Eligibility LastWindowQuitScheduler::eligibility(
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

void LastWindowQuitScheduler::writeEligibilityLine(const QString& context, qint32 pid,
                                                   std::optional<quint64> generation,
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

std::optional<QString> LastWindowQuitScheduler::suppressionReason() {
    const auto& quit = store_.state().lastWindowQuit;
    if (quit.isWakeRecoveryActive) return QStringLiteral("wake-recovery-active");
    if (!quit.suppressedUntil) return std::nullopt;
    if (platform_.clock().now() < *quit.suppressedUntil) return QStringLiteral("wake-grace-active");
    store_.mutate([](WindowEventState& s) { s.lastWindowQuit.suppressedUntil.reset(); });
    return std::nullopt;
}

quint64 LastWindowQuitScheduler::nextGeneration(qint32 pid) {
    const quint64 next = store_.state().lastWindowQuit.generationsByPID.value(pid, 0) + 1;
    store_.mutate([&](WindowEventState& s) { s.lastWindowQuit.generationsByPID.insert(pid, next); });
    return next;
}

void LastWindowQuitScheduler::finish(qint32 pid, quint64 generation) {
    const auto& generations = store_.state().lastWindowQuit.generationsByPID;
    if (const auto it = generations.constFind(pid); it == generations.constEnd() || *it != generation) return;
    store_.mutate([&](WindowEventState& s) {
        s.lastWindowQuit.pendingTasksByPID.remove(pid);
        s.lastWindowQuit.generationsByPID.remove(pid);
    });
}

void LastWindowQuitScheduler::cancelPending(qint32 pid, const QString& reason) {
    const auto& pending = store_.state().lastWindowQuit.pendingTasksByPID;
    const auto it = pending.constFind(pid);
    if (it == pending.constEnd()) {
        if (store_.state().lastWindowQuit.generationsByPID.contains(pid))
            store_.mutate([&](WindowEventState& s) { s.lastWindowQuit.generationsByPID.remove(pid); });
        return;
    }
    const platform::TaskHandle<void> task = *it;
    store_.mutate([&](WindowEventState& s) {
        s.lastWindowQuit.pendingTasksByPID.remove(pid);
        s.lastWindowQuit.generationsByPID.remove(pid);
    });
    task.cancel();
    debugLog(kCanceled, QStringLiteral("pid=%1 reason=%2").arg(pid).arg(reason));
}

void LastWindowQuitScheduler::cancelAllPending(const QString& reason) {
    const auto pending = store_.state().lastWindowQuit.pendingTasksByPID;
    for (const auto& task : pending) task.cancel();
    store_.mutate([](WindowEventState& s) {
        s.lastWindowQuit.pendingTasksByPID.clear();
        s.lastWindowQuit.generationsByPID.clear();
    });
    if (!pending.isEmpty())
        debugLog(kCanceledPending, QStringLiteral("reason=%1 count=%2").arg(reason).arg(pending.size()));
}

void LastWindowQuitScheduler::beginWakeSuppression() {
    const QDateTime until = platform_.clock().now().addMSecs(qint64(wakeGrace * 1000));
    store_.mutate([&](WindowEventState& s) {
        s.lastWindowQuit.isWakeRecoveryActive = true;
        s.lastWindowQuit.suppressedUntil = until;
    });
    cancelAllPending(QStringLiteral("system-wake"));
    debugLog(kWakeStarted, QStringLiteral("graceSeconds=") + graceText());
}

void LastWindowQuitScheduler::endWakeRecovery() {
    const QDateTime until = platform_.clock().now().addMSecs(qint64(wakeGrace * 1000));
    store_.mutate([&](WindowEventState& s) {
        s.lastWindowQuit.isWakeRecoveryActive = false;
        s.lastWindowQuit.suppressedUntil = until;
    });
    cancelAllPending(QStringLiteral("wake-recovery-completed"));
    debugLog(kWakeEnding, QStringLiteral("graceSeconds=") + graceText());
}

void LastWindowQuitScheduler::windowDisappeared(qint32 pid, quint32 windowID, bool wasKnown) {
    if (!wasKnown) {
        debugLog(kSkipped,
                 QStringLiteral("context=schedule pid=%1 reason=unknown-window id=%2").arg(pid).arg(windowID));
        return;
    }
    const auto& windowIDsByPID = store_.state().windowIDsByPID;
    if (const auto left = windowIDsByPID.constFind(pid); left != windowIDsByPID.constEnd()) {
        debugLog(kSkipped, QStringLiteral("context=schedule pid=%1 reason=windows-still-known count=%2")
                               .arg(pid)
                               .arg(left->size()));
        return;
    }
    schedule(pid);
}

void LastWindowQuitScheduler::schedule(qint32 pid) {
    if (!Defaults::standard().get(K::quitAppWhenLastWindowClosed())) {
        debugLog(kSkipped, QStringLiteral("context=schedule pid=%1 reason=setting-disabled").arg(pid));
        return;
    }
    if (const std::optional<QString> suppressed = suppressionReason()) {
        debugLog(kSkipped, QStringLiteral("pid=%1 reason=%2").arg(pid).arg(*suppressed));
        return;
    }
    const platform::RunningApplicationRef application = runningApplication(pid);
    if (!application) {
        debugLog(kSkipped, QStringLiteral("context=schedule pid=%1 reason=app-not-running").arg(pid));
        return;
    }
    const Eligibility verdict = eligibility(*application);
    writeEligibilityLine(QStringLiteral("schedule"), pid, std::nullopt, *application, verdict);
    if (!verdict.eligible) return;
    const quint64 generation = nextGeneration(pid);
    if (const auto old = store_.state().lastWindowQuit.pendingTasksByPID.constFind(pid);
        old != store_.state().lastWindowQuit.pendingTasksByPID.constEnd())
        old->cancel();
    debugLog(kScheduled, QStringLiteral("pid=%1 generation=%2").arg(pid).arg(generation));
    const platform::TaskHandle<void> task =
        platform::spawn(platform_.executor().main(), run(QPointer<LastWindowQuitScheduler>(this), pid, generation));
    store_.mutate([&](WindowEventState& s) { s.lastWindowQuit.pendingTasksByPID.insert(pid, task); });
}

// --- The quit task ---

platform::Task<void> LastWindowQuitScheduler::run(QPointer<LastWindowQuitScheduler> self, qint32 pid,
                                                  quint64 generation) {
    const auto isCurrent = [&self, pid, generation] {
        return self && self->store_.state().lastWindowQuit.generationsByPID.value(pid, 0) == generation;
    };
    const auto first = co_await platform::sleep(initialDelay);
    (void)first;
    const bool cancelledAtStart = co_await platform::isCancelled();
    if (cancelledAtStart || !self) co_return;

    // Phase A: before the refresh.
    const bool cancelledA = co_await platform::isCancelled();
    if (cancelledA || !isCurrent()) co_return;
    if (const std::optional<QString> suppressed = self->suppressionReason()) {
        debugLog(kCanceled, QStringLiteral("pid=%1 generation=%2 reason=%3").arg(pid).arg(generation).arg(*suppressed));
        self->finish(pid, generation);
        co_return;
    }
    const platform::RunningApplicationRef application = self->runningApplication(pid);
    if (!application) {
        debugLog(kSkipped, QStringLiteral("context=pre-refresh pid=%1 generation=%2 reason=app-not-running")
                               .arg(pid)
                               .arg(generation));
        self->finish(pid, generation);
        co_return;
    }
    const Eligibility preRefresh = self->eligibility(*application);
    self->writeEligibilityLine(QStringLiteral("pre-refresh"), pid, generation, *application, preRefresh);
    if (!preRefresh.eligible) {
        self->finish(pid, generation);
        co_return;
    }
    Quellarix& facade = self->facade_;
    co_await facade.trackApplication(application);
    const QList<CapturedWindow> afterRefresh = co_await facade.windowsForPID(pid);
    if (!self) co_return;
    if (!afterRefresh.isEmpty()) {
        debugLog(kSkipped, QStringLiteral("pid=%1 generation=%2 reason=windows-remain count=%3")
                               .arg(pid)
                               .arg(generation)
                               .arg(afterRefresh.size()));
        self->finish(pid, generation);
        co_return;
    }
    const auto second = co_await platform::sleep(confirmationDelay);
    (void)second;

    // Phase B: confirmation.
    const bool cancelledB = co_await platform::isCancelled();
    if (cancelledB || !isCurrent()) co_return;
    if (const std::optional<QString> suppressed = self->suppressionReason()) {
        debugLog(kCanceled, QStringLiteral("pid=%1 generation=%2 reason=%3").arg(pid).arg(generation).arg(*suppressed));
        self->finish(pid, generation);
        co_return;
    }
    co_await facade.trackApplication(application);
    const QList<CapturedWindow> confirmed = co_await facade.windowsForPID(pid);
    if (!self) co_return;

    // Phase C: before terminating. A window that appeared while phase B waited for the library
    // cancelled this quit (its generation is gone); it must not quit the application anyway.
    if (!isCurrent() || self->store_.state().windowIDsByPID.contains(pid)) co_return;
    if (!confirmed.isEmpty()) {
        debugLog(kSkipped, QStringLiteral("pid=%1 generation=%2 reason=windows-returned count=%3")
                               .arg(pid)
                               .arg(generation)
                               .arg(confirmed.size()));
        self->finish(pid, generation);
        co_return;
    }
    const Eligibility preTerminate = self->eligibility(*application);
    self->writeEligibilityLine(QStringLiteral("pre-terminate"), pid, generation, *application, preTerminate);
    if (!preTerminate.eligible) {
        self->finish(pid, generation);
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
    self->finish(pid, generation);
}

}  // namespace varomint
