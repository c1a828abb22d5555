#include "VaroMint_Pro/previews/cards/WindowDragSnapshotSource.h"

#include "VaroMint_Pro/previews/cards/WindowDragSnapshotAnchorView.h"

namespace varomint {

WindowDragSnapshotSource::WindowDragSnapshotSource(QString id, OnViewChanged onViewChanged, QWidget* card)
    : id_(std::move(id)), onViewChanged_(std::move(onViewChanged)), anchor_(new WindowDragSnapshotAnchorView(card)) {
    anchor_->lower();
    fitToCard();
    connectAnchor();
}

WindowDragSnapshotSource::~WindowDragSnapshotSource() {
    if (!anchor_) return;
    if (const auto callback = anchor_->onViewChanged()) callback(nullptr);
    anchor_->setOnViewChanged({});
}

void WindowDragSnapshotSource::update(QString id, OnViewChanged onViewChanged) {
    id_ = std::move(id);
    onViewChanged_ = std::move(onViewChanged);
    if (!anchor_) return;
    connectAnchor();
    if (onViewChanged_) onViewChanged_(id_, anchor_);
}

void WindowDragSnapshotSource::fitToCard() {
    if (anchor_ && anchor_->parentWidget()) anchor_->setGeometry(anchor_->parentWidget()->rect());
}

void WindowDragSnapshotSource::connectAnchor() {
    anchor_->setOnViewChanged([id = id_, callback = onViewChanged_](QWidget* view) {
        if (callback) callback(id, view);
    });
}

}  // namespace varomint
