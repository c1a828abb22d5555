#include "VaroMint_Pro/ui/background/WidgetCardCustomBackground.h"

#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/background/BackgroundImageOverlay.h"
#include "VaroMint_Pro/ui/background/CardGlimmerEnvironment.h"
#include "VaroMint_Pro/ui/background/GlimmerGradient.h"

#include <QPainter>

namespace varomint {

WidgetCardCustomBackground::WidgetCardCustomBackground(Look look, bool isHovered, QWidget* parent)
    : QWidget(parent),
      look_(std::move(look)),
      scheme_(systemColorScheme()),
      hover_(isHovered ? 1 : 0, [this](double) { update(); }),
      image_([this] { update(); }) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

std::optional<QString> WidgetCardCustomBackground::imageToShow() const {
    return look_.fill == WidgetCardBackgroundFill::image ? look_.imagePath : std::nullopt;
}

void WidgetCardCustomBackground::setLook(Look look) {
    look_ = std::move(look);
    if (shown_) image_.loadImage(imageToShow());
    update();
}

void WidgetCardCustomBackground::setHovered(bool hovered) { hover_.spring(hovered ? 1 : 0, kHoverSpring); }

void WidgetCardCustomBackground::setColorScheme(ColorScheme scheme) {
    scheme_ = scheme;
    update();
}

std::optional<QColor> WidgetCardCustomBackground::baseColor(const Look& look, ColorScheme scheme) {
    switch (look.fill) {
    case WidgetCardBackgroundFill::standard: return std::nullopt;
    case WidgetCardBackgroundFill::solidColor:
        return QColor::fromRgbF(float(look.color.red), float(look.color.green), float(look.color.blue),
                                float(std::clamp(look.opacity, 0.0, 1.0)));
    case WidgetCardBackgroundFill::image:
        if (look.imagePath) return std::nullopt;
        return withOpacity(primaryColor(scheme), kWashOpacity);
    }
    return std::nullopt;
}

void WidgetCardCustomBackground::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(rect());
    const QPainterPath shape = geometry::continuousRoundedRect(frame, look_.cornerRadius);
    p.setClipPath(shape);
    if (const auto base = baseColor(look_, scheme_)) p.fillPath(shape, *base);
    else if (imageToShow() && image_.cachedImage())
        BackgroundImageOverlay::paint(p, frame, *image_.cachedImage(), look_.opacity, look_.imageScale);
    p.fillPath(shape, withOpacity(primaryColor(scheme_), kWashOpacity * hover_.value()));
    const QPainterPath border = geometry::innerBorderPath(frame, look_.cornerRadius, 1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withOpacity(resolvedAccentColor(), kBorderOpacity), 1));
    p.drawPath(border);
    if (card_glimmer::isEnabled(*this)) glimmer::strokeCardRim(p, border);
}

void WidgetCardCustomBackground::showEvent(QShowEvent*) {
    if (shown_) return;
    shown_ = true;
    image_.loadImage(imageToShow());
}

}  // namespace varomint
