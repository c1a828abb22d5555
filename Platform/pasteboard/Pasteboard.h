#pragma once

#include <QLatin1StringView>
#include <QObject>
#include <Qt>

#include <atomic>
#include <memory>

class QDrag;

namespace platform {

inline constexpr QLatin1StringView kNSPasteboardNameGeneral{"Apple CFPasteboard general"};
inline constexpr QLatin1StringView kNSPasteboardNameDrag{"Apple CFPasteboard drag"};

// The change counts of the general and the drag pasteboard. The general one follows Qt's
// clipboard when one exists; the drag one changes each time a drag starts that this process
// sees: our own drags (run through runDrag), the simulator's, and on a desktop that tells of
// them the drags of other applications. Thread-safe reads.
class Pasteboard {
public:
    Pasteboard();
    virtual ~Pasteboard();
    Pasteboard(const Pasteboard&) = delete;
    Pasteboard& operator=(const Pasteboard&) = delete;

    qint64 generalChangeCount() const { return general_.load(std::memory_order_acquire); }
    qint64 dragChangeCount() const { return drag_->load(std::memory_order_acquire); }

    // A drag began with new content on the drag pasteboard.
    void noteDragStarted() { drag_->fetch_add(1, std::memory_order_acq_rel); }
    void noteGeneralChanged() { general_.fetch_add(1, std::memory_order_acq_rel); }

    // Runs one of our own drags to its end: its content goes on the drag pasteboard first, so
    // the count moves before the drag does. [main]
    Qt::DropAction runDrag(QDrag& drag, Qt::DropActions actions);

protected:
    using Counter = std::shared_ptr<std::atomic<qint64>>;
    // The drag count, for a source of drag starts that may outlive this object on its thread.
    const Counter& dragCounter() const { return drag_; }

private:
    std::atomic<qint64> general_{0};
    const Counter drag_ = std::make_shared<std::atomic<qint64>>(0);
    QMetaObject::Connection clipboard_;
};

}  // namespace platform
