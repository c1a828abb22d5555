#include "VaroMint_Pro/panels/PanelBackgroundView.h"

#include "VaroMint_Pro/panels/PanelPresentationEffect.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QPainter>

namespace varomint {

PanelBackgroundView::PanelBackgroundView(DockBackgroundConfiguration configuration,
                                         PanelBackgroundPresentation presentation, QWidget* parent)
    : QWidget(parent), configuration_(configuration), scheme_(systemColorScheme()) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* radius = new SettingBinding<double>(this, SettingsKeys::panelCornerRadius(), [this](double r) {
        cornerRadius_ = r;
        update();
    });
    cornerRadius_ = radius->value();
    if (presentation.animated) {
        effect_ = new PanelPresentationEffect(presentation.state,
                                              {.scaleAnchor = presentation.scaleAnchor,
                                               .presentationSpeed = presentation.presentationSpeed,
                                               .style = presentation.style,
                                               .animates = true,
                                               .onPresented = {}},
                                              this);
        setGraphicsEffect(effect_);
    }
}

void PanelBackgroundView::setColorScheme(ColorScheme scheme) {
    if (scheme_ == scheme) return;
    scheme_ = scheme;
    update();
}

FloatingWindow::OpaqueSurface PanelBackgroundView::opaqueSurface() const {
    return opaqueSurface(configuration_, scheme_, cornerRadius_);
}

FloatingWindow::OpaqueSurface PanelBackgroundView::opaqueSurface(const DockBackgroundConfiguration& configuration,
                                                                 ColorScheme scheme, double cornerRadius) {
    return {.cornerRadius = cornerRadius,
            .color = opaqueDockBackgroundColor(configuration, DockBackgroundSurface::panel, scheme)};
}

void PanelBackgroundView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (appeared_) return;
    appeared_ = true;
    if (effect_) effect_->appear();
}

void PanelBackgroundView::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (cache_.size() != pixels || cachedRadius_ != cornerRadius_ || cachedScheme_ != scheme_) {
        cache_ = QPixmap(pixels);
        cache_.setDevicePixelRatio(dpr);
        cache_.fill(Qt::transparent);
        QPainter p(&cache_);
        paintDockBackground(p, QRectF(rect()), cornerRadius_, configuration_, DockBackgroundSurface::panel, scheme_);
        cachedRadius_ = cornerRadius_;
        cachedScheme_ = scheme_;
    }
    QPainter p(this);
    p.drawPixmap(0, 0, cache_);
}

}  // namespace varomint
