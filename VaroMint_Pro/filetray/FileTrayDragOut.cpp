#include "VaroMint_Pro/filetray/FileTrayDragOut.h"

#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"

#include <chrono>

namespace varomint {

FileTrayDragOut::FileTrayDragOut(FileTrayState& state, platform::Queue& mainQueue,
                                 std::function<void(bool)> setAnyZoneTargeted)
    : state_(&state), main_(mainQueue), setAnyZoneTargeted_(std::move(setAnyZoneTargeted)) {}

FileTrayDragOut::~FileTrayDragOut() { untarget_.cancel(); }

void FileTrayDragOut::targetingChanged(bool targeted) {
    if (targeted == targeted_) return;
    targeted_ = targeted;
    if (targeted) {
        untarget_.cancel();
        untarget_ = {};
        if (setAnyZoneTargeted_) setAnyZoneTargeted_(true);
        return;
    }
    untarget_ = main_.postAfter(std::chrono::milliseconds(kUntargetDelayMs), [this] { untargeted(); });
}

void FileTrayDragOut::untargeted() {
    untarget_ = {};
    if (targeted_) return;
    if (setAnyZoneTargeted_) setAnyZoneTargeted_(false);
    if (!state_ || !state_->draggingFromTrayId()) {
        // A drop on the page ended the drag; nothing is left to settle.
        if (drag_ && drag_->ended) drag_.reset();
        return;
    }
    const QUuid id = *state_->draggingFromTrayId();
    state_->setDraggingFromTrayId(std::nullopt);
    if (!drag_ || drag_->id != id) drag_ = Drag{.id = id};
    drag_->leftPage = true;
    settle();
}

void FileTrayDragOut::dragStarted(const QUuid& id) { drag_ = Drag{.id = id}; }

void FileTrayDragOut::dragEnded(const QUuid& id, FileDragOutcome outcome) {
    if (!drag_ || drag_->id != id) return;
    drag_->ended = outcome;
    settle();
}

void FileTrayDragOut::settle() {
    if (!drag_ || !state_) return;
    const Drag drag = *drag_;
    FileTrayStorage& storage = state_->storage();
    const std::optional<FileItem> item = storage.item(drag.id);
    if (!item) {
        if (drag.ended) drag_.reset();
        return;
    }
    const bool ownCopy = storage.isInsideTrayStorage(item->originalURL());
    if (!drag.leftPage) {
        // Dropped on the page itself, or it ended just after leaving it and the page has yet to
        // settle.
        if (drag.ended && !untarget_.isValid()) drag_.reset();
        return;
    }
    if (!ownCopy) {
        // Only the list entry goes; the user's file stays where it is.
        drag_.reset();
        state_->removeFile(drag.id);
        return;
    }
    if (!drag.ended) return;  // the destination may still read the copy
    drag_.reset();
    // Nothing took it (Escape, a refused drop): the copy may be the only one there is, so the
    // item stays with it.
    if (drag.ended->landedOnTray || drag.ended->action == Qt::IgnoreAction) return;
    // Something outside took the drop and may read the copy after the drag; the list entry goes
    // and the copy stays for the launch clean-up.
    QSet<QUuid> selected = state_->selectedFileIds();
    selected.remove(drag.id);
    state_->setSelectedFileIds(std::move(selected));
    QSet<QUuid> dragSelected = state_->dragSelectedIds();
    dragSelected.remove(drag.id);
    state_->setDragSelectedIds(std::move(dragSelected));
    storage.mutateAnimated([&storage, id = drag.id] { storage.removeFromList(id); });
}

}  // namespace varomint
