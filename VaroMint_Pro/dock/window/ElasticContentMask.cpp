#include "VaroMint_Pro/dock/window/ElasticContentMask.h"

#include "VaroMint_Pro/dock/motion/scroll/FeatheredEdgeMask.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/ui/ColorMixing.h"

#include <QPainter>

namespace varomint {

ElasticContentMask::ElasticContentMask(MagnificationCoordinator* coordinator, ElasticContentMaskGeometry::Input input,
                                       QObject* parent)
    : QObject(parent), coordinator_(coordinator), input_(input), ease_(1, [this](double) { emit changed(); }) {
    if (!coordinator_) return;
    const DockMagnificationState& state = coordinator_->state();
    easeSession_ = state.elasticEaseSession();
    input_.leadingExpansion = state.leadingExpansion();
    input_.trailingExpansion = state.trailingExpansion();
    connect(&coordinator_->state(), &DockMagnificationState::changed, this, &ElasticContentMask::follow);
}

void ElasticContentMask::setInput(ElasticContentMaskGeometry::Input input) {
    input.leadingExpansion = input_.leadingExpansion;
    input.trailingExpansion = input_.trailingExpansion;
    input_ = input;
    emit changed();
}

void ElasticContentMask::follow() {
    const DockMagnificationState& state = coordinator_->state();
    const double leading = state.leadingExpansion(), trailing = state.trailingExpansion();
    const bool newSession = state.elasticEaseSession() != easeSession_;
    easeSession_ = state.elasticEaseSession();
    if (newSession) {
        // From where the mask stands now.
        const ElasticContentMaskGeometry::Input shown = [&] {
            ElasticContentMaskGeometry::Input in = input_;
            in.leadingExpansion = mix(fromLeading_, input_.leadingExpansion, ease_.value());
            in.trailingExpansion = mix(fromTrailing_, input_.trailingExpansion, ease_.value());
            return in;
        }();
        fromLeading_ = shown.leadingExpansion;
        fromTrailing_ = shown.trailingExpansion;
        input_.leadingExpansion = leading;
        input_.trailingExpansion = trailing;
        ease_.set(0);
        ease_.spring(1, kEaseSpring);
        emit changed();
        return;
    }
    if (leading == input_.leadingExpansion && trailing == input_.trailingExpansion) return;
    input_.leadingExpansion = leading;
    input_.trailingExpansion = trailing;
    ease_.set(1);
    emit changed();
}

ElasticContentMaskGeometry ElasticContentMask::geometry(QSizeF contentSize) const {
    ElasticContentMaskGeometry::Input in = input_;
    in.leadingExpansion = mix(fromLeading_, input_.leadingExpansion, ease_.value());
    in.trailingExpansion = mix(fromTrailing_, input_.trailingExpansion, ease_.value());
    return ElasticContentMaskGeometry::of(in, contentSize);
}

void ElasticContentMask::paint(QPainter& painter, QSizeF contentSize) const {
    const ElasticContentMaskGeometry g = geometry(contentSize);
    if (g.isFullRect) {
        painter.fillRect(QRectF(QPointF(0, 0), contentSize), Qt::white);
        return;
    }
    painter.save();
    // Moved by the offset, then stretched along the axis from the frame's top-leading corner:
    // the fade distances stretch with the rest.
    painter.translate(g.offset);
    painter.scale(g.horizontal ? g.axisScale : 1, g.horizontal ? 1 : g.axisScale);
    FeatheredEdgeMask mask;
    mask.position = input_.position;
    mask.fadeDistance = g.fadeDistance;
    mask.leadingFadeDistance = g.leadingFadeDistance;
    mask.trailingFadeDistance = g.trailingFadeDistance;
    mask.paint(painter, QRectF(QPointF(0, 0), g.frame));
    painter.restore();
}

}  // namespace varomint
