#include "VaroMint_Pro/dock/view/row/DockSeparator.h"

#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace varomint {

DockSeparator::DockSeparator(Fields fields, QWidget* parent) : QWidget(parent), fields_(std::move(fields)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(fields_.id);
}

void DockSeparator::setFields(Fields fields) {
    fields_ = std::move(fields);
    setObjectName(fields_.id);
    updateGeometry();
    update();
}

QSize DockSeparator::sizeHint() const {
    const QSizeF s = DockSeparatorMetrics::forIconSize(fields_.iconSize).slotSize(fields_.position);
    return {int(std::ceil(s.width())), int(std::ceil(s.height()))};
}

void DockSeparator::paintEvent(QPaintEvent*) {
    const DockSeparatorMetrics m = DockSeparatorMetrics::forIconSize(fields_.iconSize);
    const QSizeF slot = m.slotSize(fields_.position);
    QRectF bar = m.barRect(fields_.position);
    bar.translate((width() - slot.width()) / 2, (height() - slot.height()) / 2);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor color = secondaryColor(systemColorScheme());
    color.setAlphaF(color.alphaF() * 0.3);
    QPainterPath path;
    path.addRoundedRect(bar, m.cornerRadius(), m.cornerRadius());
    p.fillPath(path, color);
}

}  // namespace varomint
