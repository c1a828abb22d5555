#include "VaroMint_Pro/dock/window/ElasticDockBackground.h"

#include "VaroMint_Pro/dock/window/services/ElasticStretchLayerHost.h"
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
    : QWidget(parent), surface_(std::move(surface)) {
    auto* content = new ElasticContent;
    surfaceView_ = new DockBackgroundView(surface_.cornerRadius, surface_.configuration, DockBackgroundSurface::dock,
                                          surface_.colorScheme, content);
    image_ = new BackgroundImageOverlay(std::move(backgroundImagePath), backgroundImageOpacity, backgroundImageScale,
                                        content);
    image_->setClipCornerRadius(surface_.cornerRadius);
    host_ = new ElasticStretchLayerHost(magnificationCoordinator, position, true, std::nullopt, content, this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget* w : std::initializer_list<QWidget*>{content, surfaceView_, image_, host_})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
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

void ElasticDockBackground::resizeEvent(QResizeEvent*) { host_->setGeometry(rect()); }

}  // namespace varomint
