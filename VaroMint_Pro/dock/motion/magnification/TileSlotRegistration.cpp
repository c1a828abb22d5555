#include "VaroMint_Pro/dock/motion/magnification/TileSlotRegistration.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"

namespace varomint {

namespace {

constexpr double kSlotGap = 4;

}  // namespace

TileSlotRegistration::TileSlotRegistration(MagnificationCoordinator* coordinator, Tile tile,
                                           std::function<Callbacks()> callbacks)
    : coordinator_(coordinator), tile_(std::move(tile)), callbacks_(std::move(callbacks)) {}

TileSlotRegistration::~TileSlotRegistration() {
    if (coordinator_) coordinator_->unregisterSlot(tile_.id, ownerID_, generation_);
}

QSizeF TileSlotRegistration::fallbackSize(const Tile& tile) {
    const double along = tile.slotSpan * tile.iconSize + (tile.slotSpan - 1) * kSlotGap;
    return isVertical(tile.dockPosition) ? QSizeF(tile.iconSize, along) : QSizeF(along, tile.iconSize);
}

double TileSlotRegistration::slotHalfWidth(const Tile& tile, std::optional<QRectF> frame) {
    double extent = 0;
    if (tile.flexibleContent) {
        if (!frame) return 0;
        extent = isVertical(tile.dockPosition) ? frame->height() : frame->width();
    } else {
        const QSizeF size = fallbackSize(tile);
        extent = isVertical(tile.dockPosition) ? size.height() : size.width();
    }
    return (extent - tile.iconSize) * 0.5;
}

double TileSlotRegistration::slotCenter(const QRectF& frame, DockPosition position) {
    return isVertical(position) ? frame.center().y() : frame.center().x();
}

void TileSlotRegistration::appeared(const QRectF& frame) { registerWhenSized(frame); }

void TileSlotRegistration::registerWhenSized(const QRectF& frame) {
    // A slot of no extent is put off until the tile has one.
    if (frame.width() < 1 || frame.height() < 1) {
        needsRegistration_ = true;
        return;
    }
    registerSlot(frame, slotCenter(frame, tile_.dockPosition));
}

void TileSlotRegistration::registerSlot(std::optional<QRectF> frame, double center) {
    IconSlot slot;
    slot.id = tile_.id;
    slot.ownerID = ownerID_;
    slot.centerAxis = center;
    slot.halfWidth = slotHalfWidth(tile_, frame);
    slot.region = tile_.region;
    slot.magnifies = tile_.magnifies;
    slot.anchorTracksTransform = tile_.flexibleContent;
    if (callbacks_) {
        Callbacks c = callbacks_();
        slot.onUpdate = std::move(c.onUpdate);
        slot.onBounceUpdate = std::move(c.onBounceUpdate);
        slot.onEaseToRest = std::move(c.onEaseToRest);
    }
    intendedSlotId_ = tile_.id;
    generation_ = coordinator_ ? coordinator_->registerSlot(std::move(slot)) : 0;
}

void TileSlotRegistration::setId(const QString& id, const QRectF& frame) {
    if (id == tile_.id) return;
    const QString old = std::exchange(tile_.id, id);
    intendedSlotId_ = id;
    if (coordinator_) coordinator_->unregisterSlot(old, ownerID_, generation_);
    registerWhenSized(frame);
}

void TileSlotRegistration::setIconSize(double iconSize, const QRectF& frame) {
    if (iconSize == tile_.iconSize) return;
    tile_.iconSize = iconSize;
    refreshHalfWidth(frame);
}

void TileSlotRegistration::setSlotSpan(int slotSpan, const QRectF& frame) {
    if (slotSpan == tile_.slotSpan) return;
    tile_.slotSpan = slotSpan;
    refreshHalfWidth(frame);
}

void TileSlotRegistration::refreshHalfWidth(const QRectF& frame) {
    if (needsRegistration_) {
        registerWhenSized(frame);
        return;
    }
    if (coordinator_) coordinator_->updateSlotHalfWidth(tile_.id, ownerID_, slotHalfWidth(tile_, frame));
}

void TileSlotRegistration::setMagnifies(bool magnifies, const QRectF& frame) {
    if (magnifies == tile_.magnifies) return;
    tile_.magnifies = magnifies;
    if (coordinator_) coordinator_->unregisterSlot(tile_.id, ownerID_, generation_);
    registerWhenSized(frame);
}

void TileSlotRegistration::centerChanged(double c) {
    if (needsRegistration_ && c != 0) {
        needsRegistration_ = false;
        registerSlot(std::nullopt, c);
        return;
    }
    if (!coordinator_) return;
    if (coordinator_->isSlotRegistered(tile_.id, ownerID_)) {
        coordinator_->updateSlotCenter(tile_.id, ownerID_, c);
        return;
    }
    if (c == 0) return;
    if (!intendedSlotId_ || intendedSlotId_->isEmpty() || *intendedSlotId_ != tile_.id) return;
    if (coordinator_->hasSlotOwners(tile_.id)) return;       // another tile holds the id
    if (coordinator_->registry().isRetired(tile_.id)) return;  // the dock retired it
    // The coordinator dropped this tile's slot while the tile still means to hold it.
    registerSlot(std::nullopt, c);
}

void TileSlotRegistration::disappeared() {
    intendedSlotId_.reset();
    if (coordinator_) coordinator_->unregisterSlot(tile_.id, ownerID_, generation_);
    if (onDisappeared) onDisappeared();
}

}  // namespace varomint
