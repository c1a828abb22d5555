#include "VaroMint_Pro/filetray/footer/FooterZoneSection.h"

#include "VaroMint_Pro/filetray/footer/FooterZoneSectionLabel.h"
#include "VaroMint_Pro/filetray/footer/VerticalMarqueeLabel.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace varomint {

FooterZoneSection::FooterZoneSection(QString title, DockPosition dockPosition, double iconSize,
                                     DockHoverStatusState* hoverState, QWidget* content, QWidget* parent)
    : QWidget(parent), title_(std::move(title)), dockPosition_(dockPosition), iconSize_(iconSize), content_(content) {
    if (isVertical(dockPosition_))
        verticalLabel_ = new VerticalMarqueeLabel(title_, hoverState, iconSize_ + kVerticalLabelExtraWidth,
                                                  kVerticalLabelLeadingInset, kVerticalLabelDotSpacing, this);
    else
        horizontalLabel_ = new FooterZoneSectionLabel(title_, hoverState, this);
    if (content_) {
        content_->setParent(this);
        content_->show();
    }
    // The label lies over nothing it could take from: above the content in the stacking order.
    label()->raise();
}

QWidget* FooterZoneSection::label() const {
    return verticalLabel_ ? static_cast<QWidget*>(verticalLabel_) : static_cast<QWidget*>(horizontalLabel_);
}

FooterZoneSection::Layout FooterZoneSection::layout(DockPosition position, double iconSize, QSizeF size,
                                                    std::optional<double> contentCross) {
    const double w = size.width();
    const double h = size.height();
    const double band = kLabelHeight + kSpacing;
    if (isVertical(position)) {
        // The label, a little wider than a tile, centred above the content, which takes the rest
        // of the height and its own width (or all of it).
        const double labelWidth = iconSize + kVerticalLabelExtraWidth;
        const double contentWidth = std::min(w, contentCross.value_or(w));
        return {.label = QRectF((w - labelWidth) / 2, 0, labelWidth, kLabelHeight),
                .content = QRectF((w - contentWidth) / 2, band, contentWidth, std::max(0.0, h - band))};
    }
    // Content of its own height (or all there is) and the label, as one stack centred in the height.
    const double contentHeight = std::min(std::max(0.0, h - band), contentCross.value_or(h - band));
    const double top = std::max(0.0, (h - contentHeight - band) / 2);
    const double labelWidth = std::max(0.0, w - kHorizontalLabelInset);
    if (position == DockPosition::top)
        return {.label = QRectF(kHorizontalLabelInset, top, labelWidth, kLabelHeight),
                .content = QRectF(0, top + band, w, contentHeight)};
    return {.label = QRectF(kHorizontalLabelInset, top + contentHeight + kSpacing, labelWidth, kLabelHeight),
            .content = QRectF(0, top, w, contentHeight)};
}

QSize FooterZoneSection::sizeHint() const {
    const QSize content = content_ ? content_->sizeHint() : QSize();
    const QSize labelHint = label()->sizeHint();
    const int width = isVertical(dockPosition_)
                          ? std::max(content.width(), int(std::ceil(iconSize_ + kVerticalLabelExtraWidth)))
                          : std::max(content.width(), labelHint.width() + int(kHorizontalLabelInset));
    return {width, content.height() + int(kLabelHeight + kSpacing)};
}

QSize FooterZoneSection::minimumSizeHint() const {
    const QSize content = content_ ? content_->minimumSizeHint() : QSize();
    const int width = isVertical(dockPosition_)
                          ? std::max(content.width(), int(std::ceil(iconSize_ + kVerticalLabelExtraWidth)))
                          : std::max(content.width(), 0);
    return {width, std::max(0, content.height()) + int(kLabelHeight + kSpacing)};
}

bool FooterZoneSection::event(QEvent* event) {
    // The content or the label wants another size.
    if (event->type() == QEvent::LayoutRequest) {
        place();
        updateGeometry();
    }
    return QWidget::event(event);
}

void FooterZoneSection::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void FooterZoneSection::place() {
    std::optional<double> cross;
    if (content_) {
        const QSizePolicy policy = content_->sizePolicy();
        const bool fills = isVertical(dockPosition_) ? policy.horizontalPolicy() == QSizePolicy::Expanding
                                                     : policy.verticalPolicy() == QSizePolicy::Expanding;
        if (!fills) cross = isVertical(dockPosition_) ? content_->sizeHint().width() : content_->sizeHint().height();
    }
    const Layout l = layout(dockPosition_, iconSize_, QSizeF(size()), cross);
    // Rounded, not widened: half-point offsets would otherwise grow the content by a pixel.
    label()->setGeometry(l.label.toRect());
    if (content_) content_->setGeometry(l.content.toRect());
}

}  // namespace varomint
