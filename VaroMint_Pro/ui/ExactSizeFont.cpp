#include "VaroMint_Pro/ui/ExactSizeFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace varomint {

ExactSizeFont::ExactSizeFont(const QFont& font, double size)
    : font_(font), size_(std::isfinite(size) ? std::max(size, 1.0) : 1.0) {
    // A size a rounding error off a whole one is that whole size, drawn unscaled;
    // any other is laid out in the next larger font, so the scale only ever shrinks glyphs.
    const double nearest = std::round(size_);
    const bool isWhole = std::abs(size_ - nearest) < kWholeTolerance;
    const int whole = int(isWhole ? nearest : std::ceil(size_));
    font_.setPixelSize(whole);
    scale_ = isWhole ? 1.0 : size_ / whole;
}

double ExactSizeFont::horizontalAdvance(const QString& text) const {
    return QFontMetricsF(font_).horizontalAdvance(text) * scale_;
}

double ExactSizeFont::height() const { return QFontMetricsF(font_).height() * scale_; }

QString ExactSizeFont::elidedText(const QString& text, Qt::TextElideMode mode, double width) const {
    return QFontMetricsF(font_).elidedText(text, mode, width / scale_);
}

void ExactSizeFont::drawText(QPainter& painter, const QRectF& box, int flags, const QString& text) const {
    painter.save();
    painter.setFont(font_);
    if (scale_ == 1) {
        painter.drawText(box, flags, text);
    } else {
        painter.translate(box.topLeft());
        painter.scale(scale_, scale_);
        painter.drawText(QRectF(0, 0, box.width() / scale_, box.height() / scale_), flags, text);
    }
    painter.restore();
}

}  // namespace varomint
