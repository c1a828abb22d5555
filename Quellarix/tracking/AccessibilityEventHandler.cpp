#include "Quellarix/tracking/AccessibilityEventHandler.h"

#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/screens/Screens.h"
#include "Platform/windowserver/CGError.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/discovery/WindowDiscovery.h"
#include "Quellarix/discovery/WindowEnumerator.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/tracking/TrackedWindowOperations.h"
#include "Quellarix/tracking/WindowEventPublisher.h"
#include "Quellarix/tracking/KeyedTaskScheduler.h"
#include "Quellarix/tracking/WakeRecovery.h"
#include "Quellarix/tracking/WindowTracker.h"

#include <chrono>

namespace quellarix {

namespace {

using Kind = AccessibilityEvent::Kind;

constexpr auto kEventInterval = std::chrono::milliseconds(300);

double uptimeSeconds(const platform::Clock& clock) { return std::chrono::duration<double>(clock.uptime()).count(); }

QString kindName(Kind kind) {
    switch (kind) {
    case Kind::windowCreated: return QStringLiteral("windowCreated");
    case Kind::windowDestroyed: return QStringLiteral("windowDestroyed");
    case Kind::windowMinimized: return QStringLiteral("windowMinimized");
    case Kind::windowRestored: return QStringLiteral("windowRestored");
    case Kind::windowFocused: return QStringLiteral("windowFocused");
    case Kind::windowResized: return QStringLiteral("windowResized");
    case Kind::windowMoved: return QStringLiteral("windowMoved");
    case Kind::titleChanged: return QStringLiteral("titleChanged");
    case Kind::mainWindowChanged: return QStringLiteral("mainWindowChanged");
    case Kind::applicationHidden: return QStringLiteral("applicationHidden");
    case Kind::applicationRevealed: return QStringLiteral("applicationRevealed");
    }
    return QString();
}

bool droppedDuringCooldown(Kind kind) {
    return kind == Kind::windowCreated || kind == Kind::windowDestroyed || kind == Kind::windowResized ||
           kind == Kind::windowMoved || kind == Kind::applicationRevealed;
}

std::optional<quint32> readWindowID(const std::optional<platform::AXElement>& element) {
    if (!element) return std::nullopt;
    const auto id = windowID(*element);
    if (!id || !*id) return std::nullopt;
    return **id;
}

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// The stored window the event is about: by id first, then by element.
const CapturedWindow* findTarget(const WindowSet& set, std::optional<quint32> windowID,
                                 const platform::AXElement& element) {
    if (windowID)
        if (const CapturedWindow* byID = findWindow(set, *windowID)) return byID;
    for (const CapturedWindow& window : set)
        if (window.axElement == element) return &window;
    return nullptr;
}

QString durationText(platform::Duration duration) { return WakeRecovery::describe(duration); }

platform::Task<void> finished() { co_return; }

}  // namespace

AccessibilityEventHandler::AccessibilityEventHandler(WindowTracker& tracker, platform::Platform& platform,
                                                     WindowRepository& repository, WindowEventPublisher& publisher,
                                                     KeyedTaskScheduler& scheduler, const WakeRecovery& wake,
                                                     TrackedWindowOperations& operations)
    : tracker_(tracker), platform_(platform), repository_(repository), publisher_(publisher), scheduler_(scheduler),
      wake_(wake), operations_(operations) {}

double AccessibilityEventHandler::lastFocusNotification(qint32 pid) const {
    std::lock_guard lock(focusMutex_);
    return lastFocusNotification_.value(pid, 0);
}

void AccessibilityEventHandler::forgetFocus(qint32 pid) {
    std::lock_guard lock(focusMutex_);
    lastFocusNotification_.remove(pid);
}

void AccessibilityEventHandler::forgetDestroyBurst(qint32 pid) {
    std::lock_guard lock(destroyBurstMutex_);
    destroyBurstState_.remove(pid);
}

void AccessibilityEventHandler::forgetDestroyBursts() {
    std::lock_guard lock(destroyBurstMutex_);
    destroyBurstState_.clear();
}

// --- Dispatch ---

void AccessibilityEventHandler::handle(const AccessibilityEvent& event, qint32 pid) {
    if (repository_.isIgnoredOrExcluded(pid)) return;
    const platform::RunningApplicationRef app = platform_.workspace().runningApplication(pid);
    if (!app) return;
    if (wake_.isCoolingDown() && droppedDuringCooldown(event.kind)) {
        Logger::debug(QStringLiteral("Suppressing AX event during wake cooldown"),
                      QStringLiteral("pid=%1, event=%2").arg(pid).arg(kindName(event.kind)));
        return;
    }

    const std::weak_ptr<WindowTracker> weak = tracker_.weak_from_this();
    const platform::AXElement element = event.element.value_or(platform::AXElement{});
    switch (event.kind) {
    case Kind::windowCreated: {
        publisher_.send(WindowEvent::WindowActivityDetected{pid});
        repository_.clearSuppressions(pid);
        scheduler_.debounce(QStringLiteral("refresh-%1").arg(pid), kEventInterval,
                            [weak, this, app]() -> platform::Task<void> { return mergeNewWindows(weak, this, app); });
        break;
    }
    case Kind::windowDestroyed:
        publisher_.send(WindowEvent::WindowActivityDetected{pid});
        scheduleDestroyHandling(pid);
        break;
    case Kind::windowMinimized:
    case Kind::windowRestored: {
        const bool minimized = event.kind == Kind::windowMinimized;
        const std::optional<quint32> id = readWindowID(event.element);
        const QString key = QStringLiteral("%1-%2")
                                .arg(minimized ? QStringLiteral("window-minimized") : QStringLiteral("window-restored"))
                                .arg(pid);
        scheduler_.debounce(key, kEventInterval, [weak, this, pid, id, element, minimized]() -> platform::Task<void> {
            if (const auto tracker = weak.lock()) {
                applyWindowChange(pid, id, element, [minimized](const CapturedWindow& found) {
                    CapturedWindow replacement = found;
                    replacement.isMinimized = minimized;
                    return std::optional<CapturedWindow>(replacement);
                });
            }
            return finished();
        });
        break;
    }
    case Kind::windowFocused:
    case Kind::mainWindowChanged: {
        {
            std::lock_guard lock(focusMutex_);
            lastFocusNotification_.insert(pid, uptimeSeconds(platform_.clock()));
        }
        if (const std::optional<quint32> id = readWindowID(event.element)) publisher_.emitWindowChanged(*id, pid);
        break;
    }
    case Kind::windowResized:
    case Kind::windowMoved: {
        const std::optional<quint32> id = readWindowID(event.element);
        const auto position = quellarix::position(element);
        const auto size = quellarix::size(element);
        if (!position || !*position || !size || !*size) return;
        // A failed read keeps the stored flag; a missing or non-Boolean value counts as false.
        const auto fullScreenRead = isFullscreen(element);
        const std::optional<bool> fullScreen =
            fullScreenRead ? std::optional<bool>(fullScreenRead->value_or(false)) : std::nullopt;
        const QRectF bounds(**position, **size);
        scheduler_.debounce(QStringLiteral("geometry-%1").arg(pid), kEventInterval,
                            [weak, this, pid, id, element, bounds, fullScreen]() -> platform::Task<void> {
                                if (const auto tracker = weak.lock())
                                    applyGeometryChange(pid, id, element, bounds, fullScreen);
                                return finished();
                            });
        break;
    }
    case Kind::titleChanged:
        scheduler_.coalesce(QStringLiteral("title-%1").arg(pid), kEventInterval,
                            [weak, this, pid, element]() -> platform::Task<void> {
                                if (const auto tracker = weak.lock()) applyTitleChange(pid, element);
                                return finished();
                            });
        break;
    case Kind::applicationHidden:
    case Kind::applicationRevealed: {
        const bool hidden = event.kind == Kind::applicationHidden;
        const QString key = QStringLiteral("%1-%2")
                                .arg(hidden ? QStringLiteral("app-hidden") : QStringLiteral("app-revealed"))
                                .arg(pid);
        scheduler_.debounce(key, kEventInterval, [weak, this, pid, hidden]() -> platform::Task<void> {
            if (const auto tracker = weak.lock()) operations_.markOwnerHidden(pid, hidden);
            return finished();
        });
        break;
    }
    }
}

platform::Task<void> AccessibilityEventHandler::mergeNewWindows(std::weak_ptr<WindowTracker> weak,
                                                                AccessibilityEventHandler* self,
                                                                platform::RunningApplicationRef app) {
    const auto tracker = weak.lock();
    if (!tracker) co_return;
    const WindowDiscovery discovery = tracker->discovery();
    const auto found = co_await discovery.discoverNew(app);
    if (found.empty()) co_return;
    const qint32 pid = app->processIdentifier();
    self->publisher_.publishChangeReport(self->repository_.merge(pid, WindowSet(found.begin(), found.end())));
    Logger::debug(QStringLiteral("New windows discovered"),
                  QStringLiteral("pid=%1, count=%2").arg(pid).arg(found.size()));
}

// --- Store updates ---

void AccessibilityEventHandler::applyWindowChange(
    qint32 pid, std::optional<quint32> windowID, const platform::AXElement& element,
    const std::function<std::optional<CapturedWindow>(const CapturedWindow&)>& change) {
    const ChangeReport report = repository_.updateWindows(pid, [&](WindowSet& set) {
        const CapturedWindow* found = findTarget(set, windowID, element);
        if (!found) return;
        std::optional<CapturedWindow> replacement = change(*found);
        if (!replacement) return;
        replacement->cachedPreview = found->cachedPreview;
        replacement->previewTimestamp = found->previewTimestamp;
        if (set.contains(*replacement) && !(*found == *replacement)) return;
        const CapturedWindow old = *found;
        set.erase(old);
        set.insert(std::move(*replacement));
    });
    publisher_.publishChangeReport(report);
}

void AccessibilityEventHandler::applyGeometryChange(qint32 pid, std::optional<quint32> windowID,
                                                    const platform::AXElement& element, QRectF bounds,
                                                    std::optional<bool> fullScreen) {
    // The display query is a system call, made before the store's lock is taken.
    std::optional<quint32> display;
    const auto [error, displays] = platform_.screens().displaysWithRect(bounds, 1);
    if (error == platform::CGError::success && !displays.isEmpty()) display = displays.first();
    const QDateTime now = platform_.clock().now();
    applyWindowChange(pid, windowID, element, [&](const CapturedWindow& found) {
        CapturedWindow replacement = found;
        replacement.bounds = bounds;
        replacement.isFullscreen = fullScreen.value_or(found.isFullscreen);
        if (display) replacement.owningDisplayID = display;
        replacement.lastInteractionTime = now;
        return std::optional<CapturedWindow>(replacement);
    });
}

void AccessibilityEventHandler::applyTitleChange(qint32 pid, const platform::AXElement& element) {
    // Every read runs before the store's lock is taken.
    const std::optional<quint32> id = readWindowID(element);
    const auto windowRole = role(element);
    if (!windowRole || !*windowRole || **windowRole != platform::kAXWindowRole) return;
    const auto newTitle = title(element);
    if (!newTitle || !*newTitle) return;
    const QString text = **newTitle;
    applyWindowChange(pid, id, element, [&text](const CapturedWindow& found) -> std::optional<CapturedWindow> {
        if (found.title && *found.title == text) return std::nullopt;
        CapturedWindow replacement = found;
        replacement.title = text;
        return replacement;
    });
}

// --- Destroy bursts ---

void AccessibilityEventHandler::scheduleDestroyHandling(qint32 pid) {
    DestroyBurstState state;
    {
        std::lock_guard lock(destroyBurstMutex_);
        const platform::Duration now = platform_.clock().continuous();
        state = destroyBurstState_.value(pid, DestroyBurstState::startingAt(now));
        state.record(now);
        destroyBurstState_.insert(pid, state);
    }
    if (state.eventCount >= DestroyBurstState::kTaperingLogCount) {
        Logger::debug(QStringLiteral("Destroy burst tapering"), QStringLiteral("pid=%1, interval=%2, events=%3")
                                                                    .arg(pid)
                                                                    .arg(durationText(state.currentInterval))
                                                                    .arg(state.eventCount));
    }
    const std::weak_ptr<WindowTracker> weak = tracker_.weak_from_this();
    scheduler_.debounce(
        QStringLiteral("window-destroyed-%1").arg(pid), state.currentInterval,
        [weak, this, pid]() -> platform::Task<void> { return handleWindowsDestroyed(weak, this, pid); });
}

platform::Task<void> AccessibilityEventHandler::handleWindowsDestroyed(std::weak_ptr<WindowTracker> weak,
                                                                       AccessibilityEventHandler* self, qint32 pid) {
    const auto tracker = weak.lock();
    if (!tracker) co_return;
    const platform::RunningApplicationRef app = self->platform_.workspace().runningApplication(pid);
    if (!app) co_return;
    const bool terminated = app->isTerminated();
    const bool hidden = app->isHidden();
    const auto policy = app->activationPolicy();
    Logger::debug(QStringLiteral("Destroy handler fired"), QStringLiteral("pid=%1, policy=%2, terminated=%3, hidden=%4")
                                                               .arg(pid)
                                                               .arg(static_cast<int>(policy))
                                                               .arg(boolText(terminated), boolText(hidden)));
    if (hidden) {
        Logger::debug(QStringLiteral("Skipping destroy — app is hidden"), QStringLiteral("pid=%1").arg(pid));
        co_return;
    }
    const std::vector<CapturedWindow> stored = self->repository_.windows(pid);
    const bool allMinimized = !stored.empty() && std::all_of(stored.begin(), stored.end(),
                                                             [](const CapturedWindow& w) { return w.isMinimized; });
    if (allMinimized) {
        Logger::debug(QStringLiteral("Skipping destroy — all windows minimized"),
                      QStringLiteral("pid=%1, count=%2").arg(pid).arg(stored.size()));
        co_return;
    }
    if (terminated || policy != platform::RunningApplication::ActivationPolicy::regular) {
        Logger::debug(QStringLiteral("App terminated or no longer .regular during destroy, purging all"),
                      QStringLiteral("pid=%1").arg(pid));
        const std::vector<CapturedWindow> taken = self->repository_.windows(pid);
        self->repository_.removeApplication(pid);
        self->publisher_.sendDisappeared(taken);
        co_return;
    }
    // The liveness test asks the application, so it runs between the store's two holds.
    const ChangeReport report = self->repository_.retainWindows(pid, [](const CapturedWindow& window) {
        return WindowEnumerator::isValidElement(window.axElement, window.isMinimized, window.isOwnerHidden);
    });
    if (!report.removed.empty())
        Logger::debug(QStringLiteral("Filtered invalid windows"),
                      QStringLiteral("pid=%1, removed=%2").arg(pid).arg(report.removed.size()));
    self->publisher_.publishChangeReport(report);
}

}  // namespace quellarix
