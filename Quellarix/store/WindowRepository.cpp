#include "Quellarix/store/WindowRepository.h"

#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/system/Logger.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace quellarix {

namespace {

double secondsBetween(const QDateTime& earlier, const QDateTime& later) {
    return static_cast<double>(earlier.msecsTo(later)) / 1000.0;
}

// Exact, as the window server compares frames (QRectF's own == is fuzzy).
bool sameRect(const QRectF& a, const QRectF& b) {
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

bool differs(const CapturedWindow& a, const CapturedWindow& b) {
    return a.title != b.title || a.isMinimized != b.isMinimized || a.isFullscreen != b.isFullscreen ||
           a.isOwnerHidden != b.isOwnerHidden || a.isVisible != b.isVisible || !sameRect(a.bounds, b.bounds);
}

// Takes a value over unless it is equal already: copying a shared Qt value changes its
// reference count twice, atomically.
template <typename T>
void takeOver(T& to, const T& from) {
    if (to != from) to = from;
}

bool sameImage(const std::optional<QImage>& a, const std::optional<QImage>& b) {
    return a.has_value() == b.has_value() && (!a || a->cacheKey() == b->cacheKey());
}

// Brings `window` (a stored window, or a copy of one) up to a pass that found `found` with
// its id: the creation time kept while the element stays, the later interaction time kept,
// and the capture stored last. Names every field.
void rediscover(CapturedWindow& window, const CapturedWindow& found) {
    const bool sameElement = window.axElement == found.axElement;
    const bool touchedLater = window.lastInteractionTime > found.lastInteractionTime;
    // Captures finish in any order: the one stored last wins, not the one a discovery pass
    // copied when it started (a pass older than the last interaction carries none).
    const bool passCaptureIsNewer = !touchedLater && found.cachedPreview && found.previewTimestamp &&
                                    !(window.previewTimestamp && *window.previewTimestamp > *found.previewTimestamp);
    const bool keepsCapture = window.cachedPreview && !passCaptureIsNewer;
    window.id = found.id;
    takeOver(window.title, found.title);
    takeOver(window.ownerBundleID, found.ownerBundleID);
    window.ownerPID = found.ownerPID;
    window.bounds = found.bounds;
    window.isMinimized = found.isMinimized;
    window.isFullscreen = found.isFullscreen;
    window.isOwnerHidden = found.isOwnerHidden;
    window.isVisible = found.isVisible;
    window.owningDisplayID = found.owningDisplayID;
    window.desktopSpace = found.desktopSpace;
    if (!touchedLater) window.lastInteractionTime = found.lastInteractionTime;
    if (!sameElement) window.creationTime = found.creationTime;
    if (!keepsCapture) {
        if (touchedLater) {
            window.cachedPreview.reset();
            window.previewTimestamp.reset();
        } else {
            if (!sameImage(window.cachedPreview, found.cachedPreview)) window.cachedPreview = found.cachedPreview;
            window.previewTimestamp = found.previewTimestamp;
        }
    }
    window.axElement = found.axElement;
    window.appAxElement = found.appAxElement;
    window.closeButton = found.closeButton;
    takeOver(window.subrole, found.subrole);
}

// Whether two windows of the set share an id (the set tells apart windows with one id but
// another process or element). The few windows of one application are compared pairwise
// without allocating; more are sorted.
bool repeatsAnID(const WindowSet& set) {
    constexpr std::size_t kPairwise = 16;
    if (set.size() <= kPairwise) {
        std::array<quint32, kPairwise> ids{};
        const auto seen = ids.begin();
        auto end = ids.begin();
        for (const CapturedWindow& w : set) {
            if (std::find(seen, end, w.id) != end) return true;
            *end++ = w.id;
        }
        return false;
    }
    std::vector<quint32> ids;
    ids.reserve(set.size());
    for (const CapturedWindow& w : set) ids.push_back(w.id);
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) != ids.end();
}

// Replaces the stored value by its successor (same id, pid and element).
void replaceWindow(WindowSet& set, const CapturedWindow& stored, CapturedWindow successor) {
    set.erase(stored);
    set.insert(std::move(successor));
}

QString pidDetail(qint32 pid) { return QStringLiteral("pid=%1").arg(pid); }

QString windowDetail(qint32 pid, quint32 windowID) {
    return QStringLiteral("pid=%1, windowID=%2").arg(pid).arg(windowID);
}

}  // namespace

WindowRepository::WindowRepository(platform::Platform& platform) : platform_(platform) {}

QDateTime WindowRepository::now() const { return platform_.clock().now(); }

const CapturedWindow* WindowRepository::findAnywhere(quint32 windowID) const {
    for (const auto& [pid, set] : entries_)
        if (const CapturedWindow* w = findWindow(set, windowID)) return w;
    return nullptr;
}

bool WindowRepository::isFresh(const CapturedWindow& window, const QDateTime& now) const {
    return window.cachedPreview && window.previewTimestamp &&
           secondsBetween(*window.previewTimestamp, now) <= previewCacheDuration();
}

// --- Lookups ---

std::vector<CapturedWindow> WindowRepository::windows(qint32 pid) const {
    std::lock_guard lock(cacheLock_);
    const auto it = entries_.find(pid);
    if (it == entries_.end()) return {};
    return {it->second.begin(), it->second.end()};
}

std::optional<CapturedWindow> WindowRepository::window(quint32 windowID) const {
    std::lock_guard lock(cacheLock_);
    const CapturedWindow* w = findAnywhere(windowID);
    return w ? std::optional(*w) : std::nullopt;
}

std::vector<CapturedWindow> WindowRepository::allWindows() const {
    std::vector<CapturedWindow> all;
    {
        std::lock_guard lock(cacheLock_);
        for (const auto& [pid, set] : entries_) all.insert(all.end(), set.begin(), set.end());
    }
    std::stable_sort(all.begin(), all.end(), [](const CapturedWindow& a, const CapturedWindow& b) {
        return a.lastInteractionTime > b.lastInteractionTime;
    });
    return all;
}

std::vector<CapturedWindow> WindowRepository::windowsForBundleID(const QString& bundleID) const {
    std::lock_guard lock(cacheLock_);
    std::vector<CapturedWindow> found;
    for (const auto& [pid, set] : entries_)
        for (const CapturedWindow& w : set)
            if (w.ownerBundleID && *w.ownerBundleID == bundleID) found.push_back(w);
    return found;
}

// --- Lookups off the caller's thread ---

platform::Task<WindowSet> WindowRepository::windowsAsync(std::shared_ptr<const WindowRepository> store, qint32 pid) {
    co_await platform::on(store->platform_.executor().global(platform::QoS::defaultQoS));
    std::lock_guard lock(store->cacheLock_);
    const auto it = store->entries_.find(pid);
    co_return it == store->entries_.end() ? WindowSet{} : it->second;
}

platform::Task<std::optional<CapturedWindow>> WindowRepository::windowAsync(std::shared_ptr<const WindowRepository> store,
                                                                            quint32 windowID) {
    co_await platform::on(store->platform_.executor().global(platform::QoS::defaultQoS));
    co_return store->window(windowID);
}

platform::Task<std::vector<CapturedWindow>> WindowRepository::allWindowsAsync(std::shared_ptr<const WindowRepository> store) {
    co_await platform::on(store->platform_.executor().global(platform::QoS::defaultQoS));
    co_return store->allWindows();
}

platform::Task<std::vector<CapturedWindow>> WindowRepository::windowsForBundleIDAsync(
    std::shared_ptr<const WindowRepository> store, QString bundleID) {
    co_await platform::on(store->platform_.executor().global(platform::QoS::defaultQoS));
    co_return store->windowsForBundleID(bundleID);
}

WindowRepository::PIDSet WindowRepository::trackedPIDs() const {
    std::lock_guard lock(cacheLock_);
    PIDSet pids;
    for (const auto& [pid, set] : entries_)
        if (!set.empty()) pids.insert(pid);
    return pids;
}

std::vector<qint32> WindowRepository::entryPIDs() const {
    std::vector<qint32> pids;
    {
        std::lock_guard lock(cacheLock_);
        pids.reserve(entries_.size());
        for (const auto& [pid, set] : entries_) pids.push_back(pid);
    }
    std::sort(pids.begin(), pids.end());
    return pids;
}

QList<platform::RunningApplicationRef> WindowRepository::trackedApplications() const {
    QList<platform::RunningApplicationRef> apps;
    for (const qint32 pid : entryPIDs()) {
        platform::RunningApplicationRef app = platform_.workspace().runningApplication(pid);
        if (app && app->activationPolicy() == platform::RunningApplication::ActivationPolicy::regular)
            apps.append(std::move(app));
    }
    return apps;
}

bool WindowRepository::isIgnoredOrExcluded(qint32 pid) const {
    std::lock_guard lock(cacheLock_);
    return excludedPIDs_.contains(pid) || ignoredPIDs_.contains(pid);
}

bool WindowRepository::isSuppressed(quint32 windowID, qint32 pid) const {
    std::lock_guard lock(cacheLock_);
    const auto it = suppressedWindowIDs_.find(pid);
    return it != suppressedWindowIDs_.end() && it->second.contains(windowID);
}

// --- Writes ---

bool WindowRepository::stillSuppressed(qint32 pid, quint32 windowID, const QDateTime& now) {
    const auto ids = suppressedWindowIDs_.find(pid);
    if (ids == suppressedWindowIDs_.end() || !ids->second.contains(windowID)) return false;
    const auto times = suppressionTimestamps_.find(pid);
    if (times != suppressionTimestamps_.end()) {
        const auto time = times->second.find(windowID);
        // No recorded time counts as the distant past: the window recovers.
        if (time != times->second.end() && secondsBetween(time->second, now) < suppressionRecoveryInterval())
            return true;
        if (time != times->second.end()) times->second.erase(time);
        if (times->second.empty()) suppressionTimestamps_.erase(times);
    }
    ids->second.erase(windowID);
    if (ids->second.empty()) suppressedWindowIDs_.erase(ids);
    Logger::debug(QStringLiteral("Recovered suppressed window"), windowDetail(pid, windowID));
    return false;
}

ChangeReport WindowRepository::merge(qint32 pid, const WindowSet& discovered) {
    if (isIgnoredOrExcluded(pid)) return ChangeReport::empty();

    std::lock_guard lock(cacheLock_);
    const QDateTime now = this->now();
    WindowSet& entry = entries_[pid];
    const std::size_t oldSize = entry.size();
    ChangeReport report = repeatsAnID(discovered) || repeatsAnID(entry) ? mergeByCopy(pid, entry, discovered, now)
                                                                       : mergeInPlace(pid, entry, discovered, now);
    runDuePurge(now);

    if (Logger::isEnabled()) {
        Logger::debug(QStringLiteral("Store merge result"), QStringLiteral("pid=%1, old=%2, discovered=%3, merged=%4")
                                                                .arg(pid)
                                                                .arg(oldSize)
                                                                .arg(discovered.size())
                                                                .arg(entry.size()));
        if (report.hasChanges())
            Logger::debug(QStringLiteral("Repository updated"), QStringLiteral("pid=%1, added=%2, removed=%3, modified=%4")
                                                                    .arg(pid)
                                                                    .arg(report.added.size())
                                                                    .arg(report.removed.size())
                                                                    .arg(report.modified.size()));
    }
    return report;
}

ChangeReport WindowRepository::mergeInPlace(qint32 pid, WindowSet& entry, const WindowSet& discovered,
                                            const QDateTime& now) {
    // Every id is met once on either side, so each window's change is known where it is made.
    const bool suppresses = suppressedWindowIDs_.contains(pid);
    ChangeReport report;
    for (const CapturedWindow& w : discovered) {
        if (suppresses && stillSuppressed(pid, w.id, now)) continue;
        const auto stored = entry.find(w.id);
        if (stored == entry.end()) {
            report.added.insert(*entry.insert(w).first);
            continue;
        }
        const bool modified = differs(*stored, w);
        const CapturedWindow* merged = &*stored;
        if (*stored == w) {
            changeInPlace(entry, *stored, [&w](CapturedWindow& window) { rediscover(window, w); });
        } else {
            // Another process or element: the identity changes, so the window moves.
            CapturedWindow successor = *stored;
            rediscover(successor, w);
            entry.erase(stored);
            merged = &*entry.insert(std::move(successor)).first;
        }
        if (modified) report.modified.insert(*merged);
    }
    return report;
}

ChangeReport WindowRepository::mergeByCopy(qint32 pid, WindowSet& entry, const WindowSet& discovered,
                                           const QDateTime& now) {
    // An id held twice makes a window's change depend on the others with its id: compare the
    // whole set before and after instead.
    const WindowSet old = entry;
    for (const CapturedWindow& w : discovered) {
        if (stillSuppressed(pid, w.id, now)) continue;
        if (const CapturedWindow* e = findWindow(entry, w.id)) {
            CapturedWindow successor = *e;
            rediscover(successor, w);
            eraseWindows(entry, w.id);
            entry.insert(std::move(successor));
        } else {
            entry.insert(w);
        }
    }
    return diff(old, entry);
}

ChangeReport WindowRepository::updateWindows(qint32 pid, const Transform& transform) {
    std::lock_guard lock(cacheLock_);
    WindowSet& entry = entries_[pid];
    const WindowSet before = entry;
    transform(entry);
    return diff(before, entry);
}

void WindowRepository::modifyWindows(qint32 pid, const Transform& transform) {
    std::lock_guard lock(cacheLock_);
    transform(entries_[pid]);
}

ChangeReport WindowRepository::retainWindows(qint32 pid, const WindowTest& keep) {
    WindowSet snapshot;
    {
        std::lock_guard lock(cacheLock_);
        const auto it = entries_.find(pid);
        if (it == entries_.end()) return ChangeReport::empty();
        snapshot = it->second;
    }
    std::vector<std::pair<quint32, platform::AXElement>> candidates;
    for (const CapturedWindow& w : snapshot)
        if (!keep(w)) candidates.emplace_back(w.id, w.axElement);
    if (candidates.empty()) return ChangeReport::empty();

    std::lock_guard lock(cacheLock_);
    const auto it = entries_.find(pid);
    if (it == entries_.end()) return ChangeReport::empty();
    const WindowSet before = it->second;
    for (const auto& [id, element] : candidates) {
        const CapturedWindow* current = findWindow(it->second, id);
        if (current && current->axElement == element) eraseWindows(it->second, id);
    }
    return diff(before, it->second);
}

std::optional<CapturedWindow> WindowRepository::markInteraction(quint32 windowID, qint32 pid) {
    const QDateTime now = this->now();
    std::lock_guard lock(cacheLock_);
    const auto it = entries_.find(pid);
    if (it == entries_.end()) return std::nullopt;
    const CapturedWindow* stored = findWindow(it->second, windowID);
    if (!stored) return std::nullopt;
    CapturedWindow touched = *stored;
    touched.lastInteractionTime = now;
    replaceWindow(it->second, *stored, touched);
    return touched;
}

void WindowRepository::setFirstInteractionTimes(QHash<quint32, QDateTime> times) {
    std::lock_guard lock(cacheLock_);
    firstInteractionTimes_ = std::move(times);
}

std::optional<QDateTime> WindowRepository::firstInteractionTime(quint32 windowID) const {
    std::lock_guard lock(cacheLock_);
    if (const auto it = firstInteractionTimes_.constFind(windowID); it != firstInteractionTimes_.constEnd()) return *it;
    return std::nullopt;
}

void WindowRepository::removeWindow(qint32 pid, quint32 windowID) {
    std::lock_guard lock(cacheLock_);
    const auto it = entries_.find(pid);
    if (it != entries_.end()) eraseWindows(it->second, windowID);
}

void WindowRepository::ensureEntry(qint32 pid) {
    std::lock_guard lock(cacheLock_);
    entries_.try_emplace(pid);
}

void WindowRepository::removeApplication(qint32 pid) {
    std::lock_guard lock(cacheLock_);
    entries_.erase(pid);
    suppressedWindowIDs_.erase(pid);
    suppressionTimestamps_.erase(pid);
}

void WindowRepository::removeAll() {
    std::lock_guard lock(cacheLock_);
    entries_.clear();
    suppressedWindowIDs_.clear();
    suppressionTimestamps_.clear();
}

WindowSet WindowRepository::purgeInvalidWindows(qint32 pid, const IDSet& validIDs, const ElementTest& isValid) {
    WindowSet stored;
    {
        std::lock_guard lock(cacheLock_);
        const auto it = entries_.find(pid);
        if (it != entries_.end()) stored = it->second;
    }
    if (stored.empty()) return {};
    if (Logger::isEnabled())
        Logger::debug(QStringLiteral("Purify checking"), QStringLiteral("pid=%1, cached=%2").arg(pid).arg(stored.size()));

    std::vector<std::pair<quint32, platform::AXElement>> candidates;
    for (const CapturedWindow& w : stored) {
        if (validIDs.contains(w.id) || isValid(w.axElement)) continue;
        candidates.emplace_back(w.id, w.axElement);
    }

    std::lock_guard lock(cacheLock_);
    const auto it = entries_.find(pid);
    if (it == entries_.end()) return {};
    QStringList removed;
    for (const auto& [id, element] : candidates) {
        const CapturedWindow* current = findWindow(it->second, id);
        if (!current || !(current->axElement == element)) continue;
        eraseWindows(it->second, id);
        removed.append(QString::number(id));
    }
    if (!removed.isEmpty())
        Logger::debug(QStringLiteral("Purging invalid windows"), QStringLiteral("pid=%1, count=%2, ids=[%3]")
                                                                     .arg(pid)
                                                                     .arg(removed.size())
                                                                     .arg(removed.join(QStringLiteral(", "))));
    return it->second;
}

WindowRepository::PIDSet WindowRepository::ignoredPIDs() const {
    std::lock_guard lock(cacheLock_);
    return ignoredPIDs_;
}

void WindowRepository::setIgnoredPIDs(PIDSet pids) {
    std::lock_guard lock(cacheLock_);
    ignoredPIDs_ = std::move(pids);
}

WindowRepository::PIDSet WindowRepository::excludedPIDs() const {
    std::lock_guard lock(cacheLock_);
    return excludedPIDs_;
}

void WindowRepository::setExcludedPIDs(PIDSet pids) {
    std::lock_guard lock(cacheLock_);
    excludedPIDs_ = std::move(pids);
}

void WindowRepository::addExcludedPID(qint32 pid) {
    std::lock_guard lock(cacheLock_);
    excludedPIDs_.insert(pid);
}

void WindowRepository::removeExcludedPID(qint32 pid) {
    std::lock_guard lock(cacheLock_);
    excludedPIDs_.erase(pid);
}

// --- Suppression ---

void WindowRepository::suppressWindow(quint32 windowID, qint32 pid) {
    const QDateTime now = this->now();
    std::lock_guard lock(cacheLock_);
    suppressedWindowIDs_[pid].insert(windowID);
    suppressionTimestamps_[pid][windowID] = now;
    const auto it = entries_.find(pid);
    if (it != entries_.end()) eraseWindows(it->second, windowID);
    Logger::debug(QStringLiteral("Suppressed window"), windowDetail(pid, windowID));
}

void WindowRepository::clearSuppressions(qint32 pid) {
    std::lock_guard lock(cacheLock_);
    const auto ids = suppressedWindowIDs_.find(pid);
    const bool hadIDs = ids != suppressedWindowIDs_.end() && !ids->second.empty();
    if (ids != suppressedWindowIDs_.end()) suppressedWindowIDs_.erase(ids);
    suppressionTimestamps_.erase(pid);
    if (hadIDs) Logger::debug(QStringLiteral("Cleared suppressions"), pidDetail(pid));
}

// --- Preview cache ---

void WindowRepository::storePreview(const QImage& image, quint32 windowID) {
    const QDateTime now = this->now();
    std::lock_guard lock(cacheLock_);
    for (auto& [pid, set] : entries_) {
        const CapturedWindow* stored = findWindow(set, windowID);
        if (!stored) continue;
        CapturedWindow updated = *stored;
        updated.cachedPreview = image;
        updated.previewTimestamp = now;
        replaceWindow(set, *stored, std::move(updated));
        return;
    }
}

std::optional<QImage> WindowRepository::freshPreview(quint32 windowID) const {
    const QDateTime now = this->now();
    std::lock_guard lock(cacheLock_);
    const CapturedWindow* w = findAnywhere(windowID);
    if (!w || !isFresh(*w, now)) return std::nullopt;
    return w->cachedPreview;
}

std::optional<QImage> WindowRepository::storedPreview(quint32 windowID) const {
    std::lock_guard lock(cacheLock_);
    const CapturedWindow* w = findAnywhere(windowID);
    return w ? w->cachedPreview : std::nullopt;
}

WindowRepository::IDSet WindowRepository::freshPreviewIDs(qint32 pid) const {
    const QDateTime now = this->now();
    std::lock_guard lock(cacheLock_);
    IDSet ids;
    const auto it = entries_.find(pid);
    if (it == entries_.end()) return ids;
    for (const CapturedWindow& w : it->second)
        if (isFresh(w, now)) ids.insert(w.id);
    return ids;
}

WindowRepository::IDSet WindowRepository::allFreshPreviewIDs() const {
    const QDateTime now = this->now();
    std::lock_guard lock(cacheLock_);
    IDSet ids;
    for (const auto& [pid, set] : entries_)
        for (const CapturedWindow& w : set)
            if (isFresh(w, now)) ids.insert(w.id);
    return ids;
}

void WindowRepository::purgeExpiredPreviews() {
    const QDateTime now = this->now();
    std::lock_guard lock(cacheLock_);
    expirePreviews(now);
}

void WindowRepository::expirePreviews(const QDateTime& now) {
    const double duration = previewCacheDuration();
    std::vector<CapturedWindow> expired;
    for (auto& [pid, set] : entries_) {
        expired.clear();
        for (const CapturedWindow& w : set)
            if (w.previewTimestamp && secondsBetween(*w.previewTimestamp, now) > duration) expired.push_back(w);
        for (CapturedWindow& w : expired) {
            set.erase(w);
            w.cachedPreview.reset();
            w.previewTimestamp.reset();
            set.insert(std::move(w));
        }
    }
}

void WindowRepository::runDuePurge(const QDateTime& now) {
    if (lastPreviewPurge_ && secondsBetween(*lastPreviewPurge_, now) <= std::max(previewCacheDuration(), 1.0)) return;
    lastPreviewPurge_ = now;
    expirePreviews(now);
}

// --- Difference ---

ChangeReport WindowRepository::diff(const WindowSet& older, const WindowSet& newer) {
    ChangeReport report;
    for (const CapturedWindow& w : older)
        if (!findWindow(newer, w.id)) report.removed.insert(w.id);
    for (const CapturedWindow& w : newer) {
        const CapturedWindow* before = findWindow(older, w.id);
        if (!before) {
            report.added.insert(w);
        } else if (findWindow(newer, w.id) == &w && differs(*before, w)) {
            report.modified.insert(w);
        }
    }
    return report;
}

}  // namespace quellarix
