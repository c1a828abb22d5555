#include "Quellarix/dock/OrphanedWindowTracker.h"

#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/core/Value.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/windows/MinimizedWindows.h"
#include "Platform/windowserver/WindowServer.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/dock/DockAXObserver.h"
#include "Quellarix/dock/DockAccessibility.h"
#include "Quellarix/system/Logger.h"

#include <algorithm>
#include <limits>

namespace quellarix {

namespace {

// A whole number of the window-info dictionary within [low, high]; bools are not numbers here.
std::optional<qint64> integerIn(const platform::Value& value, qint64 low, qint64 high) {
    if (!value.isInteger() && !value.isReal()) return std::nullopt;
    const std::optional<qint64> number = value.toInteger();
    if (!number || *number < low || *number > high) return std::nullopt;
    return number;
}

}  // namespace

std::shared_ptr<OrphanedWindowTracker> OrphanedWindowTracker::create(platform::Platform& platform) {
    return std::make_shared<OrphanedWindowTracker>(Passkey{}, platform);
}

OrphanedWindowTracker::OrphanedWindowTracker(Passkey, platform::Platform& platform)
    : platform_(platform),
      queue_(platform.executor().serial(QString(dock::kMinimizedQueueLabel), platform::QoS::userInitiated)),
      dockObserver_(DockAXObserver::create(platform)) {}

OrphanedWindowTracker::~OrphanedWindowTracker() { stop(); }

// --- Settings ---

void OrphanedWindowTracker::setExclusionTest(ExclusionTest isExcluded) {
    isExcluded_.store(isExcluded ? std::make_shared<const ExclusionTest>(std::move(isExcluded)) : nullptr);
}

bool OrphanedWindowTracker::isExcluded(qint32 pid) const {
    const std::shared_ptr<const ExclusionTest> test = isExcluded_.load();
    return test && (*test)(pid);
}

WindowCaptureQuality OrphanedWindowTracker::previewCaptureQuality() const {
    std::lock_guard lock(settingsMutex_);
    return previewCaptureQuality_;
}

void OrphanedWindowTracker::setPreviewCaptureQuality(WindowCaptureQuality quality) {
    std::lock_guard lock(settingsMutex_);
    previewCaptureQuality_ = quality;
    screenshotService_.captureQuality = quality;
}

int OrphanedWindowTracker::previewResolutionScale() const {
    std::lock_guard lock(settingsMutex_);
    return previewResolutionScale_;
}

void OrphanedWindowTracker::setPreviewResolutionScale(int scale) {
    std::lock_guard lock(settingsMutex_);
    previewResolutionScale_ = scale;
    screenshotService_.downsampleFactor = scale;
}

ScreenshotService OrphanedWindowTracker::screenshotService() const {
    std::lock_guard lock(settingsMutex_);
    return screenshotService_;
}

// --- Start and stop ---

bool OrphanedWindowTracker::isActive() const {
    std::lock_guard lock(activeMutex_);
    return isActive_;
}

void OrphanedWindowTracker::start() {
    {
        std::lock_guard lock(activeMutex_);
        if (isActive_) return;
        isActive_ = true;
    }
    Logger::info(QStringLiteral("Starting native-dock minimized window tracking"));
    std::weak_ptr<OrphanedWindowTracker> weak = weak_from_this();
    dockObserver_->start([weak] {
        if (auto self = weak.lock()) self->scheduleRebuild();
    });
    desktopMinimized_ = platform_.minimizedWindows().observe([weak] {
        if (auto self = weak.lock()) self->scheduleRebuild();
    });
    scheduleRebuild();
    // The Dock lists windows minimized before the start a little late.
    for (const auto delay : kStartRebuildDelays) {
        queue_.postAfter(delay, [weak] {
            if (auto self = weak.lock(); self && self->isActive()) self->rebuild();
        });
    }
}

void OrphanedWindowTracker::stop() {
    {
        std::lock_guard lock(activeMutex_);
        if (!isActive_) return;
        isActive_ = false;
    }
    Logger::info(QStringLiteral("Stopping native-dock minimized window tracking"));
    dockObserver_->stop();
    desktopMinimized_.cancel();
    setItemPresses({});
    std::weak_ptr<OrphanedWindowTracker> weak = weak_from_this();
    queue_.post([weak] {
        if (auto self = weak.lock()) self->resetState();
    });
    published_.clear();
}

void OrphanedWindowTracker::resetState() {
    state_ = QueueState{};
}

// --- Rebuilds ---

void OrphanedWindowTracker::scheduleRebuild() {
    std::weak_ptr<OrphanedWindowTracker> weak = weak_from_this();
    queue_.post([weak] {
        auto self = weak.lock();
        if (!self || !self->isActive() || self->state_.rebuildScheduled) return;
        self->state_.rebuildScheduled = true;
        std::weak_ptr<OrphanedWindowTracker> again = self;
        self->queue_.post([again] {
            auto tracker = again.lock();
            if (!tracker) return;
            tracker->state_.rebuildScheduled = false;
            tracker->rebuild();
        });
    });
}

QList<OrphanedWindowTracker::Item> OrphanedWindowTracker::readItems() const {
    QList<Item> items;
    // A desktop that has never had a system Dock lists its minimized windows itself.
    if (dockObserver_->pid() == 0 && DockAXObserver::currentDockPID(platform_) == 0) {
        platform::MinimizedWindows& desktop = platform_.minimizedWindows();
        for (const platform::MinimizedWindows::Window& window : desktop.windows()) {
            items.append(Item{window.title, window.windowID,
                              [&desktop, id = window.windowID] { (void)desktop.restore(id); }});
        }
        return items;
    }
    const std::optional<platform::AXElement> list = dockObserver_->dockListElement();
    if (!list) return {};
    for (const platform::AXElement& element :
         dock::itemsWithSubrole(*list, platform::kAXMinimizedWindowDockItemSubrole)) {
        items.append(Item{dock::readString(element, platform::kAXTitleAttribute).value_or(QString()), std::nullopt,
                          [element] { (void)performAction(element, QString(platform::kAXPressAction)); }});
    }
    return items;
}

QHash<QString, QList<OrphanedWindowTracker::Candidate>> OrphanedWindowTracker::windowsByTitle() const {
    QHash<QString, QList<Candidate>> byTitle;
    const platform::Value list =
        platform_.windowServer().copyWindowInfo(platform::kCGWindowListOptionAll | platform::kCGWindowListExcludeDesktopElements, 0);
    for (const platform::Value& entry : list.list()) {
        const std::optional<QString> name = entry[QString(platform::kCGWindowName)].toString();
        const std::optional<qint64> number =
            integerIn(entry[QString(platform::kCGWindowNumber)], 0, std::numeric_limits<quint32>::max());
        const std::optional<qint64> owner = integerIn(entry[QString(platform::kCGWindowOwnerPID)],
                                                      std::numeric_limits<qint32>::min(),
                                                      std::numeric_limits<qint32>::max());
        if (!name || !number || !owner || name->isEmpty()) continue;
        // A minimized window is never on screen; a visible window that only shares the title
        // (another "Untitled") must not be claimed for the Dock's item.
        if (entry[QString(platform::kCGWindowIsOnscreen)].toBool() == true) continue;
        if (isExcluded(qint32(*owner))) continue;
        byTitle[*name].append(Candidate{quint32(*number), qint32(*owner)});
    }
    return byTitle;
}

void OrphanedWindowTracker::rebuild() {
    if (!isActive()) return;
    const QList<Item> items = readItems();
    if (items.isEmpty()) {
        // The order counter runs on, and a pending rebuild stays pending.
        const QueueState kept = state_;
        state_ = QueueState{};
        state_.seenCounter = kept.seenCounter;
        state_.rebuildScheduled = kept.rebuildScheduled;
        setItemPresses({});
        publish({});
        return;
    }

    const QHash<QString, QList<Candidate>> byTitle = windowsByTitle();
    QSet<quint32> claimed;
    QList<std::pair<DockMinimizedWindow, int>> listed;
    QHash<QString, std::function<void()>> presses;
    for (const Item& item : items) {
        const auto candidates = byTitle.constFind(item.title);
        if (candidates == byTitle.constEnd()) continue;
        // An entry that names its window claims that one only.
        const auto free = std::find_if(candidates->cbegin(), candidates->cend(), [&claimed, &item](const Candidate& c) {
            return !claimed.contains(c.windowID) && (!item.windowID || *item.windowID == c.windowID);
        });
        if (free == candidates->cend()) continue;
        claimed.insert(free->windowID);
        auto order = state_.firstSeenOrder.constFind(free->windowID);
        if (order == state_.firstSeenOrder.constEnd())
            order = state_.firstSeenOrder.insert(free->windowID, state_.seenCounter++);
        const auto preview = state_.previewCache.constFind(free->windowID);
        if (preview == state_.previewCache.constEnd()) {
            scheduleCapture(free->windowID, 0);
            continue;
        }
        const QString id = QStringLiteral("win:") + QString::number(free->windowID);
        listed.append({DockMinimizedWindow{id, free->windowID, free->ownerPID, item.title, *preview}, *order});
        presses.insert(id, item.press);
    }
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.second < b.second; });

    QSet<QString> listedIDs;
    for (const auto& [window, order] : listed) listedIDs.insert(window.id);
    state_.suppressedIDs.intersect(listedIDs);
    QList<DockMinimizedWindow> windows;
    for (const auto& [window, order] : listed) {
        if (!state_.suppressedIDs.contains(window.id)) windows.append(window);
    }

    const auto keepClaimed = [&claimed](auto& map) {
        for (auto it = map.begin(); it != map.end();) it = claimed.contains(it.key()) ? std::next(it) : map.erase(it);
    };
    keepClaimed(state_.previewCache);
    keepClaimed(state_.firstSeenOrder);
    state_.scheduledCaptures.intersect(claimed);

    for (const QString& id : std::as_const(state_.suppressedIDs)) presses.remove(id);
    setItemPresses(std::move(presses));
    publish(windows);
}

void OrphanedWindowTracker::publish(const QList<DockMinimizedWindow>& windows) {
    if (!published_.publish(windows, [this] { return isActive(); })) return;
    Logger::debug(QStringLiteral("Dock minimized windows updated"), QStringLiteral("count=%1").arg(windows.size()));
}

void OrphanedWindowTracker::setItemPresses(QHash<QString, std::function<void()>> presses) {
    std::lock_guard lock(pressesMutex_);
    // A rebuild that finishes after stop() must not bring back items restore() could press.
    if (!presses.isEmpty() && !isActive()) return;
    itemPresses_ = std::move(presses);
}

// --- Captures ---

void OrphanedWindowTracker::scheduleCapture(quint32 windowID, int attempt) {
    if (state_.scheduledCaptures.contains(windowID)) return;
    state_.scheduledCaptures.insert(windowID);
    const std::chrono::milliseconds delay = attempt == 0 ? kFirstCaptureDelay : kCaptureRetryDelays[attempt - 1];
    std::weak_ptr<OrphanedWindowTracker> weak = weak_from_this();
    queue_.postAfter(delay, [weak, windowID, attempt] {
        if (auto self = weak.lock()) self->performCapture(windowID, attempt);
    });
}

void OrphanedWindowTracker::performCapture(quint32 windowID, int attempt) {
    if (!isActive()) return;
    state_.scheduledCaptures.remove(windowID);
    if (state_.previewCache.contains(windowID)) return;
    const std::expected<QImage, ScreenshotError> image = screenshotService().captureWindow(windowID);
    if (image) {
        state_.previewCache.insert(windowID, *image);
        rebuild();
        return;
    }
    if (attempt < int(kCaptureRetryDelays.size())) scheduleCapture(windowID, attempt + 1);
}

// --- Restore ---

void OrphanedWindowTracker::restore(const QString& id) {
    const bool excluded = published_.read([this, &id](const QList<DockMinimizedWindow>& listed) {
        const auto it = std::find_if(listed.cbegin(), listed.cend(),
                                     [&id](const DockMinimizedWindow& w) { return w.id == id; });
        return it != listed.cend() && isExcluded(it->ownerPID);
    });
    if (excluded) return;
    std::function<void()> press;
    {
        std::lock_guard lock(pressesMutex_);
        const auto it = itemPresses_.constFind(id);
        if (it == itemPresses_.constEnd()) return;
        press = *it;
    }
    std::weak_ptr<OrphanedWindowTracker> weak = weak_from_this();
    queue_.post([weak, press = std::move(press), id] {
        press();
        auto self = weak.lock();
        if (!self || !self->isActive()) return;
        // Hidden at once: the Dock may keep showing the item for a while.
        self->state_.suppressedIDs.insert(id);
        self->rebuild();
    });
}

QList<DockMinimizedWindow> OrphanedWindowTracker::windows() const { return published_.current(); }

platform::Subscription OrphanedWindowTracker::subscribe(platform::Queue& queue, Receiver receiver) {
    return published_.subscribe(queue, std::move(receiver));
}

}  // namespace quellarix
