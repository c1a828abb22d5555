#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/core/Subscription.h"
#include "Platform/exec/Queue.h"

#include <QList>

#include <functional>
#include <mutex>
#include <utility>

namespace quellarix {

// The current list of a Dock reader and its subscribers: a new list is sent only when it
// differs, and clearing sends the empty list once. Sending happens under the list's lock, so a
// late rebuild cannot send its list after a clear; subscribers are all on queues, so sending
// only posts. Thread-safe.
template <typename T>
class PublishedList {
public:
    using Receiver = std::function<void(const QList<T>&)>;

    // Sends `items` when it differs and `stillWanted()` (checked under the lock) holds; true
    // when it was sent.
    template <typename Predicate>
    bool publish(const QList<T>& items, Predicate&& stillWanted) {
        std::lock_guard lock(mutex_);
        if (!stillWanted() || current_ == items) return false;
        current_ = items;
        subscribers_.notify(items);
        return true;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        if (current_.isEmpty()) return;
        current_.clear();
        subscribers_.notify({});
    }
    QList<T> current() const {
        std::lock_guard lock(mutex_);
        return current_;
    }
    // Runs `read` on the current list under the lock.
    template <typename Read>
    decltype(auto) read(Read&& read) const {
        std::lock_guard lock(mutex_);
        return std::forward<Read>(read)(current_);
    }
    platform::Subscription subscribe(platform::Queue& queue, Receiver receiver) {
        return subscribers_.add(queue, std::move(receiver));
    }

private:
    mutable std::mutex mutex_;
    QList<T> current_;
    platform::Subscribers<QList<T>> subscribers_;
};

}  // namespace quellarix
