#pragma once

#include <QLatin1StringView>
#include <QObject>

#include <atomic>

namespace platform {

inline constexpr QLatin1StringView kNSPasteboardNameGeneral{"Apple CFPasteboard general"};
inline constexpr QLatin1StringView kNSPasteboardNameDrag{"Apple CFPasteboard drag"};

// The change counts of the general and the drag pasteboard. The general one follows Qt's
// clipboard when one exists; the drag one changes each time a drag starts that this process
// sees (our own drags, or the simulator's). Thread-safe reads.
class Pasteboard {
public:
    Pasteboard();
    ~Pasteboard();
    Pasteboard(const Pasteboard&) = delete;
    Pasteboard& operator=(const Pasteboard&) = delete;

    qint64 generalChangeCount() const { return general_.load(std::memory_order_acquire); }
    qint64 dragChangeCount() const { return drag_.load(std::memory_order_acquire); }

    // A drag began with new content on the drag pasteboard.
    void noteDragStarted() { drag_.fetch_add(1, std::memory_order_acq_rel); }
    void noteGeneralChanged() { general_.fetch_add(1, std::memory_order_acq_rel); }

private:
    std::atomic<qint64> general_{0};
    std::atomic<qint64> drag_{0};
    QMetaObject::Connection clipboard_;
};

}  // namespace platform
