#pragma once

#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/IconContentMode.h"
#include "VaroMint_Pro/ui/MagnificationRenderDensityAdjustable.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace varomint {

// Shows one application, file or folder icon for the colour scheme of the place it is shown in,
// fitted into or filling its frame. While the dock's magnification enlarges icons it renders
// them at the density the magnification host asks for, so that they stay sharp, and returns to
// the normal density 0.5 s after the host lets go. Used by application tiles, dock item icons,
// the file tray and the paged-scroll controls. [main]
class AppearanceAdaptiveIconView : public QWidget, public MagnificationRenderDensityAdjustable {
    Q_OBJECT

public:
    // The wait before a released density returns to normal; not scaled by the animation speed.
    static constexpr double kDensityReleaseSeconds = 0.5;

    explicit AppearanceAdaptiveIconView(QWidget* parent = nullptr);
    ~AppearanceAdaptiveIconView() override;

    // What each update of the place showing it sets, in this order: mode, image, scheme.
    void setIcon(const QImage& image, IconContentMode mode, ColorScheme scheme);

    void setImage(const QImage& image);
    void setContentMode(IconContentMode mode);
    // Nothing when this scheme is applied already.
    void applyColorScheme(ColorScheme scheme);

    const QImage& image() const { return image_; }
    IconContentMode contentMode() const { return contentMode_; }
    std::optional<ColorScheme> appliedColorScheme() const { return appliedColorScheme_; }
    double imageAspect() const { return imageAspect_; }
    double magnifiedDensityTarget() const { return magnifiedDensityTarget_; }
    bool isDensityReleasePending() const { return !pendingDensityRelease_.isCancelled(); }
    // Pixels per point the icon is rendered with now.
    double renderScale() const;

    void updateMagnifiedDensityTarget(double target) override;
    void scheduleDensityRelease() override;

    // No intrinsic size: the view takes the size its layout gives it.
    QSize sizeHint() const override { return {}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void releaseDensityTarget();
    // Takes the density of the first magnification host above, when its render sync is active.
    void adoptHostRenderDensity();
    void invalidateRendering();

    QImage image_;
    std::optional<ColorScheme> appliedColorScheme_;
    IconContentMode contentMode_ = IconContentMode::fit;
    double imageAspect_ = 1.0;
    double magnifiedDensityTarget_ = 0;
    platform::WorkItem pendingDensityRelease_;
    QImage rendered_;  // the image at the render density, remade when anything it depends on changes
};

}  // namespace varomint
