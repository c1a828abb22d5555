#include "VaroMint_Pro/filetray/widgets/TrayWidgetTilePainter.h"

#include "VaroMint_Pro/ui/Material.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint::trayWidgetPaint {

namespace {

constexpr double kShrinkStep = 0.05;

bool fits(const QFont& font, const TrayWidgetText& text, const QRectF& rect) {
    const QFontMetricsF metrics(font);
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, rect.width(), 1e6), Qt::TextWordWrap, text.text);
    return bounds.height() <= text.maxLines * metrics.height() + 0.5 && bounds.width() <= rect.width() + 0.5;
}

// System fonts are sized in pixels, others in points.
QFont scaledFont(const QFont& font, double scale) {
    QFont scaled = font;
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    else
        scaled.setPointSizeF(font.pointSizeF() * scale);
    return scaled;
}

}  // namespace

QColor toneColor(TrayWidgetTone tone, ColorScheme scheme) {
    switch (tone) {
    case TrayWidgetTone::primary: return primaryColor(scheme);
    case TrayWidgetTone::secondary: return secondaryColor(scheme);
    case TrayWidgetTone::tertiary: return tertiaryColor(scheme);
    }
    return primaryColor(scheme);
}

QColor brightened(const QColor& color, double amount) {
    const auto lift = [amount](float part) { return std::clamp(double(part) + amount, 0.0, 1.0); };
    return QColor::fromRgbF(float(lift(color.redF())), float(lift(color.greenF())), float(lift(color.blueF())),
                            color.alphaF());
}

QFont lineFont(const TrayWidgetText& text, double width) {
    const QFont base = text.font();
    QFont font = base;
    for (double scale = 1; scale > text.minimumScale + 1e-9; scale -= kShrinkStep) {
        if (QFontMetricsF(font).horizontalAdvance(text.text) <= width + 0.5) break;
        font = scaledFont(base, std::max(text.minimumScale, scale - kShrinkStep));
    }
    return font;
}

void drawText(QPainter& painter, const TrayWidgetText& text, const QRectF& rect, Qt::Alignment alignment,
              ColorScheme scheme) {
    QFont font = text.font();
    painter.setPen(toneColor(text.tone, scheme));
    if (text.maxLines <= 1) {
        font = lineFont(text, rect.width());
        painter.setFont(font);
        painter.drawText(rect, alignment | Qt::AlignVCenter,
                         QFontMetricsF(font).elidedText(text.text, Qt::ElideRight, rect.width()));
        return;
    }
    const QFont base = font;
    for (double scale = 1; scale >= text.minimumScale - 1e-9; scale -= kShrinkStep) {
        font = scaledFont(base, scale);
        if (fits(font, text, rect)) break;
    }
    painter.setFont(font);
    painter.save();
    painter.setClipRect(rect);
    painter.drawText(rect, alignment | Qt::AlignVCenter | Qt::TextWordWrap, text.text);
    painter.restore();
}

}  // namespace varomint::trayWidgetPaint
