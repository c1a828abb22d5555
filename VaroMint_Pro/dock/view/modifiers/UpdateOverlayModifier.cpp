#include "VaroMint_Pro/dock/view/modifiers/UpdateOverlayModifier.h"

#include "VaroMint_Pro/dock/view/modifiers/DockProgressFillView.h"
#include "VaroMint_Pro/dock/view/DockUpdateStatus.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace varomint {

UpdateOverlayModifier::UpdateOverlayModifier(DockUpdateStatus& status, QWidget& content, QWidget& host,
                                             platform::Platform& platform, QObject* parent)
    : QObject(parent), status_(&status), content_(&content), host_(host),
      opacity_(1, [this](double value) { applyOpacity(value); }, platform) {
    connect(&status, &DockUpdateStatus::statusChanged, this, &UpdateOverlayModifier::refresh);
    refresh();
}

UpdateOverlayModifier::~UpdateOverlayModifier() {
    delete fill_.data();
    if (content_ && effect_) content_->setGraphicsEffect(nullptr);
}

void UpdateOverlayModifier::setFields(double iconSize, DockPosition dockPosition) {
    const bool newEdge = dockPosition != dockPosition_;
    iconSize_ = iconSize;
    dockPosition_ = dockPosition;
    if (newEdge && fill_) {
        delete fill_.data();
        refresh();
    }
}

void UpdateOverlayModifier::setContentFrame(const QRect& frame) {
    contentFrame_ = frame;
    if (fill_) fill_->setGeometry(frame);
}

bool UpdateOverlayModifier::isUpdateAvailable() const { return status_ && status_->isUpdateAvailable(); }

void UpdateOverlayModifier::refresh() {
    // Without a status the dock shows no update.
    look_ = status_ ? UpdateOverlayLook::of(status_->updatePhase(), status_->updateProgress()) : UpdateOverlayLook{};
    // Tiles under a closed dock see no clicks, hovers or drops.
    if (content_) content_->setAttribute(Qt::WA_TransparentForMouseEvents, !look_.takesHits);
    if (look_.opacity != opacity_.value() || opacity_.isAnimating())
        opacity_.spring(look_.opacity, SpringCurve(kSpringResponseSeconds, kSpringDampingFraction));
    // The fill follows the status outside the dimming's animation.
    if (!look_.progressFill) {
        delete fill_.data();
        return;
    }
    if (!fill_) {
        fill_ = status_->makeProgressFill(dockPosition_, iconSize_, &host_);
        fill_->setAttribute(Qt::WA_TransparentForMouseEvents);
        fill_->setGeometry(contentFrame_);
        fill_->show();
    }
    fill_->raise();
    fill_->setProgress(*look_.progressFill);
}

void UpdateOverlayModifier::applyOpacity(double opacity) {
    if (!content_) return;
    // Only a dimmed dock is drawn through the effect.
    if (opacity >= 1) {
        if (effect_) content_->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect_) {
        effect_ = new QGraphicsOpacityEffect;
        content_->setGraphicsEffect(effect_);
    }
    effect_->setOpacity(opacity);
}

}  // namespace varomint
