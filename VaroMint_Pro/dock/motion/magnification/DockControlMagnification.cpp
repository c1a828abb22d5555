#include "VaroMint_Pro/dock/motion/magnification/DockControlMagnification.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticNudgeLayerHost.h"

namespace varomint {

QWidget* DockControlMagnification::wrap(QWidget* content, Mode mode, const MagnificationContainer::Config& config,
                                        QWidget* parent) {
    switch (mode) {
    case Mode::magnifies: return MagnificationContainer::dockMagnification(content, config, parent);
    case Mode::nudged:
        if (config.coordinator)
            return new ElasticNudgeLayerHost(config.coordinator, config.dockPosition, NudgeEdge::leading, content,
                                             parent);
        break;
    case Mode::still: break;
    }
    if (parent) content->setParent(parent);
    return content;
}

DockControlMagnification::Mode DockControlMagnification::modeOf(const QWidget* shown) {
    if (qobject_cast<const MagnificationContainer*>(shown)) return Mode::magnifies;
    if (qobject_cast<const ElasticNudgeLayerHost*>(shown)) return Mode::nudged;
    return Mode::still;
}

}  // namespace varomint
