#pragma once

#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QObject>
#include <QPointer>

namespace varomint {

class DockIconHoverState;

// Dims a tile drawn in the card indicator style very slightly while the pointer is elsewhere,
// so the hovered one stands out; off, the tile is always opaque. Hover changes ease on the hover
// spring. The tile draws at opacity(). [main]
class DockIconHoverOpacity : public QObject {
    Q_OBJECT

public:
    static constexpr double kRestingOpacity = 0.97;

    DockIconHoverOpacity(DockIconHoverState* hoverState, bool enabled, QObject* parent = nullptr);

    static double targetOpacity(bool enabled, bool isHovered);
    void setEnabled(bool enabled);
    double opacity() const { return opacity_.value(); }

signals:
    // On each change of the level the tile is drawn at (ColorMixing's opacityLevel).
    void opacityChanged(double opacity);

private:
    bool isHovered() const;

    QPointer<DockIconHoverState> hoverState_;
    bool enabled_;
    AnimatedValue opacity_;
    int shownLevel_;
};

}  // namespace varomint
