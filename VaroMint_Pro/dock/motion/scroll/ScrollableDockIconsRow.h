#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollEdges.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollMetrics.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationConfig.h"

#include <QPointer>
#include <QRectF>

#include <functional>

namespace varomint {

class DockIconHoverSuppression;
class DockNavController;
class DockScrollRouter;
class MagnificationCoordinator;

// The scrolling of one run of dock icons: its two measured extents, the offset, the edges it
// last reported, and what each change of the offset sets off (edges, hover suppression, the
// magnification's view of the scroll, hiding an open panel). The widget that draws the run
// feeds it measurements and offsets. [main]
class ScrollableDockIconsRow {
public:
    // The settings the room beside the icons is sized from.
    struct Headroom {
        DockMagnificationConfig magnification{.iconSize = 48};
        bool enableBounceAnimation = false;

        // Room on the dock's inner side for bouncing and magnified icons (not clamped: a scale
        // below 1 shrinks it).
        double inward() const;
        // How far magnified icons may reach past the row's ends.
        double maxExpansion() const { return magnification.maximumEndReach(); }
    };

    struct Inputs {
        DockPosition position = DockPosition::bottom;
        bool centersContent = false;
        bool allowsScroll = true;
        bool reportsMagnificationScrollOffset = true;
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        QPointer<DockScrollRouter> scrollRouter;
        QPointer<DockNavController> navController;
        DockIconHoverSuppression* hoverSuppression = nullptr;  // none suppresses no hover
        std::function<void(const DockScrollEdges&)> onScrollEdgesChange;
        // Hides the shared panel when it shows something; none hides nothing.
        std::function<void()> hideDisplayedPanel;
    };

    explicit ScrollableDockIconsRow(Inputs inputs);

    // The frame the row reports as its own, given the visible row `row` and where the icons'
    // run starts and how long it is along the axis (all in one space): the scroll view's frame
    // (the visible row) while it may scroll, else the icons' run (the whole row when centred);
    // either reaching into the headroom on the dock's inner side.
    static QRectF reportedFrame(DockPosition position, bool allowsScroll, bool centersContent, const QRectF& row,
                                double contentStart, double contentExtent, double inwardHeadroom);

    double viewportExtent() const { return viewportExtent_; }
    double contentExtent() const { return contentExtent_; }
    double scrollOffset() const { return offset_; }
    const DockScrollEdges& reportedScrollEdges() const { return reported_; }
    DockScrollMetrics metrics() const { return metricsForOffset(offset_); }

    // Half the room left over when centred content is shorter than the row.
    double centeringInset() const;
    double contentOverflow() const { return contentExtent_ - viewportExtent_; }
    bool isOverflowing() const { return contentOverflow() > 0.5; }
    // Scrolls only while overflowing, and not while an overlay holding the router blocks it.
    bool isScrollEnabled() const;

    // Newly measured lengths along the axis; the edges follow a change of either.
    void setExtents(double viewport, double content);
    // The content scrolled to `offset`.
    void scrollTo(double offset);
    // Scrolls by `delta` points within the ends; true when the offset moved.
    bool scrollBy(double delta);

    DockScrollMetrics metricsForOffset(double offset) const {
        return DockScrollMetrics::forOffset(offset, viewportExtent_, contentExtent_);
    }
    // The consequences of the scroll position moving from `oldMetrics` to `newMetrics`.
    void handleScrollChange(const DockScrollMetrics& oldMetrics, const DockScrollMetrics& newMetrics);
    void refreshScrollEdges();

private:
    void reportScrollEdges(const DockScrollEdges& edges);
    void reportCenteringInset();

    Inputs inputs_;
    double viewportExtent_ = 0;
    double contentExtent_ = 0;
    double offset_ = 0;
    DockScrollEdges reported_;
};

}  // namespace varomint
