#include "VaroMint_Pro/filetray/footer/FooterZoneCubbySlot.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneFileSlot.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace varomint {

FooterZoneCubbySlot::FooterZoneCubbySlot(double extent, double iconSize, DockPosition dockPosition, QWidget* parent)
    : QWidget(parent), extent_(extent), iconSize_(iconSize), dockPosition_(dockPosition) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Clicks and drags belong to the tray beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setMetrics(extent, iconSize, dockPosition);
}

void FooterZoneCubbySlot::setMetrics(double extent, double iconSize, DockPosition dockPosition) {
    extent_ = extent;
    iconSize_ = iconSize;
    dockPosition_ = dockPosition;
    resize(FooterZoneFileSlot::slotSize(extent_, iconSize_, dockPosition_).toSize());
    update();
}

void FooterZoneCubbySlot::paint(QPainter& painter, const QRectF& rect, double radius, const QColor& primary) {
    const QPainterPath shape = geometry::continuousRoundedRect(rect, radius);
    QColor fill = primary;
    fill.setAlphaF(float(kFillOpacity));
    painter.fillPath(shape, fill);
    // The rim lies inside the shape: half a line in from its edge.
    QColor stroke = primary;
    stroke.setAlphaF(float(kStrokeOpacity));
    QPen pen(stroke, 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({5, 5});
    pen.setMiterLimit(10);
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.strokePath(geometry::continuousRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), std::max(radius - 0.5, 0.0)), pen);
    painter.restore();
}

void FooterZoneCubbySlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = Defaults::standard().get(SettingsKeys::dockBackgroundRadius());
    QColor primary = primaryColor(systemColorScheme());
    primary.setAlphaF(1);
    paint(painter, QRectF(rect()), radius, primary);
}

QSize FooterZoneCubbySlot::sizeHint() const { return FooterZoneFileSlot::slotSize(extent_, iconSize_, dockPosition_).toSize(); }

}  // namespace varomint
