#include "Quellarix/tracking/MinimizedStateReconciler.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Continuation.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/tracking/WindowEventPublisher.h"
#include "Quellarix/tracking/WindowTracker.h"

#include <QHash>

namespace quellarix {

namespace {

using MinimizedStates = QHash<quint32, bool>;

// Reads "AXMinimized" of each window: a busy application (-25204) leaves the window out, any
// other failure counts as not minimized.
MinimizedStates readMinimizedStates(platform::AX& ax, const std::vector<CapturedWindow>& windows) {
    MinimizedStates states;
    for (const CapturedWindow& window : windows) {
        const auto value = ax.copyAttributeValue(window.axElement, platform::kAXMinimizedAttribute);
        if (!value) {
            if (value.error() == platform::AXError::cannotComplete) continue;
            states.insert(window.id, false);
            continue;
        }
        const std::optional<bool> flag = value->toBool();
        states.insert(window.id, flag.value_or(false));
    }
    return states;
}

}  // namespace

MinimizedStateReconciler::MinimizedStateReconciler(WindowTracker& tracker, WindowRepository& repository,
                                                   WindowEventPublisher& publisher, platform::Queue& axQueue,
                                                   platform::AX& ax)
    : tracker_(tracker), repository_(repository), publisher_(publisher), axQueue_(axQueue), ax_(ax) {}

platform::Task<QList<CapturedWindow>> MinimizedStateReconciler::reconcile(qint32 pid) {
    const auto self = tracker_.shared_from_this();
    if (repository_.isIgnoredOrExcluded(pid)) co_return QList<CapturedWindow>{};
    const std::vector<CapturedWindow> stored = repository_.windows(pid);
    if (stored.empty()) co_return QList<CapturedWindow>{};

    platform::Queue* axQueue = &axQueue_;
    platform::AX* ax = &ax_;
    auto start = [axQueue, ax, stored](platform::Continuation<MinimizedStates> continuation) {
        axQueue->post([ax, stored, continuation] { continuation.resume(readMinimizedStates(*ax, stored)); });
    };
    const platform::Result<MinimizedStates> read = co_await platform::withContinuation<MinimizedStates>(start);
    const MinimizedStates states = read ? *read : MinimizedStates{};

    int corrected = 0;
    for (const CapturedWindow& window : stored) {
        const auto it = states.constFind(window.id);
        if (it != states.constEnd() && *it != window.isMinimized) ++corrected;
    }
    if (corrected == 0) co_return QList<CapturedWindow>(stored.begin(), stored.end());

    const ChangeReport report = repository_.updateWindows(pid, [&states](WindowSet& set) {
        WindowSet replaced;
        for (CapturedWindow window : set) {
            const auto it = states.constFind(window.id);
            if (it != states.constEnd()) window.isMinimized = *it;
            replaced.insert(std::move(window));
        }
        set.swap(replaced);
    });
    publisher_.publishChangeReport(report);
    Logger::debug(QStringLiteral("Reconciled minimized state"),
                  QStringLiteral("pid=%1, corrected=%2").arg(pid).arg(corrected));
    const std::vector<CapturedWindow> updated = repository_.windows(pid);
    co_return QList<CapturedWindow>(updated.begin(), updated.end());
}

}  // namespace quellarix
