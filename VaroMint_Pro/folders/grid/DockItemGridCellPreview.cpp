#include "VaroMint_Pro/folders/grid/DockItemGridCellPreview.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace varomint {

DockItemGridCellPreview::DockItemGridCellPreview(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      opacity_(0, [this](double) { update(); }) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int side = int(kSide) + 16;
    setFixedSize(side, side);
}

void DockItemGridCellPreview::setThumbnail(const std::optional<QImage>& thumbnail) {
    const bool arrives = thumbnail && !thumbnail_;
    if (thumbnail) thumbnail_ = thumbnail;
    if (arrives) {
        opacity_.animate(1, std::chrono::milliseconds(150), TimingCurve::easeIn());
    } else if (!thumbnail) {
        thumbnail_.reset();
        opacity_.set(0);
    }
    update();
}

QPoint DockItemGridCellPreview::originBeside(const QRect& anchor, QSize size, const QRect& available) {
    const int gap = int(kArrowGap);
    int x = anchor.right() + 1 + gap;
    // A popover flips to the other side rather than leave the screen.
    if (available.isValid() && x + size.width() > available.right() + 1 && anchor.left() - gap - size.width() >= available.left())
        x = anchor.left() - gap - size.width();
    int y = anchor.y() + (anchor.height() - size.height()) / 2;
    if (available.isValid()) y = std::clamp(y, available.top(), std::max(available.top(), available.bottom() + 1 - size.height()));
    return {x, y};
}

void DockItemGridCellPreview::placeBeside(const QRect& anchor, const QRect& available) {
    move(originBeside(anchor, size(), available));
}

QRectF DockItemGridCellPreview::fittedRect(QSizeF image, double side) {
    if (image.isEmpty()) return {};
    const double scale = std::min(side / image.width(), side / image.height());
    const QSizeF fitted = image * scale;
    return {(side - fitted.width()) / 2, (side - fitted.height()) / 2, fitted.width(), fitted.height()};
}

void DockItemGridCellPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(card, 10, 10);
    painter.fillPath(outline, palette().color(QPalette::Window));
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawPath(outline);

    const QPointF origin((width() - kSide) / 2, (height() - kSide) / 2);
    const double shown = thumbnail_ && !thumbnail_->isNull() ? opacity_.value() : 0;
    if (shown > 0) {
        painter.setOpacity(shown);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF pointSize = QSizeF(thumbnail_->size()) / thumbnail_->devicePixelRatio();
        painter.drawImage(fittedRect(pointSize, kSide).translated(origin), *thumbnail_, QRectF(thumbnail_->rect()));
    }
    if (shown >= 1) return;
    // A small indeterminate ring while the thumbnail is on its way, fading as it arrives.
    painter.setOpacity(1 - shown);
    const QRectF ring(width() / 2.0 - 8, height() / 2.0 - 8, 16, 16);
    QColor track = palette().color(QPalette::WindowText);
    track.setAlphaF(0.2f);
    painter.setPen(QPen(track, 2));
    painter.drawEllipse(ring);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, 90 * 16, -100 * 16);
}

}  // namespace varomint
