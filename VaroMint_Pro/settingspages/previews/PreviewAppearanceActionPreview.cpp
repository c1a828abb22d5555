#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceActionPreview.h"

#include "VaroMint_Pro/previews/cards/PreviewActionTrafficLightGlyph.h"
#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QPainter>

#include <cmath>

namespace varomint {

namespace {

constexpr double kPillBorderOpacity = 0.08;

QSizeF stackSize(qsizetype count, double buttonSize) {
    if (count == 0) return {0, 0};
    const double size = std::max(0.0, buttonSize);
    return {double(count) * size + double(count - 1) * PreviewAppearanceActionPreview::kSpacing, size};
}

}  // namespace

PreviewAppearanceActionPreview::PreviewAppearanceActionPreview(QList<PreviewAction> actions, bool useMonochrome,
                                                               bool usePillStyle, double buttonSize, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)), useMonochrome_(useMonochrome), usePillStyle_(usePillStyle),
      buttonSize_(buttonSize) {
    // A picture only: clicks belong to whatever holds it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize PreviewAppearanceActionPreview::sizeHint() const {
    QSizeF size = stackSize(actions_.size(), buttonSize_);
    if (usePillStyle_) size += QSizeF(2 * kPillSidePadding, 2 * kPillVerticalPadding);
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

QRectF PreviewAppearanceActionPreview::pillRect() const {
    if (!usePillStyle_) return {};
    const QSizeF size = stackSize(actions_.size(), buttonSize_) + QSizeF(2 * kPillSidePadding, 2 * kPillVerticalPadding);
    return {QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

QList<QRectF> PreviewAppearanceActionPreview::glyphRects() const {
    const QSizeF stack = stackSize(actions_.size(), buttonSize_);
    const double size = std::max(0.0, buttonSize_);
    QPointF origin((width() - stack.width()) / 2, (height() - stack.height()) / 2);
    QList<QRectF> rects;
    rects.reserve(actions_.size());
    for (qsizetype i = 0; i < actions_.size(); ++i) {
        rects.append(QRectF(origin, QSizeF(size, size)));
        origin.rx() += size + kSpacing;
    }
    return rects;
}

void PreviewAppearanceActionPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = glyphs::isDark(*this) ? ColorScheme::dark : ColorScheme::light;
    if (usePillStyle_) {
        const QRectF pill = pillRect();
        const double radius = pill.height() / 2;
        painter.fillPath(glyphs::rounded(pill, radius), materialFill(DockBackgroundMaterial::ultraThin, scheme));
        QColor border = primaryColor(scheme);
        border.setAlphaF(float(kPillBorderOpacity));
        glyphs::strokeInside(painter, pill, radius, border, 1);
    }
    const QList<QRectF> rects = glyphRects();
    for (qsizetype i = 0; i < actions_.size(); ++i)
        PreviewActionTrafficLightGlyph{scheme, actions_[i], useMonochrome_, 1.0, buttonSize_}.paint(painter, rects[i]);
}

}  // namespace varomint
