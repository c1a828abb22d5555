#pragma once

#include "VaroMint_Pro/dock/model/DockPosition.h"
#include "VaroMint_Pro/dock/window/services/DockMagnificationConfig.h"
#include "VaroMint_Pro/dock/window/services/effects/CrestMotionModel.h"
#include "VaroMint_Pro/dock/window/services/effects/LiquidCrestSurface.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace varomint {

class MagnificationCoordinator;

// The dock's bar drawn as the liquid crest: a surface overhanging the dock it is placed over,
// following the window's magnification state and taking no mouse events. The crest's height,
// the ends' growth and the glow glide with the rest spring whenever the rest key changes (a new
// ease session, the pointer arriving or leaving, a pause) and follow the state otherwise. [main]
class LiquidCrestDockBackground : public QWidget {
    Q_OBJECT

public:
    static constexpr SpringCurve kRestSpring{0.28, 1};

    struct Fields {
        DockPosition position = DockPosition::bottom;
        DockMagnificationConfig config;
        double cornerRadius = 18;
        DockBackgroundConfiguration configuration;
    };

    LiquidCrestDockBackground(Fields fields, MagnificationCoordinator& coordinator, QWidget* parent = nullptr);

    // Lays the surface over `dockRect` (in the parent's coordinates).
    void placeOver(const QRectF& dockRect);
    const LiquidCrestSurface::Metrics& metrics() const { return metrics_; }
    // The shape as it is drawn now, after the rest spring.
    LiquidCrestBarShape currentShape() const;
    double glowOpacity() const { return glow_.value(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct RestKey {
        int easeSession = 0;
        bool isActive = false;
        bool operator==(const RestKey&) const = default;
    };

    // One evaluation: the crest step, and the animated values moved toward it.
    void evaluate();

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
};

}  // namespace varomint
