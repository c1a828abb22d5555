#include "VaroMint_Pro/panels/DrawerContainer.h"

#include "VaroMint_Pro/panels/RoundedClipEffect.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QPainter>
#include <QVBoxLayout>

namespace varomint {

DrawerContainer::DrawerContainer(bool isHovered, bool darkened, std::unique_ptr<QWidget> content, QMargins insets,
                                 QWidget* parent)
    : QWidget(parent), hovered_(isHovered), darkened_(darkened), scheme_(systemColorScheme()) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Children are clipped to the rounded shape, with a smooth edge.
    clip_ = new RoundedClipEffect(cornerRadius(), this);
    setGraphicsEffect(clip_);
    auto* radius = new SettingBinding<double>(this, SettingsKeys::panelCornerRadius(), [this](double r) {
        panelCornerRadius_ = r;
        clip_->setRadius(cornerRadius());
        update();
    });
    panelCornerRadius_ = radius->value();
    clip_->setRadius(cornerRadius());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(insets);
    layout->setSpacing(0);
    if (content) layout->addWidget(content.release());
}

double DrawerContainer::cornerRadius() const { return drawerCornerRadius(panelCornerRadius_); }

void DrawerContainer::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    update();
}

void DrawerContainer::setColorScheme(ColorScheme scheme) {
    scheme_ = scheme;
    update();
}

void DrawerContainer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    const double radius = cornerRadius();
    const QColor primary = primaryColor(scheme_);
    if (darkened_) {
        paintDarkenedDrawerTile(p, r, radius, primary, hovered_ ? 1 : 0);
        return;
    }
    // The dock's card in its idle state: a faint tint of the label colour, stronger on hover.
    QColor card = primary;
    card.setAlphaF(scheme_ == ColorScheme::light ? (hovered_ ? 0.09f : 0.05f) : (hovered_ ? 0.16f : 0.1f));
    p.fillPath(geometry::continuousRoundedRect(r, radius), card);
}

}  // namespace varomint
