#include "VaroMint_Pro/menubar/MenuChevron.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QPainter>

namespace varomint {

MenuChevron::MenuChevron(QWidget* parent) : QWidget(parent) {
    const int side = int(systemFontSize(SystemTextStyle::caption2)) + 2;
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MenuChevron::setAngle(double degrees) {
    if (degrees == angle_) return;
    angle_ = degrees;
    update();
}

void MenuChevron::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double size = systemFontSize(SystemTextStyle::caption2);
    const QImage image = platform::Platform::current().symbols().image(
        QStringLiteral("chevron.right"),
        {.pointSize = size, .color = secondaryColor(panelColorScheme()), .scale = devicePixelRatioF()});
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(angle_);
    p.drawImage(QRectF(-size / 2, -size / 2, size, size), image);
}

}  // namespace varomint
