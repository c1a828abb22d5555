#include "VaroMint_Pro/dock/motion/magnification/ElasticNudgeLayerHost.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"

#include <utility>

namespace varomint {

ElasticNudgeLayerHost::ElasticNudgeLayerHost(MagnificationCoordinator* coordinator, DockPosition dockPosition,
                                             NudgeEdge edge, QWidget* content, QWidget* parent)
    : MagnificationLayerHostView(parent) {
    usesCachedIdealSize = true;
    forwardsIntrinsicSizeInvalidation = true;
    // A content whose views all say when their drawing changes keeps its picture.
    setContentReportsDrawingChanges(true);
    setContentReportsOnlyWhenEveryViewDoes(true);
    setRootView(content, true);
    if (coordinator) coordinator->registerNudgeHost(this, dockPosition, edge);
}

ElasticNudgeLayerHost::~ElasticNudgeLayerHost() {
    if (auto unregister = std::exchange(coordinatorUnregister, {})) unregister();
}

QSize ElasticNudgeLayerHost::sizeHint() const {
    const IdealSize ideal = idealSize();
    return {qRound(ideal.width.value_or(0)), qRound(ideal.height.value_or(0))};
}

}  // namespace varomint
