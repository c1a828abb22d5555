#include "VaroMint_Pro/dock/window/PlaceholderDockView.h"

#include "VaroMint_Pro/dock/view/DockContentCounts.h"

#include <QPainter>
#include <QPainterPath>

namespace varomint {

namespace {

constexpr double kSpacing = 8;
constexpr double kRowPadding = 6;

}  // namespace

PlaceholderDockView::PlaceholderDockView(int tileCount, QWidget* parent) : DockView(parent), tileCount_(tileCount) {}

void PlaceholderDockView::setInputs(const DockViewInputs& inputs) {
    inputs_ = inputs;
    const DockContentCounts counts{.iconCount = tileCount_, .iconSpacing = kSpacing,
                                   .fixedExtraLength = kRowPadding * 2 + 10};
    const double size = inputs.settings.forceIdealIconSize
                            ? inputs.settings.appearance.iconSize
                            : counts.fittedIconSize(inputs.availableRowLength, inputs.settings.appearance.iconSize);
    if (size != iconSize_) {
        iconSize_ = size;
        updateGeometry();
    }
    if (inputs_.onEffectiveIconSizeChange) inputs_.onEffectiveIconSizeChange(iconSize_);
    update();
}

QSize PlaceholderDockView::sizeHint() const {
    const double length = tileCount_ * iconSize_ + (tileCount_ - 1) * kSpacing + 2 * (kRowPadding + 5);
    const double depth = iconSize_ + 10;
    const bool horizontal = isHorizontal(inputs_.settings.dockPositionForDisplay(inputs_.displayKey));
    return horizontal ? QSize(qRound(length), qRound(depth)) : QSize(qRound(depth), qRound(length));
}

void PlaceholderDockView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool horizontal = width() >= height();
    const double along = (horizontal ? width() : height());
    const double rowLength = tileCount_ * iconSize_ + (tileCount_ - 1) * kSpacing;
    double at = (along - rowLength) / 2;
    const double across = ((horizontal ? height() : width()) - iconSize_) / 2;
    for (int i = 0; i < tileCount_; ++i) {
        const QRectF tile = horizontal ? QRectF(at, across, iconSize_, iconSize_) : QRectF(across, at, iconSize_, iconSize_);
        QPainterPath path;
        path.addRoundedRect(tile, iconSize_ * 0.22, iconSize_ * 0.22);
        painter.fillPath(path, QColor::fromHsvF(static_cast<float>(i) / static_cast<float>(tileCount_), 0.45f, 0.9f));
        at += iconSize_ + kSpacing;
    }
}

void PlaceholderDockView::moveEvent(QMoveEvent* event) {
    DockView::moveEvent(event);
    reportRow();
}

void PlaceholderDockView::resizeEvent(QResizeEvent* event) {
    DockView::resizeEvent(event);
    reportRow();
}

void PlaceholderDockView::reportRow() {
    if (!inputs_.onIconsFrameChange || !window()) return;
    inputs_.onIconsFrameChange(QRectF(QPointF(mapTo(window(), QPoint(0, 0))), QSizeF(size())));
}

}  // namespace varomint
