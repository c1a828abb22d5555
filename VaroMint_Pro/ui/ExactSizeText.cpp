#include "VaroMint_Pro/ui/ExactSizeText.h"

#include <QPainter>
#include <QRectF>
#include <QTextLine>
#include <QTextOption>

namespace varomint {

namespace {

// Wide enough never to wrap: a single line is laid out at its natural width.
constexpr double kUnboundedWidth = 0x01000000;

}  // namespace

ExactSizeText::ExactSizeText(const ExactSizeFont& font, const QString& text)
    : font_(font), layout_(std::make_shared<QTextLayout>(text, font.layoutFont())) {
    // As QPainter lays out unwrapped text: trailing spaces count.
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    if (QTextLine line = layout_->createLine(); line.isValid()) {
        line.setLineWidth(kUnboundedWidth);
        line.setPosition(QPointF(0, 0));
    }
    layout_->endLayout();
}

void ExactSizeText::drawCentred(QPainter& painter, const QRectF& box) const {
    if (layout_->lineCount() == 0) return;
    const QTextLine line = layout_->lineAt(0);
    const double scale = font_.scale();
    painter.save();
    painter.setFont(font_.layoutFont());
    QRectF area = box;
    if (scale != 1) {
        painter.translate(box.topLeft());
        painter.scale(scale, scale);
        area = QRectF(0, 0, box.width() / scale, box.height() / scale);
    }
    // Centred by the line's unrounded height and its natural width, and cut to the box where it
    // reaches past it, as QPainter centres and clips text in a rectangle.
    const double height = line.ascent() + line.descent();
    const double yOffset = (area.height() - height) / 2;
    const QRectF bounds(area.x() + (area.width() - line.naturalTextWidth()) / 2, area.y() + yOffset,
                        line.naturalTextWidth(), height);
    if (!area.contains(bounds)) painter.setClipRect(area, Qt::IntersectClip);
    line.draw(&painter, QPointF(area.x() + (area.width() - line.horizontalAdvance()) / 2, area.y() + yOffset));
    painter.restore();
}

}  // namespace varomint
