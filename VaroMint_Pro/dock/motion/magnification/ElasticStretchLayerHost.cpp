#include "VaroMint_Pro/dock/motion/magnification/ElasticStretchLayerHost.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/LayerHostTransforms.h"

namespace varomint {

ElasticStretchLayerHost::ElasticStretchLayerHost(MagnificationCoordinator* coordinator, DockPosition dockPosition,
                                                 bool fillsBothAxes, std::optional<double> fixedCrossExtent,
                                                 QWidget* content, QWidget* parent)
    : MagnificationLayerHostView(parent), position_(dockPosition), fillsBothAxes_(fillsBothAxes),
      fixedCrossExtent_(fixedCrossExtent) {
    usesCachedIdealSize = true;
    forwardsIntrinsicSizeInvalidation = !fillsBothAxes_ && !fixedCrossExtent_;
    setRootView(content, !fixedCrossExtent_);
    if (fixedCrossExtent_) {
        if (isHorizontal(position_)) setFixedHeight(qRound(*fixedCrossExtent_));
        else setFixedWidth(qRound(*fixedCrossExtent_));
    }
    if (coordinator) coordinator->registerStretchHost(this, position_);
}

ElasticStretchLayerHost::~ElasticStretchLayerHost() {
    if (auto unregister = std::exchange(coordinatorUnregister, {})) unregister();
}

QTransform ElasticStretchLayerHost::stretchTransform(DockPosition position, double leading, double trailing,
                                                     const QSizeF& size, bool flipped) {
    return LayerHostTransforms::stretch(position, leading, trailing, size, {0, 0}, flipped).value_or(QTransform());
}

QSize ElasticStretchLayerHost::sizeHint() const {
    if (fillsBothAxes_) return {10, 10};
    const IdealSize ideal = idealSize();
    const int w = qRound(ideal.width.value_or(0));
    const int h = qRound(ideal.height.value_or(0));
    if (!fixedCrossExtent_) return {w, h};
    const int x = qRound(*fixedCrossExtent_);
    return isHorizontal(position_) ? QSize(w, x) : QSize(x, h);
}

}  // namespace varomint
