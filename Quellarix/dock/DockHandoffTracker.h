#pragma once

#include "Platform/ax/AXElement.h"
#include "Platform/core/Platform.h"
#include "Platform/core/Subscription.h"
#include "Quellarix/dock/PublishedList.h"
#include "Quellarix/dock/DockHandoffItem.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

namespace platform {
class Queue;
}  // namespace platform

namespace quellarix {

class DockAXObserver;

// Reads the system Dock's Handoff items ("AXHandoffDockItem") and publishes them as a list, and
// opens one by pressing its Dock item. Rebuilds run on "com.quellarix.dockHandoff", asked for
// by the Dock observer and coalesced to one pending.
//
// Publishing: a platform::Subscribers current value. Lists are sent from the work queue, the
// empty list of stop() from the main thread; subscribe with the main queue to receive them
// there. start, stop and open are main-thread calls. Made through create(): queued work holds
// the tracker weakly.
class DockHandoffTracker : public std::enable_shared_from_this<DockHandoffTracker> {
    struct Passkey {};

public:
    using Receiver = std::function<void(const QList<DockHandoffItem>&)>;

    static std::shared_ptr<DockHandoffTracker> create(platform::Platform& platform = platform::Platform::current());

    DockHandoffTracker(Passkey, platform::Platform& platform);
    ~DockHandoffTracker();
    DockHandoffTracker(const DockHandoffTracker&) = delete;
    DockHandoffTracker& operator=(const DockHandoffTracker&) = delete;

    // Nothing when already in that state; both log at info level.
    void start();
    void stop();
    bool isActive() const;

    // Any thread.
    void scheduleRebuild();
    // Presses the item of that id in the last published list; nothing for an unknown id.
    void open(const QString& id);

    // The current list.
    QList<DockHandoffItem> items() const;
    // Every later list on `queue`.
    platform::Subscription subscribe(platform::Queue& queue, Receiver receiver);

    DockAXObserver& dockObserver() const { return *dockObserver_; }

private:
    struct Item {
        platform::AXElement element;
        QString appName;
        std::optional<QString> statusLabel;
    };

    QList<Item> readHandoffItems() const;
    void rebuild();
    void publish(const QList<DockHandoffItem>& items);

    platform::Platform& platform_;
    platform::Queue& queue_;
    const std::shared_ptr<DockAXObserver> dockObserver_;

    mutable std::mutex activeMutex_;
    bool isActive_ = false;
    mutable std::mutex elementsMutex_;
    QHash<QString, platform::AXElement> itemElements_;
    PublishedList<DockHandoffItem> published_;
    bool rebuildScheduled_ = false;  // work queue only
};

}  // namespace quellarix
