#include "VaroMint_Pro/dock/window/TaskbarBackground.h"

#include "VaroMint_Pro/ui/background/BackgroundImageOverlay.h"
#include "VaroMint_Pro/ui/background/DockBackgroundView.h"

namespace varomint {

TaskbarBackground::TaskbarBackground(double cornerRadius, DockBackgroundConfiguration configuration,
                                     std::optional<QString> backgroundImagePath, double backgroundImageOpacity,
                                     double backgroundImageScale, QWidget* parent)
    : QWidget(parent),
      // No scheme of its own: the environment's applies.
      surface_(new DockBackgroundView(cornerRadius, std::move(configuration), DockBackgroundSurface::dock, std::nullopt,
                                      this)),
      image_(new BackgroundImageOverlay(std::move(backgroundImagePath), backgroundImageOpacity, backgroundImageScale,
                                        this)) {
    image_->setClipCornerRadius(cornerRadius);
    // No pointer events at all: clicks pass to the dock's content and the windows behind.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    surface_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TaskbarBackground::setCornerRadius(double radius) {
    surface_->setCornerRadius(radius);
    image_->setClipCornerRadius(radius);
}

void TaskbarBackground::setConfiguration(const DockBackgroundConfiguration& configuration) {
    surface_->setConfiguration(configuration);
}

void TaskbarBackground::setBackgroundImage(std::optional<QString> path, double opacity, double scale) {
    image_->setPath(std::move(path));
    image_->setOpacity(opacity);
    image_->setScale(scale);
}

void TaskbarBackground::resizeEvent(QResizeEvent*) {
    surface_->setGeometry(rect());
    image_->setGeometry(rect());
}

}  // namespace varomint
