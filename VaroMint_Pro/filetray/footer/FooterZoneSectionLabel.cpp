#include "VaroMint_Pro/filetray/footer/FooterZoneSectionLabel.h"

#include "VaroMint_Pro/dock/icons/DockHoverStatusLabel.h"
#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"

namespace varomint {

FooterZoneSectionLabel::FooterZoneSectionLabel(QString title, DockHoverStatusState* hoverState, QWidget* parent)
    : QWidget(parent),
      title_(std::move(title)),
      hoverState_(hoverState),
      label_(new DockHoverStatusLabel({.title = title_}, this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (hoverState_) connect(hoverState_, &DockHoverStatusState::itemNameChanged, this, [this] { refresh(); });
    refresh();
}

void FooterZoneSectionLabel::refresh() {
    const std::optional<QString> name = hoverState_ ? hoverState_->itemName() : std::nullopt;
    label_->setContent({.title = title_,
                        .value = name,
                        .placeholder = std::nullopt,
                        .isActive = name.has_value(),
                        .reservesValueSpace = false,
                        .valueColors = {}});
    updateGeometry();
}

QSize FooterZoneSectionLabel::sizeHint() const { return label_->sizeHint(); }

void FooterZoneSectionLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    label_->setGeometry(rect());
}

}  // namespace varomint
