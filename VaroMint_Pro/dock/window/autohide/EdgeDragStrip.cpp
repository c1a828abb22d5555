#include "VaroMint_Pro/dock/window/autohide/EdgeDragStrip.h"

#include "VaroMint_Pro/dock/interaction/DockDropPayload.h"
#include "VaroMint_Pro/dock/interaction/DragOnlyDropReceiver.h"

namespace varomint {

EdgeDragStrip::EdgeDragStrip(std::function<void(bool)> hoverChanged, QWidget* parent)
    : QWidget(parent), hoverChanged_(std::move(hoverChanged)) {
    receiver_ = new DragOnlyDropReceiver(this, dockAcceptedDropTypes());
    // The drag is followed though refused: the strip only tells that it hovers there.
    receiver_->setCallbacks({.onEntered =
                                 [this](QPointF, const QMimeData*) {
                                     setTargeted(true);
                                     return Qt::IgnoreAction;
                                 },
                             .onUpdated = [](QPointF, const QMimeData*) { return Qt::IgnoreAction; },
                             .onExited = [this](QPointF) { setTargeted(false); },
                             .onPerform = {},
                             .followRefusedEntry = true});
    hide();
}

EdgeDragStrip::~EdgeDragStrip() {
    // The receiver tells of a drag's exit as it goes: to a strip still whole, and to no one.
    hoverChanged_ = nullptr;
    delete receiver_;
}

void EdgeDragStrip::place(const std::optional<QRectF>& frame) {
    if (!frame || frame->isEmpty()) {
        hide();
        return;
    }
    setGeometry(frame->toAlignedRect());
    show();
    raise();
}

void EdgeDragStrip::setTargeted(bool targeted) {
    if (targeted == targeted_) return;
    targeted_ = targeted;
    if (hoverChanged_) hoverChanged_(targeted);
}

}  // namespace varomint
