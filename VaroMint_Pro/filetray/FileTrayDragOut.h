#pragma once

#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/filetray/FileDragOutcome.h"

#include <QPointer>
#include <QUuid>

#include <functional>
#include <optional>

namespace platform {
class Queue;
}

namespace varomint {

class FileTrayState;

// The targeting of one tray page and the item dragged out of it. While the tray or another
// zone of the page is targeted the page counts as targeted; 0.1 s after both went quiet it no
// longer does, and a tray item still being dragged leaves the tray.
//
// An item that refers to the user's own file leaves the list then. An item whose file is the
// tray's own copy stays until its drag has ended, since the drop at the destination may read
// the copy only when it lands, and a list change deletes it: then the item stays, copy and all,
// when nothing took the drop (the copy may be the only one of the data), the item goes and the
// copy stays (for the launch clean-up) when something outside did, and the item stays when a
// tray took it over. [main]
class FileTrayDragOut {
public:
    static constexpr int kUntargetDelayMs = 100;

    FileTrayDragOut(FileTrayState& state, platform::Queue& mainQueue, std::function<void(bool)> setAnyZoneTargeted);
    ~FileTrayDragOut();
    FileTrayDragOut(const FileTrayDragOut&) = delete;
    FileTrayDragOut& operator=(const FileTrayDragOut&) = delete;

    // The tray or another zone of the page is targeted now (`targeted`), or neither is.
    void targetingChanged(bool targeted);
    bool hasPendingUntarget() const { return untarget_.isValid(); }

    // A tile began dragging `id` out of the tray.
    void dragStarted(const QUuid& id);
    // The platform's drag of `id` is over.
    void dragEnded(const QUuid& id, FileDragOutcome outcome);

private:
    void untargeted();
    void settle();

    QPointer<FileTrayState> state_;
    platform::Queue& main_;
    std::function<void(bool)> setAnyZoneTargeted_;
    bool targeted_ = false;
    platform::WorkItem untarget_;
    // The drag in progress, from its start until the item has been dealt with.
    struct Drag {
        QUuid id;
        bool leftPage = false;
        std::optional<FileDragOutcome> ended;
    };
    std::optional<Drag> drag_;
};

}  // namespace varomint
