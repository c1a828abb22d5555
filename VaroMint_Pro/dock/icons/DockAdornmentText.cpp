#include "VaroMint_Pro/dock/icons/DockAdornmentText.h"

#include "VaroMint_Pro/ui/DockAdornmentFontCache.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <array>
#include <optional>

namespace varomint {

namespace {

struct FitFont {
    QFont font;
    double lineHeight = 0;  // of the 500-point font
};

const FitFont& fitFontOf(DockAdornmentFontWeight weight) {
    thread_local std::array<std::optional<FitFont>, 4> made;
    auto& slot = made[std::size_t(weight)];
    if (!slot) {
        QFont font = systemFontOfSize(DockAdornmentText::kFitFontSize, qtWeight(weight));
        slot = FitFont{font, QFontMetricsF(font).height()};
    }
    return *slot;
}

// Text widths of the fit fonts, per weight and text: a badge draws the same few labels again
// and again, and measuring a 500-point run is what fitting costs.
double fitTextWidth(DockAdornmentFontWeight weight, const QString& text) {
    constexpr qsizetype kMostMeasured = 128;
    thread_local QHash<QString, double> measured[4];
    auto& widths = measured[std::size_t(weight)];
    if (const auto found = widths.constFind(text); found != widths.constEnd()) return *found;
    if (widths.size() >= kMostMeasured) widths.clear();
    const double width = QFontMetricsF(fitFontOf(weight).font).horizontalAdvance(text);
    widths.insert(text, width);
    return width;
}

}  // namespace

ExactSizeFont DockAdornmentText::cachedFont(DockAdornmentFontWeight weight, double size) {
    return DockAdornmentFontCache::cachedFont(weight, size);
}

const QFont& DockAdornmentText::fitFont(DockAdornmentFontWeight weight) { return fitFontOf(weight).font; }

QSizeF DockAdornmentText::boxSize() const {
    if (!fitWidth) {
        const ExactSizeFont font = cachedFont(weight, size);
        return {font.horizontalAdvance(text), font.height()};
    }
    const double s = std::max(1.0, renderScale);
    return {*fitWidth, DockAdornmentFontCache::clampedSize(size) * s * kFitBoxLineFactor};
}

double DockAdornmentText::fitScale() const {
    if (!fitWidth) return 1;
    const QSizeF box = boxSize();
    const FitFont& fit = fitFontOf(weight);
    const double width = fitTextWidth(weight, text);
    double scale = 1;
    if (width > 0) scale = std::min(scale, box.width() / width);
    if (fit.lineHeight > 0) scale = std::min(scale, box.height() / fit.lineHeight);
    return std::max(scale, kMinimumScaleFactor);
}

void DockAdornmentText::paint(QPainter& p, const QRectF& box, const QColor& color) const {
    p.save();
    p.setPen(color);
    if (!fitWidth) {
        cachedFont(weight, size).drawText(p, box, Qt::AlignCenter | Qt::TextSingleLine, text);
    } else {
        // The large font drawn shrunk keeps the fractional size a fitted text needs.
        const double scale = fitScale();
        p.translate(box.center());
        p.scale(scale, scale);
        p.setFont(fitFont(weight));
        const QRectF shrunk(-box.width() / (2 * scale), -box.height() / (2 * scale), box.width() / scale,
                            box.height() / scale);
        p.drawText(shrunk, Qt::AlignCenter | Qt::TextSingleLine, text);
    }
    p.restore();
}

}  // namespace varomint
