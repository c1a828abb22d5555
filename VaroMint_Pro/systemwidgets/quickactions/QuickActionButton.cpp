#include "VaroMint_Pro/systemwidgets/quickactions/QuickActionButton.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/systemwidgets/quickactions/QuickActionsLayout.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/PlainTooltip.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace varomint {

namespace {

// The squares a symbol fills at the medium and the large image scale.
constexpr double kMediumSymbolSide = 16;
constexpr double kLargeSymbolSide = 21;
constexpr double kBorderWidth = 0.5;

}  // namespace

QuickActionButton::QuickActionButton(ActionButtonItem item, QSizeF tileSize, bool showBackgrounds, QWidget* parent)
    : QWidget(parent),
      item_(std::move(item)),
      tileSize_(tileSize),
      showBackgrounds_(showBackgrounds),
      hover_(0, [this](double) { update(); }) {
    setAttribute(Qt::WA_TranslucentBackground);
    // The tile follows the pointer over its buttons itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("quickActionButton-") + item_.id);
    const QString title = item_.displayTitle();
    setToolTip(plainTooltip(title));
    setAccessibleName(title);
}

void QuickActionButton::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    hover_.animate(hovered ? 1 : 0, seconds(kHoverSeconds), TimingCurve::easeOut());
}

QString QuickActionButton::symbolName() const {
    return item_.sfSymbol.isEmpty() ? QStringLiteral("questionmark") : item_.sfSymbol;
}

double QuickActionButton::cornerRadius() const { return QuickActionsLayout::cornerRadius(tileSize_); }

double QuickActionButton::symbolSide() const {
    return QuickActionsLayout::usesLargeScale(tileSize_) ? kLargeSymbolSide : kMediumSymbolSide;
}

QColor QuickActionButton::symbolColor() const {
    const QColor rest = item_.iconColor ? item_.iconColor->color() : primaryColor(systemColorScheme());
    return mixed(rest, resolvedAccentColor(), std::clamp(hover_.value(), 0.0, 1.0));
}

void QuickActionButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(rect());
    const QPainterPath shape = geometry::continuousRoundedRect(frame, cornerRadius());
    p.setClipPath(shape);

    const double hover = std::clamp(hover_.value(), 0.0, 1.0);
    const ColorScheme scheme = systemColorScheme();
    const QColor accent = resolvedAccentColor();
    if (showBackgrounds_) {
        p.fillPath(shape, mixed(withOpacity(primaryColor(scheme), 0.06), withOpacity(accent, 0.18), hover));
        // Bordered inside: the line's outer edge lies on the shape's.
        const double inset = kBorderWidth / 2;
        p.setPen(QPen(mixed(withOpacity(Qt::white, 0.08), withOpacity(accent, 0.3), hover), kBorderWidth));
        p.setBrush(Qt::NoBrush);
        p.drawPath(geometry::continuousRoundedRect(frame.adjusted(inset, inset, -inset, -inset),
                                                   std::max(0.0, cornerRadius() - inset)));
    }

    const QColor ink = symbolColor();
    const double side = drawnSymbolSide();
    if (side <= 0) return;
    const QImage symbol = platform::Platform::current().symbols().image(
        symbolName(), {.pointSize = side, .color = ink, .scale = devicePixelRatioF()});
    const QPointF centre = frame.center();
    p.drawImage(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), symbol);
}

}  // namespace varomint
