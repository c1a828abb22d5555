#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QRectF;

namespace varomint {

// A font at an exact, possibly fractional, size in points. Qt loads fonts only at whole pixel
// sizes (12.1 would come out at 12, 12.5 at 13), so a fractional size lays its text out in the
// font at the next whole size up and measures and draws it scaled by size / whole: widths,
// heights and glyphs all come out at the size asked for. Whole sizes draw unscaled. [main]
class ExactSizeFont {
public:
    static constexpr double kWholeTolerance = 1e-6;

    ExactSizeFont() = default;
    // The family and weight of `font` at `size` points (at least 1).
    ExactSizeFont(const QFont& font, double size);

    double size() const { return size_; }
    // The whole-size font the text is laid out in, and the scale from it to the exact size.
    const QFont& layoutFont() const { return font_; }
    double scale() const { return scale_; }

    double horizontalAdvance(const QString& text) const;
    double height() const;
    // `text` cut with an ellipsis to `width` points at the exact size.
    QString elidedText(const QString& text, Qt::TextElideMode mode, double width) const;
    // Draws `text` into `box` with the painter's pen, aligned by `flags` (Qt::AlignmentFlag and
    // Qt::TextFlag) as QPainter::drawText would at the exact size.
    void drawText(QPainter& painter, const QRectF& box, int flags, const QString& text) const;

    friend bool operator==(const ExactSizeFont&, const ExactSizeFont&) = default;

private:
    QFont font_;
    double size_ = 0;
    double scale_ = 1;
};

}  // namespace varomint
