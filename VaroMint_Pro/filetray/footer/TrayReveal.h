#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticStretchLayerHost.h"

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace varomint {

class MagnificationCoordinator;

// The clip of a partly revealed footer zone: the rectangle itself while active, else one so
// large that nothing drawn past the zone (a magnified tile, a shadow) is cut.
struct TrayRevealClip {
    static constexpr double kInactiveOutset = 10'000;

    bool active = false;

    QRectF rect(const QRectF& bounds) const;
    QPainterPath path(const QRectF& bounds) const;
};

// Turns the reveal progress into the footer zone's visible size across the dock: the content
// keeps its full size pinned to the side away from the dock, a band of it shows, and the seam
// gap toward the dock grows in step.
struct TrayRevealModifier {
    double progress = 1;
    double crossExtent = 0;
    double seamPadding = 0;
    DockPosition position = DockPosition::bottom;

    // Where the pieces go inside the modifier's own frame.
    struct Placement {
        QRectF frame;    // the band of the content that shows
        QRectF content;  // the content at its full size across the dock
        TrayRevealClip clip;
        QRectF seam;     // the gap on the side facing the dock

        bool operator==(const Placement&) const = default;
    };

    // Progress clamped into 0...1.
    double clampedProgress() const;
    double visibleExtent() const;
    double seamExtent() const;
    // What the zone takes across the dock: visible band plus seam gap.
    double occupiedExtent() const;
    // The modifier's size for a length along the dock.
    QSizeF size(double length) const;
    // `bounds` is the modifier's frame, `length` the content's length along the dock.
    Placement place(const QRectF& bounds) const;
};

// Hosts the footer zone's content at a fixed size across the dock and the dock's length along
// it, stretching with the magnified row's edges.
class ElasticTrayLayout : public ElasticStretchLayerHost {
    Q_OBJECT

public:
    ElasticTrayLayout(DockPosition position, std::optional<double> crossExtent,
                      MagnificationCoordinator* magnificationCoordinator, QWidget* content, QWidget* parent = nullptr);
    ~ElasticTrayLayout() override;

    QWidget* content() const { return content_; }

private:
    QWidget* content_;  // child of the host
};

}  // namespace varomint
