#include "Quellarix/dock/DockHandoffTracker.h"

#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/dock/DockAXObserver.h"
#include "Quellarix/dock/DockAccessibility.h"
#include "Quellarix/system/Logger.h"

namespace quellarix {

std::shared_ptr<DockHandoffTracker> DockHandoffTracker::create(platform::Platform& platform) {
    return std::make_shared<DockHandoffTracker>(Passkey{}, platform);
}

DockHandoffTracker::DockHandoffTracker(Passkey, platform::Platform& platform)
    : platform_(platform),
      queue_(platform.executor().serial(QString(dock::kHandoffQueueLabel), platform::QoS::userInitiated)),
      dockObserver_(DockAXObserver::create(platform)) {}

DockHandoffTracker::~DockHandoffTracker() { stop(); }

bool DockHandoffTracker::isActive() const {
    std::lock_guard lock(activeMutex_);
    return isActive_;
}

void DockHandoffTracker::start() {
    {
        std::lock_guard lock(activeMutex_);
        if (isActive_) return;
        isActive_ = true;
    }
    Logger::info(QStringLiteral("Starting native-dock handoff tracking"));
    std::weak_ptr<DockHandoffTracker> weak = weak_from_this();
    dockObserver_->start([weak] {
        if (auto self = weak.lock()) self->scheduleRebuild();
    });
    scheduleRebuild();
}

void DockHandoffTracker::stop() {
    {
        std::lock_guard lock(activeMutex_);
        if (!isActive_) return;
        isActive_ = false;
    }
    Logger::info(QStringLiteral("Stopping native-dock handoff tracking"));
    dockObserver_->stop();
    {
        std::lock_guard lock(elementsMutex_);
        itemElements_.clear();
    }
    std::weak_ptr<DockHandoffTracker> weak = weak_from_this();
    queue_.post([weak] {
        if (auto self = weak.lock()) self->rebuildScheduled_ = false;
    });
    published_.clear();
}

void DockHandoffTracker::scheduleRebuild() {
    std::weak_ptr<DockHandoffTracker> weak = weak_from_this();
    queue_.post([weak] {
        auto self = weak.lock();
        if (!self || !self->isActive() || self->rebuildScheduled_) return;
        self->rebuildScheduled_ = true;
        std::weak_ptr<DockHandoffTracker> again = self;
        self->queue_.post([again] {
            auto tracker = again.lock();
            if (!tracker) return;
            tracker->rebuildScheduled_ = false;
            tracker->rebuild();
        });
    });
}

void DockHandoffTracker::open(const QString& id) {
    platform::AXElement element;
    {
        std::lock_guard lock(elementsMutex_);
        const auto it = itemElements_.constFind(id);
        if (it == itemElements_.constEnd()) return;
        element = *it;
    }
    // The Dock's own change notifications bring the new list; a failed press is not reported.
    queue_.post([element] { (void)performAction(element, QString(platform::kAXPressAction)); });
}

QList<DockHandoffItem> DockHandoffTracker::items() const { return published_.current(); }

platform::Subscription DockHandoffTracker::subscribe(platform::Queue& queue, Receiver receiver) {
    return published_.subscribe(queue, std::move(receiver));
}

QList<DockHandoffTracker::Item> DockHandoffTracker::readHandoffItems() const {
    const std::optional<platform::AXElement> list = dockObserver_->dockListElement();
    if (!list) return {};
    QList<Item> items;
    for (const platform::AXElement& element : dock::itemsWithSubrole(*list, platform::kAXHandoffDockItemSubrole)) {
        items.append(Item{element, dock::readString(element, platform::kAXTitleAttribute).value_or(QString()),
                          dock::readString(element, platform::kAXStatusLabelAttribute)});
    }
    return items;
}

void DockHandoffTracker::rebuild() {
    if (!isActive()) return;
    QList<DockHandoffItem> items;
    QHash<QString, platform::AXElement> elements;
    const QList<Item> read = readHandoffItems();
    for (qsizetype i = 0; i < read.size(); ++i) {
        const QString id = QStringLiteral("handoff:") + QString::number(i) + u':' + read[i].appName;
        items.append(DockHandoffItem{id, read[i].appName, read[i].statusLabel});
        elements.insert(id, read[i].element);
    }
    {
        // Checked under the lock stop() clears under, so a rebuild finishing after stop() does
        // not bring back elements open() could press.
        std::lock_guard lock(elementsMutex_);
        if (isActive()) itemElements_ = std::move(elements);
    }
    publish(items);
}

void DockHandoffTracker::publish(const QList<DockHandoffItem>& items) {
    if (!published_.publish(items, [this] { return isActive(); })) return;
    Logger::debug(QStringLiteral("Dock handoff items updated"), QStringLiteral("count=%1").arg(items.size()));
}

}  // namespace quellarix
