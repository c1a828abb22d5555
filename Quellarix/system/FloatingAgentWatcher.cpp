#include "Quellarix/system/FloatingAgentWatcher.h"

#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Queue.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/accessibility/AccessibilityWatcher.h"

namespace quellarix {

namespace {

bool changesFrames(AccessibilityEvent::Kind kind) {
    using Kind = AccessibilityEvent::Kind;
    return kind == Kind::windowCreated || kind == Kind::windowDestroyed || kind == Kind::windowResized ||
           kind == Kind::windowMoved;
}

// The window's frame when it has a position and a positive size; any failed read drops it.
std::optional<QRectF> frameOf(const platform::AXElement& window) {
    const AXRead<QPointF> origin = position(window);
    if (!origin || !*origin) return std::nullopt;
    const AXRead<QSizeF> extent = size(window);
    if (!extent || !*extent) return std::nullopt;
    if (!((*extent)->width() > 0) || !((*extent)->height() > 0)) return std::nullopt;
    return QRectF(**origin, **extent);
}

}  // namespace

const QSet<QString>& defaultFloatingAgentBundleIDs() {
    static const QSet<QString> ids{QStringLiteral("com.apple.screencaptureui"), QStringLiteral("com.apple.PIPAgent")};
    return ids;
}

struct FloatingAgentWatcher::Entry {
    std::shared_ptr<AccessibilityWatcher> watcher;
    platform::Subscription subscription;
};

std::shared_ptr<FloatingAgentWatcher> FloatingAgentWatcher::create(platform::Queue& axQueue) {
    return create(axQueue, platform::Platform::current());
}

std::shared_ptr<FloatingAgentWatcher> FloatingAgentWatcher::create(platform::Queue& axQueue,
                                                                   platform::Platform& platform) {
    return std::shared_ptr<FloatingAgentWatcher>(new FloatingAgentWatcher(axQueue, platform));
}

FloatingAgentWatcher::FloatingAgentWatcher(platform::Queue& axQueue, platform::Platform& platform)
    : platform_(platform), axQueue_(axQueue) {}

FloatingAgentWatcher::~FloatingAgentWatcher() = default;

void FloatingAgentWatcher::watch(const platform::RunningApplication& application) {
    const qint32 pid = application.processIdentifier();
    if (isWatching(pid)) return;

    // Attaching talks to the agent, so it happens outside the lock; of two racing watches of
    // one pid the first to insert wins and the other's watcher is dropped.
    auto watcher = AccessibilityWatcher::create(pid, platform_);
    if (!watcher) return;
    std::weak_ptr<FloatingAgentWatcher> weak = weak_from_this();
    auto entry = std::make_unique<Entry>();
    entry->watcher = watcher;
    entry->subscription = watcher->events([weak, pid](const AccessibilityEvent& event) {
        if (!changesFrames(event.kind)) return;
        if (auto self = weak.lock()) self->scheduleFrameRefresh(pid);
    });
    {
        std::lock_guard lock(watchersMutex_);
        if (watchers_.contains(pid)) return;
        watchers_.emplace(pid, std::move(entry));
    }
    scheduleFrameRefresh(pid);
}

void FloatingAgentWatcher::unwatch(qint32 pid) {
    std::unique_ptr<Entry> removed;
    {
        std::lock_guard lock(watchersMutex_);
        const auto it = watchers_.find(pid);
        if (it == watchers_.end()) return;
        removed = std::move(it->second);
        watchers_.erase(it);
    }
    removed->subscription.cancel();
    removed.reset();
    subject_.notify(AgentWindowsEvent{pid, {}});
}

bool FloatingAgentWatcher::isWatching(qint32 pid) const {
    std::lock_guard lock(watchersMutex_);
    return watchers_.contains(pid);
}

platform::Subscription FloatingAgentWatcher::subscribe(Callback callback) {
    return subject_.add(std::move(callback));
}

void FloatingAgentWatcher::scheduleFrameRefresh(qint32 pid) {
    std::weak_ptr<FloatingAgentWatcher> weak = weak_from_this();
    axQueue_.post([weak, pid] {
        if (auto self = weak.lock()) self->refreshFrames(pid);
    });
}

void FloatingAgentWatcher::refreshFrames(qint32 pid) {
    AgentWindowsEvent event{pid, {}};
    const AXRead<QList<platform::AXElement>> listed = windows(application(pid));
    if (listed && *listed) {
        for (const platform::AXElement& window : **listed)
            if (const auto frame = frameOf(window)) event.frames.append(*frame);
    }
    subject_.notify(event);
}

}  // namespace quellarix
