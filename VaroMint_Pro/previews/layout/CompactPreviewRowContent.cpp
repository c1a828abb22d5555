#include "VaroMint_Pro/previews/layout/CompactPreviewRowContent.h"

#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

QFont scaled(QFont font, double scale) {
    if (scale > 0 && scale != 1 && font.pixelSize() > 0) font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    return font;
}

double lineHeight(const QFont& font) {
    const QFontMetricsF metrics(font);
    return std::ceil(metrics.ascent() + metrics.descent() + metrics.leading());
}

}  // namespace

CompactPreviewRowContent::CompactPreviewRowContent(Options options, QWidget* trailing, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), trailing_(trailing) {
    options_.titleFont = scaled(options_.titleFont, options_.panelTextStyle.scale);
    options_.subtitleFont = scaled(options_.subtitleFont, options_.panelTextStyle.scale);
    if (trailing_) {
        trailing_->setParent(this);
        trailing_->resize(trailing_->sizeHint());
        trailing_->show();
    }
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
}

double CompactPreviewRowContent::textHeight() const {
    double height = lineHeight(options_.titleFont);
    if (hasSubtitle()) height += lineHeight(options_.subtitleFont) + kTitleSubtitleSpacing;
    return height;
}

QRectF CompactPreviewRowContent::textRect() const {
    const double left = horizontalPadding() + (options_.icon ? options_.iconSize + kSpacing : 0);
    const double trailingWidth = trailing_ ? trailing_->width() + kSpacing : 0;
    const double right = width() - horizontalPadding() - trailingWidth;
    const double height = textHeight();
    return QRectF(left, (this->height() - height) / 2, std::max(0.0, right - left), height);
}

QSize CompactPreviewRowContent::sizeHint() const {
    const double titleWidth = QFontMetricsF(options_.titleFont).horizontalAdvance(options_.title);
    const double subtitleWidth =
        hasSubtitle() ? QFontMetricsF(options_.subtitleFont).horizontalAdvance(*options_.subtitle) : 0;
    double width = 2 * horizontalPadding() + std::max(titleWidth, subtitleWidth);
    if (options_.icon) width += options_.iconSize + kSpacing;
    // The icon's side counts without an icon too, so that every row of a list is as tall as the
    // list measured it.
    double height = std::max(textHeight(), options_.iconSize);
    if (trailing_) {
        width += trailing_->sizeHint().width() + kSpacing;
        height = std::max<double>(height, trailing_->sizeHint().height());
    }
    return QSize(int(std::ceil(width)), int(std::ceil(height + 2 * options_.verticalPadding)));
}

void CompactPreviewRowContent::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = systemColorScheme();
    const QRectF bounds = rect();
    if (pressed_) {
        painter.translate(bounds.center());
        painter.scale(kPressedScale, kPressedScale);
        painter.translate(-bounds.center());
    }
    const QPainterPath card = geometry::continuousRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), options_.cornerRadius);
    if (options_.highlighted) {
        // The selection card: the accent, soft, with a light rim.
        QColor accent = QApplication::palette().color(QPalette::Highlight);
        QColor fill = accent;
        fill.setAlphaF(0.28);
        painter.fillPath(card, fill);
        accent.setAlphaF(0.55);
        painter.setPen(QPen(accent, 1));
        painter.drawPath(card);
    } else if (hovered_) {
        QColor fill = primaryColor(scheme);
        fill.setAlphaF(0.08);
        painter.fillPath(card, fill);
    }

    if (options_.icon) {
        const double side = options_.iconSize;
        const QRectF iconRect(horizontalPadding(), (height() - side) / 2, side, side);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(iconRect, *options_.icon);
    }

    const QColor primary =
        options_.panelTextStyle.color ? options_.panelTextStyle.color->color() : primaryColor(scheme);
    QColor secondary = primary;
    secondary.setAlphaF(primary.alphaF() * 0.6);
    const QRectF text = textRect();
    const double titleHeight = lineHeight(options_.titleFont);
    painter.setFont(options_.titleFont);
    painter.setPen(primary);
    const QFontMetricsF titleMetrics(options_.titleFont);
    painter.drawText(QRectF(text.left(), text.top(), text.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(options_.title, Qt::ElideRight, text.width()));
    if (hasSubtitle()) {
        const QFontMetricsF subtitleMetrics(options_.subtitleFont);
        painter.setFont(options_.subtitleFont);
        painter.setPen(secondary);
        const double top = text.top() + titleHeight + kTitleSubtitleSpacing;
        painter.drawText(QRectF(text.left(), top, text.width(), lineHeight(options_.subtitleFont)),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         subtitleMetrics.elidedText(*options_.subtitle, Qt::ElideRight, text.width()));
    }
}

void CompactPreviewRowContent::resizeEvent(QResizeEvent*) { placeTrailing(); }

void CompactPreviewRowContent::placeTrailing() {
    if (!trailing_) return;
    const QSize size = trailing_->sizeHint();
    trailing_->setGeometry(int(std::lround(width() - horizontalPadding() - size.width())),
                           int(std::lround((height() - size.height()) / 2.0)), size.width(), size.height());
}

void CompactPreviewRowContent::enterEvent(QEnterEvent*) {
    hovered_ = true;
    update();
}

void CompactPreviewRowContent::leaveEvent(QEvent*) {
    hovered_ = false;
    pressed_ = false;
    update();
}

void CompactPreviewRowContent::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressed_ = true;
    update();
}

void CompactPreviewRowContent::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return QWidget::mouseReleaseEvent(event);
    pressed_ = false;
    update();
    if (rect().contains(event->position().toPoint()) && options_.action) options_.action();
}

}  // namespace varomint
