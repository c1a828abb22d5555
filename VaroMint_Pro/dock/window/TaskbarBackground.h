#pragma once

#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace varomint {

class BackgroundImageOverlay;
class DockBackgroundView;

// The taskbar dock's background: the configured dock surface in the environment's colour
// scheme with the profile's image over it, both within one continuous rounded rectangle, never
// stretched. Takes no pointer events at all. [main]
class TaskbarBackground : public QWidget {
    Q_OBJECT

public:
    TaskbarBackground(double cornerRadius, DockBackgroundConfiguration configuration,
                      std::optional<QString> backgroundImagePath, double backgroundImageOpacity,
                      double backgroundImageScale, QWidget* parent = nullptr);

    void setCornerRadius(double radius);
    void setConfiguration(const DockBackgroundConfiguration& configuration);
    void setBackgroundImage(std::optional<QString> path, double opacity, double scale);

    DockBackgroundView& surface() const { return *surface_; }
    BackgroundImageOverlay& image() const { return *image_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DockBackgroundView* surface_;
    BackgroundImageOverlay* image_;
};

}  // namespace varomint
