#include "VaroMint_Pro/dock/window/FileTrayDragEndObserver.h"

#include "VaroMint_Pro/filetray/FileTrayState.h"

#include <utility>

namespace varomint {

FileTrayDragEndObserver::FileTrayDragEndObserver(FileTrayState& state, std::function<void()> onDragEnd,
                                                 QObject* parent)
    : QObject(parent), state_(state), onDragEnd_(std::move(onDragEnd)), dragging_(state.draggingFromTrayId().has_value()) {
    connect(&state, &FileTrayState::draggingFromTrayIdChanged, this, &FileTrayDragEndObserver::handleChange);
}

void FileTrayDragEndObserver::handleChange() {
    const bool dragging = state_.draggingFromTrayId().has_value();
    const bool ended = dragging_ && !dragging;
    dragging_ = dragging;
    if (ended && onDragEnd_) onDragEnd_();
}

}  // namespace varomint
