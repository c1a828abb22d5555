#include "VaroMint_Pro/dock/icons/TooltipOverlayModel.h"

#include "VaroMint_Pro/dock/icons/TooltipPillPlacement.h"
#include "VaroMint_Pro/panels/PanelGeometry.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QPointer>

namespace varomint {

TooltipOverlayModel::TooltipOverlayModel(QObject* parent) : QObject(parent) {}

TooltipOverlayModel::~TooltipOverlayModel() {
    cancelCleanup();
}

void TooltipOverlayModel::setInputs(const TooltipOverlayInputs& inputs) {
    if (!hasInputs_) {
        hasInputs_ = true;
        inputs_ = inputs;
        return;
    }
    const auto oldPresentation = presentation();
    const auto oldTooltip = inputs_.tooltip;
    const bool oldGrace = inputs_.dismissesWithoutGrace;
    inputs_ = inputs;
    const auto newPresentation = presentation();
    // In this order a suppression that arrives with the tooltip's end still fades at once.
    if (newPresentation != oldPresentation) handlePresentationChange(oldPresentation, newPresentation);
    if (inputs_.tooltip != oldTooltip) handleTooltipChange(inputs_.tooltip);
    if (inputs_.dismissesWithoutGrace != oldGrace) handleGraceFlagChange(inputs_.dismissesWithoutGrace);
    emit changed(Transition::followSpring);  // the anchor or the dock's look may have moved the pill
}

void TooltipOverlayModel::appeared() {
    if (inputs_.tooltip) presentFresh(*inputs_.tooltip);
}

void TooltipOverlayModel::pillAppeared() {
    if (!inputs_.tooltip || visible_) return;
    visible_ = true;
    emit changed(Transition::showSpring);
}

void TooltipOverlayModel::reportPillSize(QSizeF size) {
    if (size == pillSize_) return;
    pillSize_ = size;
    handlePillSizeChange(size);
    emit changed(Transition::immediate);
}

void TooltipOverlayModel::setContainerOrigin(QPointF origin) {
    if (origin == containerOrigin_) return;
    containerOrigin_ = origin;
    emit changed(Transition::immediate);
}

std::optional<TooltipPresentation> TooltipOverlayModel::presentation() const {
    if (!inputs_.tooltip) return std::nullopt;
    return TooltipPresentation::of(*inputs_.tooltip);
}

QPointF TooltipOverlayModel::pillOffset() const {
    if (!inputs_.tooltip || !active_) return frozenOffset_;
    const QRectF area = inputs_.screen ? panelGeometry::panelScreenFrame(*inputs_.screen, inputs_.dockStyle) : QRectF();
    const TooltipPillPlacement placement{
        .dockPosition = inputs_.dockPosition,
        .area = area.size(),
        .containerOrigin = containerOrigin_,
        .textSize = inputs_.textSize,
        .dockEdgePadding = inputs_.dockEdgePadding,
        .magnificationState = inputs_.magnificationState,
        .magnificationCoordinator = inputs_.magnificationCoordinator,
    };
    // The anchor is in the dock window's content; the pill in the overlay's frame.
    frozenOffset_ = placement.pillOffset(*active_, active_->anchor.translated(-containerOrigin_), pillSize_);
    return frozenOffset_;
}

double TooltipOverlayModel::maxContentWidth() const {
    const double visibleWidth = inputs_.screen ? inputs_.screen->visibleFrame.width() : 0;
    return TooltipPillPlacement::maxContentWidth(visibleWidth, inputs_.textSize);
}

void TooltipOverlayModel::handlePresentationChange(const std::optional<TooltipPresentation>& old,
                                                   const std::optional<TooltipPresentation>& now) {
    cancelCleanup();
    if (!now || !inputs_.tooltip) {
        beginGracePeriod();
        return;
    }
    const TooltipData& t = *inputs_.tooltip;
    const bool sameKey = active_ && active_->placementKey() == t.placementKey();
    const bool mediaChanged = (active_ && active_->mediaInfo.has_value()) != t.mediaInfo.has_value();
    if (visible_ && active_) {
        if (mediaChanged || (!old && !sameKey)) {
            resettle(t);
            return;
        }
        // The pill stays; under a new key its content is rebuilt, and it glides to the new tile.
        active_ = t;
        emit changed(Transition::followSpring);
        return;
    }
    if (active_ && sameKey) {
        // A fading pill comes back where it is.
        active_ = t;
        visible_ = true;
        emit changed(Transition::showSpring);
        return;
    }
    presentFresh(t);
}

void TooltipOverlayModel::handleTooltipChange(const std::optional<TooltipData>& now) {
    if (now && active_ && TooltipPresentation::of(*now) == TooltipPresentation::of(*active_)) active_ = now;
}

void TooltipOverlayModel::handlePillSizeChange(QSizeF now) {
    if (now.isNull() || offsetSettled_) return;
    // The first measured placement jumps into place; later moves glide.
    const QPointer<TooltipOverlayModel> self(this);
    platform::Platform::current().executor().main().post([self] {
        if (self && !self->pillSize_.isNull()) self->offsetSettled_ = true;
    });
}

void TooltipOverlayModel::handleGraceFlagChange(bool now) {
    if (!now || inputs_.tooltip) return;
    cancelCleanup();
    fadeOutInPlace();
}

void TooltipOverlayModel::presentFresh(const TooltipData& tooltip) {
    pillSize_ = QSizeF(0, 0);
    offsetSettled_ = false;
    ++placementSession_;
    fadesInPlace_ = false;
    visible_ = false;
    active_ = tooltip;
    emit changed(Transition::immediate);
}

void TooltipOverlayModel::resettle(const TooltipData& tooltip) {
    offsetSettled_ = false;
    pillSize_ = QSizeF(0, 0);
    ++placementSession_;
    active_ = tooltip;
    emit changed(Transition::crossFade);
}

void TooltipOverlayModel::beginGracePeriod() { cleanupWork_ = after(kGracePeriod, &TooltipOverlayModel::fadeOutInPlace); }

void TooltipOverlayModel::fadeOutInPlace() {
    fadesInPlace_ = true;
    visible_ = false;
    cleanupWork_ = after(kClearDelay, &TooltipOverlayModel::clearIfHidden);
    emit changed(Transition::hideSpring);
}

void TooltipOverlayModel::clearIfHidden() {
    cleanupWork_ = {};
    if (visible_) return;
    active_.reset();
    emit changed(Transition::clearFade);
}

void TooltipOverlayModel::cancelCleanup() {
    cleanupWork_.cancel();
    cleanupWork_ = {};
}

platform::WorkItem TooltipOverlayModel::after(std::chrono::milliseconds delay, void (TooltipOverlayModel::*step)()) {
    const QPointer<TooltipOverlayModel> self(this);
    return platform::Platform::current().executor().main().postAfter(delay, [self, step] {
        if (self) (self.data()->*step)();
    });
}

}  // namespace varomint
