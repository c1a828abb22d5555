#include "VaroMint_Pro/dock/window/ElasticDockBackground.h"

#include "VaroMint_Pro/ui/background/BackgroundImageOverlay.h"
#include "VaroMint_Pro/ui/background/DockBackgroundView.h"

namespace varomint {

namespace {

// The stretched layer's content: the surface and the image over it, both filling it.
class ElasticContent : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent*) override {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->setGeometry(rect());
    }
};

}  // namespace

ElasticDockBackground::ElasticDockBackground(DockPosition position, MagnificationCoordinator* magnificationCoordinator,
                                             ElasticDockBackgroundSurface surface,
                                             std::optional<QString> backgroundImagePath, double backgroundImageOpacity,
                                             double backgroundImageScale, QWidget* parent)
    : ElasticStretchLayerHost(magnificationCoordinator, position, true, std::nullopt, new ElasticContent, parent),
      surface_(std::move(surface)) {
    QWidget* layer = content();
    surfaceView_ = new DockBackgroundView(surface_.cornerRadius, surface_.configuration, DockBackgroundSurface::dock,
                                          surface_.colorScheme, layer);
    image_ = new BackgroundImageOverlay(std::move(backgroundImagePath), backgroundImageOpacity, backgroundImageScale,
                                        layer);
    image_->setClipCornerRadius(surface_.cornerRadius);
    surfaceView_->setGeometry(layer->rect());
    image_->setGeometry(layer->rect());
    for (QWidget* w : std::initializer_list<QWidget*>{this, layer, surfaceView_, image_})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Both views say when their drawing changes, so the tiles moving over the background each
    // frame leave its picture as it is.
    setContentReportsDrawingChanges(true);
}

void ElasticDockBackground::setSurface(const ElasticDockBackgroundSurface& surface) {
    if (surface == surface_) return;
    surface_ = surface;
    surface_.applyTo(*surfaceView_);
    image_->setClipCornerRadius(surface_.cornerRadius);
}

void ElasticDockBackground::setBackgroundImage(std::optional<QString> path, double opacity, double scale) {
    image_->setPath(std::move(path));
    image_->setOpacity(opacity);
    image_->setScale(scale);
}

void ElasticDockBackground::setLiquidGlass(LiquidGlass& glass) { surfaceView_->setLiquidGlass(glass); }

}  // namespace varomint
