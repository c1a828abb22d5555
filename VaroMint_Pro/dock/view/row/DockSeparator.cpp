#include "VaroMint_Pro/dock/view/row/DockSeparator.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace varomint {

DockSeparator::DockSeparator(Fields fields, QWidget* parent) : QWidget(parent), fields_(std::move(fields)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(fields_.id);
}

namespace {

MagnificationContainer::Config magnification(const DockSeparator::Fields& f) {
    return {.id = f.id,
            .iconSize = f.iconSize,
            .dockPosition = f.position,
            .coordinator = f.magnificationCoordinator,
            .flexibleContent = true,
            .region = f.magnificationRegion,
            .magnifies = f.magnifies};
}

}  // namespace

QWidget* DockSeparator::create(Fields fields, QWidget* parent) {
    const MagnificationContainer::Config config = magnification(fields);
    QWidget* shown = MagnificationContainer::dockMagnification(new DockSeparator(std::move(fields)), config, parent);
    // Neighbouring icons, magnified or not, draw over it.
    shown->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shown;
}

DockSeparator* DockSeparator::of(QWidget* shown) {
    return qobject_cast<DockSeparator*>(MagnificationContainer::contentOf(shown));
}

void DockSeparator::setFieldsOf(QWidget* shown, Fields fields) {
    if (auto* container = qobject_cast<MagnificationContainer*>(shown)) {
        MagnificationContainer::Config config = magnification(fields);
        config.magnificationSpace = container->config().magnificationSpace;
        container->setConfig(config);
    }
    if (DockSeparator* separator = of(shown)) separator->setFields(std::move(fields));
}

void DockSeparator::setFields(Fields fields) {
    fields_ = std::move(fields);
    setObjectName(fields_.id);
    updateGeometry();
    redraw(*this);
}

QSize DockSeparator::sizeHint() const {
    const QSizeF s = DockSeparatorMetrics::forIconSize(fields_.iconSize).slotSize(fields_.position);
    return {int(std::ceil(s.width())), int(std::ceil(s.height()))};
}

void DockSeparator::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    drawSelf(p, event->region());
}

void DockSeparator::drawSelf(QPainter& p, const QRegion&) {
    const DockSeparatorMetrics m = DockSeparatorMetrics::forIconSize(fields_.iconSize);
    const QSizeF slot = m.slotSize(fields_.position);
    QRectF bar = m.barRect(fields_.position);
    bar.translate((width() - slot.width()) / 2, (height() - slot.height()) / 2);
    p.setRenderHint(QPainter::Antialiasing);
    QColor color = secondaryColor(systemColorScheme());
    color.setAlphaF(color.alphaF() * 0.3);
    QPainterPath path;
    path.addRoundedRect(bar, m.cornerRadius(), m.cornerRadius());
    p.fillPath(path, color);
}

}  // namespace varomint
