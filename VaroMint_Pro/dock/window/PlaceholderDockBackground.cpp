#include "VaroMint_Pro/dock/window/PlaceholderDockBackground.h"

#include "VaroMint_Pro/settings/DockSettings.h"

#include <QPainter>
#include <QPainterPath>

namespace varomint {

PlaceholderDockBackground::PlaceholderDockBackground(const DockSettings& s, QWidget* parent)
    : QWidget(parent), radius_(s.dockStyle == DockStyle::taskbar ? 0 : s.dockBackgroundRadius),
      fill_(QColor::fromRgbF(static_cast<float>(s.solidBackgroundColor.red),
                             static_cast<float>(s.solidBackgroundColor.green),
                             static_cast<float>(s.solidBackgroundColor.blue), 0.82f)),
      border_(255, 255, 255, qRound(255 * std::clamp(s.dockBackgroundBorderOpacity, 0.0, 1.0) * 0.5)) {}

void PlaceholderDockBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = std::min(radius_, std::min(r.width(), r.height()) / 2);
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    painter.fillPath(path, fill_);
    painter.setPen(QPen(border_, 1));
    painter.drawPath(path);
}

}  // namespace varomint
