#include "VaroMint_Pro/ui/background/DockBackgroundView.h"

#include "VaroMint_Pro/ui/DockBackgroundPainter.h"
#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include "Platform/compositing/Compositing.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>

namespace varomint {

DockBackgroundView::DockBackgroundView(double cornerRadius, DockBackgroundConfiguration configuration,
                                       DockBackgroundSurface surface, std::optional<ColorScheme> colorScheme,
                                       QWidget* parent)
    : QWidget(parent), cornerRadius_(cornerRadius), configuration_(configuration), surface_(surface),
      colorScheme_(colorScheme) {
    setAttribute(Qt::WA_TranslucentBackground);
    platform::Platform& platform = platform::Platform::current();
    platform::Compositing& compositing = platform.compositing();
    translucent_ = compositing.isTranslucencyAvailable();
    translucencyChanges_ = compositing.onTranslucencyChanged(
        platform.executor().main(), [self = QPointer<DockBackgroundView>(this)](bool translucent) {
            if (self) self->setTranslucent(translucent);
        });
}

DockBackgroundView::~DockBackgroundView() = default;

void DockBackgroundView::setCornerRadius(double radius) {
    if (cornerRadius_ == radius) return;
    cornerRadius_ = radius;
    invalidate();
}

void DockBackgroundView::setConfiguration(const DockBackgroundConfiguration& configuration) {
    if (configuration_ == configuration) return;
    configuration_ = configuration;
    invalidate();
}

void DockBackgroundView::setColorScheme(std::optional<ColorScheme> scheme) {
    if (colorScheme_ == scheme) return;
    colorScheme_ = scheme;
    invalidate();
}

ColorScheme DockBackgroundView::resolvedColorScheme() const { return colorScheme_.value_or(systemColorScheme()); }

void DockBackgroundView::setLiquidGlass(LiquidGlass& glass) {
    glass_ = &glass;
    invalidate();
}

void DockBackgroundView::setTranslucent(bool translucent) {
    if (translucent_ == translucent) return;
    translucent_ = translucent;
    invalidate();
}

void DockBackgroundView::invalidate() {
    cacheValid_ = false;
    redraw(*this);
}

void DockBackgroundView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (!colorScheme_ && event->type() == QEvent::PaletteChange) redraw(*this);
}

void DockBackgroundView::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    const ColorScheme scheme = resolvedColorScheme();
    if (!cacheValid_ || cache_.size() != pixels || cachedScheme_ != scheme) {
        cache_ = QPixmap(pixels);
        cache_.setDevicePixelRatio(dpr);
        cache_.fill(Qt::transparent);
        const DockBackgroundSurfaceModel model = configuration_.surfaceModel(surface_);
        QPainter p(&cache_);
        paintDockBackground(p, QRectF(rect()),
                            {.cornerRadius = cornerRadius_,
                             .model = model,
                             .scheme = scheme,
                             .glass = glass_ ? DockBackgroundGlass::lookUp(*glass_, model) : DockBackgroundGlass{},
                             .translucent = translucent_});
        cacheValid_ = true;
        cachedScheme_ = scheme;
    }
    QPainter p(this);
    p.drawPixmap(0, 0, cache_);
}

}  // namespace varomint
