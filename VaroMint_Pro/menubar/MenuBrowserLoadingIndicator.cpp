#include "VaroMint_Pro/menubar/MenuBrowserLoadingIndicator.h"

#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QPainter>

namespace varomint {

MenuBrowserLoadingIndicator::MenuBrowserLoadingIndicator(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSide, kSide);
}

void MenuBrowserLoadingIndicator::turn() {
    turn_.start(seconds(1), [](double t) { return t; },
                [this](double p) {
                    angle_ = 360 * p;
                    update();
                },
                [this] { turn(); });
}

void MenuBrowserLoadingIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    turn();
}

void MenuBrowserLoadingIndicator::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    turn_.stop();
}

void MenuBrowserLoadingIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(secondaryColor(panelColorScheme()), 2);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(angle_);
    const double r = kSide / 2.0 - 2;
    p.drawArc(QRectF(-r, -r, 2 * r, 2 * r), 0, 270 * 16);
}

}  // namespace varomint
