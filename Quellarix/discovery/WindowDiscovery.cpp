#include "Quellarix/discovery/WindowDiscovery.h"

#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Continuation.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/WithTimeout.h"
#include "Platform/screens/Screens.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/accessibility/RemoteTokenSweepCache.h"
#include "Quellarix/accessibility/WindowElements.h"
#include "Quellarix/discovery/BoundedCompactMap.h"
#include "Quellarix/spaces/WindowSpaces.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/GlobalHeadless.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/system/SystemPermissions.h"
#include "Quellarix/windowserver/WindowServerBridge.h"

#include <cmath>
#include <functional>
#include <mutex>

namespace quellarix {

namespace {

using platform::AXElement;
using platform::RunningApplicationRef;
using platform::SCWindow;
using platform::Task;

template <typename T>
std::optional<T> orNone(const AXRead<T>& read) {
    return read ? *read : std::nullopt;
}

QString number(double value) {
    if (std::isfinite(value) && value == std::floor(value)) return QString::number(value, 'f', 1);
    return QString::number(value, 'g', 15);
}

// A rectangle as the logs print one: (x, y, width, height).
QString rectText(const QRectF& r) {
    return QStringLiteral("(%1, %2, %3, %4)").arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()));
}

QString flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// Runs `work` on `queue` and resumes the task with its result; a cancelled task goes on at once
// with T{} while the block still runs to its end.
template <typename T>
Task<T> onAXQueue(platform::Queue* queue, std::function<T()> work) {
    auto start = [queue, work](platform::Continuation<T> continuation) {
        queue->post([work, continuation] { continuation.resume(work()); });
    };
    auto result = co_await platform::withContinuation<T>(start);
    if (!result) co_return T{};
    co_return std::move(*result);
}

template <typename Out>
Task<std::optional<std::vector<Out>>> engaged(Task<std::vector<Out>> task) {
    std::vector<Out> value = co_await std::move(task);
    co_return std::optional<std::vector<Out>>(std::move(value));
}

using ContentRef = std::shared_ptr<const platform::SCShareableContentInfo>;

// Holds the continuation of a fetch until it is answered or cancelled, so that content that never
// answers (and drops its completion) leaves the fetch to its time limit.
class PendingFetch {
public:
    void keep(platform::Continuation<ContentRef> continuation) {
        std::lock_guard lock(mutex_);
        kept_.emplace(std::move(continuation));
    }
    void release() {
        std::optional<platform::Continuation<ContentRef>> dropped;
        std::lock_guard lock(mutex_);
        dropped.swap(kept_);
    }

private:
    std::mutex mutex_;
    std::optional<platform::Continuation<ContentRef>> kept_;
};

Task<std::optional<ContentRef>> fetchOnce(platform::Platform* platform) {
    auto pending = std::make_shared<PendingFetch>();
    auto start = [platform, pending](platform::Continuation<ContentRef> continuation) {
        pending->keep(continuation);
        platform->shareableContent().getShareableContent(
            true, true, [continuation, pending](platform::Result<platform::SCShareableContentInfo> answer) {
                if (answer)
                    continuation.resume(std::make_shared<const platform::SCShareableContentInfo>(std::move(*answer)));
                else
                    continuation.fail(answer.error());
                pending->release();
            });
    };
    auto onCancel = [pending] { pending->release(); };
    auto result = co_await platform::withContinuation<ContentRef>(start, onCancel);
    if (!result) co_return std::nullopt;
    co_return std::optional<ContentRef>(std::move(*result));
}

QSet<quint32> idsOf(const std::vector<CapturedWindow>& windows) {
    QSet<quint32> ids;
    for (const CapturedWindow& window : windows) ids.insert(window.id);
    return ids;
}

}  // namespace

struct WindowDiscovery::SharedContent {
    mutable std::mutex lock;
    ContentRef content;
};

WindowDiscovery::WindowDiscovery(std::shared_ptr<WindowRepository> repository)
    : WindowDiscovery(std::move(repository), platform::Platform::current()) {}

WindowDiscovery::WindowDiscovery(std::shared_ptr<WindowRepository> repository, platform::Platform& platform)
    : repository_(std::move(repository)), sharedContent_(std::make_shared<SharedContent>()), platform_(&platform),
      sweeps_(std::make_shared<RemoteTokenSweepCache>(platform)) {}

platform::Queue& WindowDiscovery::axDiscoveryQueue() const {
    return platform_->executor().serial(kAXDiscoveryQueueLabel, platform::QoS::userInitiated);
}

bool WindowDiscovery::screenCaptureGate() {
    return !globalHeadless.load() && SystemPermissions::screenCaptureAllowed();
}

// --- Public entry points: each runs on its own copy, so the caller's value may go. ---

Task<DiscoveredWindows> WindowDiscovery::discoverWindows(RunningApplicationRef app) const {
    return discoverWindowsIn(*this, std::move(app));
}

Task<std::vector<CapturedWindow>> WindowDiscovery::discoverNew(RunningApplicationRef app) const {
    return discoverNewIn(*this, std::move(app));
}

Task<void> WindowDiscovery::prefetchSharedContent() const { return prefetchIn(*this); }

void WindowDiscovery::clearSharedContent() const {
    std::lock_guard lock(sharedContent_->lock);
    sharedContent_->content.reset();
}

bool WindowDiscovery::hasSharedContent() const {
    std::lock_guard lock(sharedContent_->lock);
    return sharedContent_->content != nullptr;
}

Task<std::optional<CapturedWindow>> WindowDiscovery::resolveWindow(quint32 windowID) const {
    return resolveWindowIn(*this, windowID);
}

// --- Passes ---

Task<DiscoveredWindows> WindowDiscovery::discoverWindowsIn(WindowDiscovery self, RunningApplicationRef app) {
    const qint32 pid = app->processIdentifier();
    DiscoveredWindows found;
    if (screenCaptureGate()) {
        std::optional<DiscoveredWindows> sck = co_await discoverSCKWindows(self, app);
        if (sck) {
            Logger::debug(QStringLiteral("SCK discovery complete"),
                          QStringLiteral("pid=%1, found=%2").arg(pid).arg(sck->windows.size()));
            found.windows = std::move(sck->windows);
            found.sckWindowIDs = std::move(sck->sckWindowIDs);
        }
    }
    const QSet<quint32> known = idsOf(found.windows);
    std::vector<AXWindowCandidate> candidates = co_await collectAXCandidates(self, app, known);
    std::vector<CapturedWindow> axWindows = co_await buildAXWindows(self, std::move(candidates), app);
    Logger::debug(QStringLiteral("AX discovery complete"),
                  QStringLiteral("pid=%1, found=%2").arg(pid).arg(axWindows.size()));
    found.windows.insert(found.windows.end(), std::make_move_iterator(axWindows.begin()),
                         std::make_move_iterator(axWindows.end()));
    co_return found;
}

Task<std::vector<CapturedWindow>> WindowDiscovery::discoverNewIn(WindowDiscovery self, RunningApplicationRef app) {
    const qint32 pid = app->processIdentifier();
    QSet<quint32> cachedIDs;
    for (const CapturedWindow& window : self.repository_->windows(pid)) cachedIDs.insert(window.id);

    QSet<quint32> eligibleIDs;
    for (const CGWindowDescriptor& descriptor : windowDescriptors(pid))
        if (WindowEnumerator::isAcceptableDescriptor(descriptor.windowID, descriptor))
            eligibleIDs.insert(descriptor.windowID);

    if (!eligibleIDs.isEmpty() && QSet<quint32>(eligibleIDs).subtract(cachedIDs).isEmpty()) {
        Logger::debug(QStringLiteral("discoverNew fast-path: no uncached eligible CG IDs"),
                      QStringLiteral("pid=%1, cached=%2").arg(pid).arg(cachedIDs.size()));
        co_return std::vector<CapturedWindow>{};
    }
    std::vector<AXWindowCandidate> candidates = co_await collectAXCandidates(self, app, cachedIDs);
    if (candidates.empty()) {
        Logger::debug(QStringLiteral("discoverNew fast-path: no uncached AX windows"),
                      QStringLiteral("pid=%1, cached=%2").arg(pid).arg(cachedIDs.size()));
        co_return std::vector<CapturedWindow>{};
    }
    std::vector<CapturedWindow> windows = co_await buildAXWindows(self, std::move(candidates), app);
    Logger::debug(QStringLiteral("AX new-window discovery complete"),
                  QStringLiteral("pid=%1, found=%2").arg(pid).arg(windows.size()));
    co_return windows;
}

Task<void> WindowDiscovery::prefetchIn(WindowDiscovery self) {
    if (!screenCaptureGate()) co_return;
    std::optional<ContentRef> content = co_await fetchShareableContent(self);
    std::lock_guard lock(self.sharedContent_->lock);
    self.sharedContent_->content = content ? *content : nullptr;
}

Task<std::optional<WindowDiscovery::ContentRef>> WindowDiscovery::fetchShareableContent(WindowDiscovery self) {
    std::optional<std::optional<ContentRef>> fetched = co_await platform::withTimeout(kTimeLimit, fetchOnce(self.platform_));
    if (!fetched) co_return std::nullopt;
    co_return *fetched;
}

Task<std::optional<DiscoveredWindows>> WindowDiscovery::discoverSCKWindows(WindowDiscovery self,
                                                                           RunningApplicationRef app) {
    const qint32 pid = app->processIdentifier();
    ContentRef content;
    {
        std::lock_guard lock(self.sharedContent_->lock);
        content = self.sharedContent_->content;
    }
    if (!content) {
        std::optional<ContentRef> fetched = co_await fetchShareableContent(self);
        if (fetched) content = *fetched;
    }
    if (!content) co_return std::nullopt;

    std::vector<SCWindow> candidates;
    QSet<quint32> ids;
    for (const SCWindow& window : content->windows) {
        if (!window.owningApplication || window.owningApplication->processID != pid) continue;
        if (!isEligibleSCWindow(window)) continue;
        candidates.push_back(window);
        ids.insert(window.windowID);
    }
    const SpaceMap spaces = self.spaceMap(ids);
    if (candidates.empty()) co_return DiscoveredWindows{{}, ids};

    std::optional<std::vector<CapturedWindow>> built = co_await platform::withTimeout(
        kTimeLimit, engaged(buildSCKWindows(self, app, std::move(candidates), spaces)));
    co_return DiscoveredWindows{built ? std::move(*built) : std::vector<CapturedWindow>{}, ids};
}

Task<std::vector<CapturedWindow>> WindowDiscovery::buildSCKWindows(WindowDiscovery self, RunningApplicationRef app,
                                                                   std::vector<SCWindow> candidates, SpaceMap spaces) {
    using Index = std::shared_ptr<const AXWindowIndex>;
    platform::Queue* axQueue = &self.axDiscoveryQueue();
    // The window list and each element's id are read once for the pass, not once per window:
    // matching every window against a fresh list made a pass quadratic in the window count.
    const qint32 pid = app->processIdentifier();
    std::function<Index()> readWindows = [pid]() -> Index {
        std::optional<AXWindowIndex> index = AXWindowIndex::ofApplication(application(pid));
        return index ? std::make_shared<const AXWindowIndex>(std::move(*index)) : nullptr;
    };
    const Index windows = co_await onAXQueue<Index>(axQueue, std::move(readWindows));
    // No list (or cancelled): no window of this pass can be matched.
    if (!windows) co_return std::vector<CapturedWindow>{};

    std::function<Task<std::optional<CapturedWindow>>(SCWindow)> transform = [self, app, windows, spaces,
                                                                               axQueue](SCWindow window) {
        std::function<std::optional<CapturedWindow>()> work = [self, app, windows, spaces, window] {
            return self.capturedWindowFromSCWindow(window, *app, *windows, spaces);
        };
        return onAXQueue<std::optional<CapturedWindow>>(axQueue, std::move(work));
    };
    platform::Queue* pool = &self.platform_->executor().global(platform::QoS::userInitiated);
    std::vector<CapturedWindow> built = co_await boundedCompactMap<SCWindow, CapturedWindow>(
        std::move(candidates), kBuildingWidth, std::move(transform), pool);
    co_return built;
}

Task<std::vector<AXWindowCandidate>> WindowDiscovery::collectAXCandidates(WindowDiscovery self,
                                                                          RunningApplicationRef app,
                                                                          QSet<quint32> knownIDs) {
    std::function<std::vector<AXWindowCandidate>()> work = [self, app, knownIDs] {
        return self.collectAXCandidatesNow(*app, knownIDs);
    };
    std::vector<AXWindowCandidate> candidates =
        co_await onAXQueue<std::vector<AXWindowCandidate>>(&self.axDiscoveryQueue(), std::move(work));
    co_return candidates;
}

Task<std::vector<CapturedWindow>> WindowDiscovery::buildAXWindows(WindowDiscovery self,
                                                                  std::vector<AXWindowCandidate> candidates,
                                                                  RunningApplicationRef app) {
    if (candidates.empty()) co_return std::vector<CapturedWindow>{};
    const AXElement appElement = application(app->processIdentifier());
    QSet<quint32> ids;
    for (const AXWindowCandidate& candidate : candidates) ids.insert(candidate.windowID);
    const SpaceMap spaces = self.spaceMap(ids);

    platform::Queue* axQueue = &self.axDiscoveryQueue();
    std::function<Task<std::optional<CapturedWindow>>(AXWindowCandidate)> transform =
        [self, app, appElement, spaces, axQueue](AXWindowCandidate candidate) {
            std::function<std::optional<CapturedWindow>()> work = [self, app, appElement, spaces, candidate] {
                return std::optional<CapturedWindow>(self.capturedWindowFromAX(candidate, *app, appElement, spaces));
            };
            return onAXQueue<std::optional<CapturedWindow>>(axQueue, std::move(work));
        };
    platform::Queue* pool = &self.platform_->executor().global(platform::QoS::userInitiated);
    std::optional<std::vector<CapturedWindow>> built = co_await platform::withTimeout(
        kTimeLimit, engaged(boundedCompactMap<AXWindowCandidate, CapturedWindow>(std::move(candidates), kBuildingWidth,
                                                                                   std::move(transform), pool)));
    co_return built ? std::move(*built) : std::vector<CapturedWindow>{};
}

Task<std::optional<CapturedWindow>> WindowDiscovery::resolveWindowIn(WindowDiscovery self, quint32 windowID) {
    std::function<std::optional<CapturedWindow>()> work = [self, windowID] { return self.resolveWindowNow(windowID); };
    std::optional<CapturedWindow> window =
        co_await onAXQueue<std::optional<CapturedWindow>>(&self.axDiscoveryQueue(), std::move(work));
    co_return window;
}

// --- Steps ---

bool WindowDiscovery::isEligibleSCWindow(const SCWindow& window) {
    const bool eligible = window.isOnScreen && window.windowLayer == 0 &&
                          window.frame.width() >= kMinimumWindowDimension &&
                          window.frame.height() >= kMinimumWindowDimension;
    if (Logger::isEnabled()) {
        const auto& owner = window.owningApplication;
        const QString detail = QStringLiteral("id=%1, app=%2, pid=%3, title=%4, onScreen=%5, layer=%6, frame=%7")
                                   .arg(QString::number(window.windowID),
                                        owner ? owner->applicationName : QStringLiteral("?"),
                                        owner ? QString::number(owner->processID) : QStringLiteral("?"),
                                        window.title.value_or(QStringLiteral("nil")), flag(window.isOnScreen),
                                        QString::number(window.windowLayer), rectText(window.frame));
        Logger::debug(eligible ? QStringLiteral("SCK window accepted") : QStringLiteral("SCK window rejected"), detail);
    }
    return eligible;
}

std::optional<AXElement> WindowDiscovery::matchAXWindow(const SCWindow& window, const QList<AXElement>& elements) {
    return matchAXWindow(window, AXWindowIndex(elements));
}

std::optional<AXElement> WindowDiscovery::matchAXWindow(const SCWindow& window, const AXWindowIndex& windows) {
    if (auto named = windows.elementWithWindowID(window.windowID)) return named;

    // Likeness is read afresh: it is needed only for windows the application does not name.
    const QRectF& frame = window.frame;
    for (const AXElement& element : windows.elements()) {
        if (window.title) {
            const auto elementTitle = orNone(stringAttribute(element, platform::kAXTitleAttribute));
            if (elementTitle && WindowEnumerator::titlesMatch(*window.title, *elementTitle)) return element;
        }
        const auto origin = orNone(position(element));
        const auto extent = orNone(size(element));
        if (origin && extent && std::abs(origin->x() - frame.x()) <= kGeometryTolerance &&
            std::abs(origin->y() - frame.y()) <= kGeometryTolerance &&
            std::abs(extent->width() - frame.width()) <= kGeometryTolerance &&
            std::abs(extent->height() - frame.height()) <= kGeometryTolerance)
            return element;
    }
    return std::nullopt;
}

std::optional<CapturedWindow> WindowDiscovery::capturedWindowFromSCWindow(const SCWindow& window,
                                                                          const platform::RunningApplication& app,
                                                                          const AXWindowIndex& windows,
                                                                          const SpaceMap& spaces) const {
    const AXElement appElement = application(app.processIdentifier());
    const std::optional<AXElement> element = matchAXWindow(window, windows);
    if (!element) return std::nullopt;

    const auto close = orNone(elementAttribute(*element, platform::kAXCloseButtonAttribute));
    const auto minimize = orNone(elementAttribute(*element, platform::kAXMinimizeButtonAttribute));
    const auto windowRole = orNone(stringAttribute(*element, platform::kAXRoleAttribute));
    const auto windowSubrole = orNone(stringAttribute(*element, platform::kAXSubroleAttribute));
    if (Logger::isEnabled()) {
        Logger::debug(QStringLiteral("SCK→AX match details"),
                      QStringLiteral("id=%1, role=%2, subrole=%3, closeBtn=%4, minBtn=%5")
                          .arg(QString::number(window.windowID), windowRole.value_or(QStringLiteral("nil")),
                               windowSubrole.value_or(QStringLiteral("nil")), flag(close.has_value()),
                               flag(minimize.has_value())));
    }
    if (!close && !minimize) return std::nullopt;  // no window controls: not a window we take

    CapturedWindow built;
    built.id = window.windowID;
    built.title = window.title;
    built.bounds = window.frame;
    built.isMinimized = orNone(boolAttribute(*element, platform::kAXMinimizedAttribute)).value_or(false);
    built.isFullscreen = orNone(boolAttribute(*element, platform::kAXFullScreenAttribute)).value_or(false);
    built.isVisible = window.isOnScreen;
    built.axElement = *element;
    built.appAxElement = appElement;
    built.closeButton = close;
    built.subrole = windowSubrole;
    fillCommonFields(built, app, spaces);
    return built;
}

std::vector<AXWindowCandidate> WindowDiscovery::collectAXCandidatesNow(const platform::RunningApplication& app,
                                                                       const QSet<quint32>& knownIDs) const {
    const qint32 pid = app.processIdentifier();
    const QList<CGWindowDescriptor> descriptors = windowDescriptors(pid);
    // Each id's first descriptor and its verdict, so that an element costs a lookup, not a
    // walk over the list and a second window-level query.
    struct Listed {
        qsizetype index = 0;
        bool acceptable = false;
    };
    QHash<quint32, Listed> listed;
    listed.reserve(descriptors.size());
    QSet<quint32> eligibleIDs;
    QSet<quint32> allIDs;
    for (qsizetype i = 0; i < descriptors.size(); ++i) {
        const CGWindowDescriptor& descriptor = descriptors.at(i);
        allIDs.insert(descriptor.windowID);
        const bool acceptable = WindowEnumerator::isAcceptableDescriptor(descriptor.windowID, descriptor);
        if (acceptable) eligibleIDs.insert(descriptor.windowID);
        if (!listed.contains(descriptor.windowID)) listed.insert(descriptor.windowID, {i, acceptable});
    }
    const QList<AXElement> elements = allWindowElements(pid, QSet<quint32>(eligibleIDs).subtract(knownIDs), *sweeps_);
    if (elements.isEmpty()) return {};

    const QSet<quint64> visible = visibleSpaceIDs();
    const SpaceMap spaces = spaceMap(allIDs);
    QSet<quint32> seen = knownIDs;
    std::vector<AXWindowCandidate> result;
    for (const AXElement& element : elements) {
        if (!WindowEnumerator::isAcceptableElement(element)) continue;
        quint32 id = 0;
        bool authoritative = false;
        if (const auto own = orNone(windowID(element)); own && *own != 0) {
            id = *own;
            authoritative = true;
        } else if (const auto matched = WindowEnumerator::matchDescriptor(element, descriptors, seen)) {
            id = *matched;
        } else {
            continue;
        }
        if (knownIDs.contains(id)) continue;
        const auto entry = listed.constFind(id);
        if (entry == listed.cend() || !entry->acceptable) continue;
        const CGWindowDescriptor* descriptor = &descriptors.at(entry->index);
        std::optional<QSet<quint64>> windowSpaces;
        if (const auto it = spaces.constFind(id); it != spaces.constEnd())
            windowSpaces = QSet<quint64>(it->begin(), it->end());
        if (!WindowEnumerator::passesGhostCheck(element, id, authoritative, *descriptor, app, visible, windowSpaces))
            continue;
        if (Logger::isEnabled()) {
            Logger::debug(QStringLiteral("AX window accepted"),
                          QStringLiteral("pid=%1, id=%2, bounds=%3").arg(pid).arg(id).arg(rectText(descriptor->bounds)));
        }
        seen.insert(id);
        result.push_back(AXWindowCandidate{element, id, *descriptor});
    }
    return result;
}

CapturedWindow WindowDiscovery::capturedWindowFromAX(const AXWindowCandidate& candidate,
                                                     const platform::RunningApplication& app,
                                                     const AXElement& appElement, const SpaceMap& spaces) const {
    const AXElement& element = candidate.element;
    CapturedWindow built;
    built.id = candidate.windowID;
    built.title = orNone(stringAttribute(element, platform::kAXTitleAttribute));
    if (!built.title) built.title = windowServerTitle(mainConnectionID(), candidate.windowID);
    built.bounds = candidate.descriptor.bounds;
    built.isMinimized = orNone(boolAttribute(element, platform::kAXMinimizedAttribute)).value_or(false);
    built.isFullscreen = orNone(boolAttribute(element, platform::kAXFullScreenAttribute)).value_or(false);
    built.isVisible = candidate.descriptor.isOnScreen;
    built.axElement = element;
    built.appAxElement = appElement;
    built.closeButton = orNone(elementAttribute(element, platform::kAXCloseButtonAttribute));
    built.subrole = orNone(stringAttribute(element, platform::kAXSubroleAttribute));
    fillCommonFields(built, app, spaces);
    return built;
}

void WindowDiscovery::fillCommonFields(CapturedWindow& window, const platform::RunningApplication& app,
                                       const SpaceMap& spaces) const {
    window.ownerBundleID = app.bundleIdentifier();
    window.ownerPID = app.processIdentifier();
    window.isOwnerHidden = app.isHidden();

    const auto [error, displays] = platform_->screens().displaysWithRect(window.bounds, 1);
    if (error == platform::CGError::success && !displays.isEmpty()) window.owningDisplayID = displays.first();

    if (const auto it = spaces.constFind(window.id); it != spaces.constEnd() && !it->isEmpty()) {
        window.desktopSpace = qint64(it->first());
    } else if (const QList<quint64> own = spacesForWindow(mainConnectionID(), window.id); !own.isEmpty()) {
        window.desktopSpace = qint64(own.first());
    }

    const QDateTime now = platform_->clock().now();
    const std::optional<CapturedWindow> stored = repository_->window(window.id);
    window.lastInteractionTime =
        stored ? stored->lastInteractionTime : repository_->firstInteractionTime(window.id).value_or(now);
    window.creationTime = stored && stored->axElement == window.axElement ? stored->creationTime : now;
    if (stored) {
        window.cachedPreview = stored->cachedPreview;
        window.previewTimestamp = stored->previewTimestamp;
    }
}

WindowDiscovery::SpaceMap WindowDiscovery::spaceMap(const QSet<quint32>& windowIDs) const {
    if (windowIDs.size() < 2) return {};
    const auto displays = WindowSpaces::managedDisplays();
    if (!displays) return {};
    QList<quint64> spaceIDs;
    for (const ManagedDisplay& display : *displays)
        for (const ManagedSpace& space : display.spaces) spaceIDs.append(space.id);
    return spacesByWindow(mainConnectionID(), spaceIDs, windowIDs);
}

std::optional<CapturedWindow> WindowDiscovery::resolveWindowNow(quint32 windowID) const {
    const std::optional<CGWindowDescriptor> descriptor = windowDescriptorForID(windowID);
    if (!descriptor) return std::nullopt;
    const qint32 pid = descriptor->ownerPID;
    if (repository_->isIgnoredOrExcluded(pid)) return std::nullopt;
    const RunningApplicationRef app = platform_->workspace().runningApplication(pid);
    if (!app) return std::nullopt;

    const AXElement appElement = application(pid);
    const QList<AXElement> elements = allWindowElements(pid, QSet<quint32>{windowID}, *sweeps_);
    const auto element = std::ranges::find_if(elements, [windowID](const AXElement& candidate) {
        const auto own = orNone(quellarix::windowID(candidate));
        return own && *own != 0 && *own == windowID;
    });
    if (element == elements.end()) return std::nullopt;
    return capturedWindowFromAX(AXWindowCandidate{*element, windowID, *descriptor}, *app, appElement, {});
}

}  // namespace quellarix
