#include "VaroMint_Pro/dock/view/sections/TileAttentionFeed.h"

#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/icons/DockIconInteraction.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHost.h"

#include <QEvent>

namespace varomint {

TileAttentionFeed::TileAttentionFeed(MagnificationContainer& container, DockIcon& icon, platform::Platform& platform)
    : QObject(&container), container_(&container), icon_(&icon), effects_(platform) {
    effects_.onChanged = [this] {
        if (MagnificationLayerHost* host = container_ ? container_->layerHost() : nullptr) {
            host->layer().setAdditiveTransform(effects_.additiveTransform());
            host->setReflectionHop(effects_.sample().reflectionBounce);
        }
    };
    connect(&icon, &DockIcon::attentionChanged, this, &TileAttentionFeed::refresh);
    if (MagnificationLayerHost* host = container.layerHost()) host->installEventFilter(this);
    refresh();
}

void TileAttentionFeed::refresh() {
    if (!icon_ || !container_) return;
    if (MagnificationLayerHost* host = container_->layerHost()) {
        effects_.bounds = host->size();
        effects_.anchorPoint = host->layer().anchorPoint;
        effects_.hasReflection = host->reflectionGeometry().has_value();
    }
    effects_.feed(icon_->launchBounceAmplitude(), icon_->interaction().wiggleSession(),
                  icon_->inputs().appearance.dockPosition);
}

// The wiggle turns about a corner of the layer as it is now.
bool TileAttentionFeed::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && container_ && watched == container_->layerHost()) {
        effects_.bounds = container_->layerHost()->size();
        effects_.onChanged();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace varomint
