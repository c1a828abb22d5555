#include "VaroMint_Pro/dock/icons/KeyboardFocusableIcon.h"

#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"

namespace varomint {

KeyboardFocusableIcon::KeyboardFocusableIcon(QString iconId, int index, bool isPreviewable,
                                             DockNavController* controller, double iconSize,
                                             const std::function<QWidget*(QWidget* parent)>& content, QWidget* parent)
    : QWidget(parent),
      iconId_(iconId),
      iconSize_(iconSize),
      effect_(std::move(iconId), index, isPreviewable, controller),
      content_(content(this)),
      look_(new DockTileLookEffect(this)) {
    // The scroll row finds the tile to centre by this name.
    setObjectName(iconId_);
    setGraphicsEffect(look_);
    connect(&effect_, &KeyboardFocusEffect::lookChanged, this, &KeyboardFocusableIcon::applyLook);
    applyLook();
}

QSize KeyboardFocusableIcon::sizeHint() const { return content_ ? content_->sizeHint() : QSize(); }

void KeyboardFocusableIcon::resizeEvent(QResizeEvent*) {
    if (content_) content_->setGeometry(rect());
}

void KeyboardFocusableIcon::applyLook() {
    const KeyboardFocusLook look = effect_.look();
    look_->setLook({.saturation = look.saturation, .opacity = look.opacity});
    if (look.zIndex > 0) raise();
}

}  // namespace varomint
