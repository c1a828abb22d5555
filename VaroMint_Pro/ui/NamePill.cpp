#include "VaroMint_Pro/ui/NamePill.h"

#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace varomint {

NamePill::NamePill(QString name, double textSize, DockBackgroundConfiguration configuration, QWidget* parent)
    : QWidget(parent), name_(std::move(name)), font_(systemFontOfSize(textSize, QFont::Medium)),
      configuration_(std::move(configuration)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(sizeHint());
}

void NamePill::setConfiguration(DockBackgroundConfiguration configuration) {
    if (configuration == configuration_) return;
    configuration_ = std::move(configuration);
    update();
}

void NamePill::setPresentation(double opacity, double scale) {
    opacity_ = opacity;
    scale_ = scale;
    update();
}

QSize NamePill::sizeHint() const {
    const QFontMetricsF metrics(font_);
    return {int(std::ceil(metrics.horizontalAdvance(name_) + 2 * kHorizontalPadding)),
            int(std::ceil(metrics.height() + 2 * kVerticalPadding))};
}

void NamePill::paintEvent(QPaintEvent*) {
    if (opacity_ <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(opacity_);
    const QPointF centre = QRectF(rect()).center();
    p.translate(centre);
    p.scale(scale_, scale_);
    p.translate(-centre);
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const ColorScheme scheme = systemColorScheme();
    paintDockBackground(p, pill, pill.height() / 2, configuration_, DockBackgroundSurface::panel, scheme);
    p.setFont(font_);
    p.setPen(primaryColor(scheme));
    p.drawText(rect(), Qt::AlignCenter, name_);
}

}  // namespace varomint
