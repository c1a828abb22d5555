#include "VaroMint_Pro/dock/view/edit/ProfileEditInsertionIndicator.h"

#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"

#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditIndicatorPlacement.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kBarLengthFactor = 0.92;
constexpr double kIconFactor = 0.78;
constexpr double kCardRadiusFactor = 0.28;
constexpr QPointF kBadgeOffset{7, 6};
constexpr double kMargin = 5;  // room for the shadows

QFont badgeFont() {
    QFont font;
    font.setPixelSize(9);
    font.setBold(true);
    return font;
}

// A soft black shadow of `shape` at `opacity`, blurred by about `radius`, moved by `offset`.
void paintShadow(QPainter& painter, const QPainterPath& shape, double opacity, double radius, QPointF offset) {
    const int r = std::max(1, int(std::round(radius)));
    const QRectF bounds = shape.boundingRect().adjusted(-2 * r, -2 * r, 2 * r, 2 * r);
    QImage outline(bounds.size().toSize() + QSize(1, 1), QImage::Format_ARGB32);
    outline.fill(Qt::transparent);
    {
        QPainter p(&outline);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-bounds.topLeft());
        p.fillPath(shape, Qt::black);
    }
    painter.drawImage(bounds.topLeft() + offset, DockTileLookEffect::shadowOf(outline, radius, opacity));
}

QPainterPath capsule(const QRectF& r) {
    QPainterPath path;
    const double radius = std::min(r.width(), r.height()) / 2;
    path.addRoundedRect(r, radius, radius);
    return path;
}

}  // namespace

ProfileEditInsertionIndicator::ProfileEditInsertionIndicator(const DockItem& item, qsizetype extraCount,
                                                             const DockItemIconMetrics& iconMetrics, double iconSize,
                                                             DockPosition dockPosition, QWidget* parent)
    : QWidget(parent),
      extraCount_(extraCount),
      presentation_(DockItemIconPresentation::forItem(item, iconMetrics)),
      geometry_(geometryFor(iconSize, dockPosition, extraCount)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

double ProfileEditInsertionIndicator::cardSize(double iconSize) { return std::clamp(0.42 * iconSize, 18.0, 26.0); }

QString ProfileEditInsertionIndicator::badgeText(qsizetype extraCount) {
    return QStringLiteral("+") + QString::number(extraCount);
}

ProfileEditInsertionIndicator::Geometry ProfileEditInsertionIndicator::geometryFor(double iconSize,
                                                                                   DockPosition position,
                                                                                   qsizetype extraCount) {
    const double length = kBarLengthFactor * iconSize;
    const QSizeF barSize = isVertical(position) ? QSizeF(length, ProfileEditIndicatorPlacement::kBarThickness)
                                                : QSizeF(ProfileEditIndicatorPlacement::kBarThickness, length);
    Geometry g;
    g.bar = QRectF(QPointF(0, 0), barSize);
    const double s = cardSize(iconSize);
    g.card = QRectF(0, 0, s, s);
    g.card.moveCenter(g.bar.bottomRight());
    const double icon = kIconFactor * s;
    g.icon = QRectF(0, 0, icon, icon);
    g.icon.moveCenter(g.card.center());
    QRectF bounds = g.bar.united(g.card);
    if (extraCount >= 1) {
        const QSizeF text = QFontMetricsF(badgeFont()).size(Qt::TextSingleLine, badgeText(extraCount));
        QRectF badge(0, 0, text.width() + 8, text.height() + 2);
        badge.moveCenter(g.card.center() + kBadgeOffset);
        g.badge = badge;
        bounds = bounds.united(badge);
    }
    // Shift everything so the widget's own rectangle holds it with room for the shadows.
    const QPointF shift = QPointF(kMargin, kMargin) - bounds.topLeft();
    g.bar.translate(shift);
    g.card.translate(shift);
    g.icon.translate(shift);
    if (g.badge) g.badge->translate(shift);
    g.size = bounds.size() + QSizeF(2 * kMargin, 2 * kMargin);
    return g;
}

QSize ProfileEditInsertionIndicator::sizeHint() const { return geometry_.size.toSize() + QSize(1, 1); }

void ProfileEditInsertionIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor accent = resolvedAccentColor();
    const ColorScheme scheme = systemColorScheme();

    const QPainterPath bar = capsule(geometry_.bar);
    paintShadow(painter, bar, 0.3, 3, {});
    painter.fillPath(bar, accent);

    const double s = geometry_.card.width();
    QPainterPath card;
    card.addRoundedRect(geometry_.card, kCardRadiusFactor * s, kCardRadiusFactor * s);
    paintShadow(painter, card, 0.25, 3, {0, 1});
    painter.fillPath(card, materialFill(DockBackgroundMaterial::regular, scheme));
    painter.save();
    painter.translate(geometry_.icon.topLeft());
    DockItemIcon::paint(painter, presentation_, geometry_.icon.width(), DockItemIcon::CustomIconRenderMode::dockSlot,
                        secondaryColor(scheme));
    painter.restore();

    if (geometry_.badge) {
        painter.fillPath(capsule(*geometry_.badge), accent);
        painter.setPen(Qt::white);
        painter.setFont(badgeFont());
        painter.drawText(*geometry_.badge, Qt::AlignCenter, badgeText(extraCount_));
    }
}

}  // namespace varomint
