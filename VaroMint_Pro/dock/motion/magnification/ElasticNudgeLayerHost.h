#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHostView.h"
#include "VaroMint_Pro/dock/motion/magnification/NudgeEdge.h"

namespace varomint {

class MagnificationCoordinator;

// A piece at one end of the icon row that moves outward, through its layer, by the magnified
// row's growth at that end. Sized by its content.
class ElasticNudgeLayerHost : public MagnificationLayerHostView {
    Q_OBJECT

public:
    ElasticNudgeLayerHost(MagnificationCoordinator* coordinator, DockPosition dockPosition, NudgeEdge edge,
                          QWidget* content, QWidget* parent = nullptr);
    ~ElasticNudgeLayerHost() override;

    // The content's own size, 0 where it has none.
    QSize sizeHint() const override;
};

}  // namespace varomint
