#include "Quellarix/overlay/SkyOverlayModifier.h"

#include "Quellarix/overlay/OverlayManager.h"

#include <QEvent>

namespace quellarix {

SkyOverlayModifier::SkyOverlayModifier(QWidget* host, bool isEnabled, OverlayAnchor anchor, OverlayVisibility visibility,
                                       std::optional<platform::Screen> screen, std::unique_ptr<QWidget> overlayContent,
                                       OverlayManager& manager)
    : QObject(host),
      host_(host),
      isEnabled_(isEnabled),
      anchor_(anchor),
      visibility_(visibility),
      screen_(std::move(screen)),
      content_(std::move(overlayContent)),
      manager_(manager) {
    host->installEventFilter(this);
    if (isEnabled_ && host->isVisible()) enable();
}

SkyOverlayModifier::~SkyOverlayModifier() {
    // The overlay view goes with this modifier: take it off screen first.
    if (manager().pinnedView() == content_.get() && content_) manager().disable();
}

void SkyOverlayModifier::enable() { manager().enable(content_.get(), anchor_, visibility_, screen_); }

void SkyOverlayModifier::setEnabled(bool enabled) {
    if (enabled == isEnabled_) return;
    isEnabled_ = enabled;
    if (enabled) enable();
    else manager().disable();
}

bool SkyOverlayModifier::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host_) {
        if (event->type() == QEvent::Show && isEnabled_) enable();
        if (event->type() == QEvent::Hide) manager().disable();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quellarix
