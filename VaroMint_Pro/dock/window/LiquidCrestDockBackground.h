#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationConfig.h"
#include "VaroMint_Pro/dock/motion/effects/CrestMotionModel.h"
#include "VaroMint_Pro/dock/motion/effects/LiquidCrestSurface.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/ui/background/BackgroundImageCache.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace varomint {

class LiquidGlass;
class MagnificationCoordinator;

// The dock's bar drawn as the liquid crest: a surface overhanging the dock it is placed over,
// following the window's magnification state and taking no mouse events. The crest's height,
// the ends' growth and the glow glide with the rest spring whenever the rest key changes (a new
// ease session, the pointer arriving or leaving, a pause) and follow the state otherwise. [main]
class LiquidCrestDockBackground : public QWidget {
    Q_OBJECT

public:
    static constexpr SpringCurve kRestSpring{0.28, 1};
    // The glow's tint cross-fades with this spring when another icon becomes the nearest.
    static constexpr SpringCurve kTintSpring{0.4, 1};

    struct Fields {
        DockPosition position = DockPosition::bottom;
        DockMagnificationConfig config;
        double cornerRadius = 18;
        DockBackgroundConfiguration configuration;
        std::optional<QString> backgroundImagePath;
        double backgroundImageOpacity = 1;
        double backgroundImageScale = 1;
        // The system's glass the bar is drawn with; none draws the frosted material. Must
        // outlive the view.
        LiquidGlass* glass = nullptr;
    };

    LiquidCrestDockBackground(Fields fields, MagnificationCoordinator& coordinator, QWidget* parent = nullptr);

    // Lays the surface over `dockRect` (in the parent's coordinates).
    void placeOver(const QRectF& dockRect);
    const LiquidCrestSurface::Metrics& metrics() const { return metrics_; }
    // The shape as it is drawn now, after the rest spring.
    LiquidCrestBarShape currentShape() const;
    double glowOpacity() const { return glow_.value(); }
    // The glow's tint as it is drawn now: the nearest icon's, faded in from the one before.
    std::optional<QColor> currentTint() const;
    // The tint `progress` of the way from `from` to `to`; a missing end is the other's colour,
    // clear.
    static std::optional<QColor> crossFadedTint(const std::optional<QColor>& from, const std::optional<QColor>& to,
                                                double progress);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct RestKey {
        int easeSession = 0;
        bool isActive = false;
        bool operator==(const RestKey&) const = default;
    };

    // One evaluation: the crest step, and the animated values moved toward it.
    void evaluate();
    std::optional<QColor> tintOf(const std::optional<QString>& slotId) const;

    Fields fields_;
    QPointer<MagnificationCoordinator> coordinator_;
    LiquidCrestSurface::Metrics metrics_;
    CrestMotionModel motion_;
    LiquidCrestSurface::Step step_;
    std::optional<RestKey> restKey_;
    AnimatedValue amplitude_;
    AnimatedValue leadingGrowth_;
    AnimatedValue trailingGrowth_;
    AnimatedValue glow_;
    std::optional<QString> tintSlot_;  // the nearest slot the tint was last taken for
    std::optional<QColor> tintFrom_;
    AnimatedValue tintMix_;
    BackgroundImageCache image_;
};

}  // namespace varomint
