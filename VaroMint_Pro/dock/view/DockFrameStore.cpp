#include "VaroMint_Pro/dock/view/DockFrameStore.h"

namespace varomint {

DockFrameStore::DockFrameStore(QObject* parent) : QObject(parent) {}

void DockFrameStore::setFrame(const QRectF& rect) {
    if (frame_ == rect) return;
    frame_ = rect;
    emit frameChanged(frame_);
}

void DockFrameStore::update(const QRectF& rect) {
    latest_ = rect;
    setFrame(rect);
}

}  // namespace varomint
