#pragma once

#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/dock/motion/scroll/ScrollInput.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace varomint {

class DockScrollRouter;
class PagedScrollState;

// Pages a dock tile's items by scrolling over it: claims the dock window's scroll router while
// the pointer rests on the tile, drives the paging state with each routed input and reports
// through callbacks (a stretch of the tile answering each step, the highlighted index, the
// committed index). A wheel has no end phase: its paging commits when it has been still for
// the panel dismissal delay. Draws nothing. [main]
class PagedScrollOverlay {
public:
    static constexpr double kStretchReset = 0.15;

    PagedScrollOverlay(std::shared_ptr<PagedScrollState> state, QString owner, double pixelsPerItem,
                       bool usesPagingAxisFallback);
    ~PagedScrollOverlay();
    PagedScrollOverlay(const PagedScrollOverlay&) = delete;
    PagedScrollOverlay& operator=(const PagedScrollOverlay&) = delete;

    std::function<int()> itemCount = [] { return 0; };
    std::function<int()> currentIndex = [] { return 0; };
    std::function<void()> onActivate;
    std::function<void(double)> onStretch;
    std::function<void(int)> onPreviewIndex;
    std::function<void(int)> onCommit;
    // The idle-commit delay; the "panelDismissDelay" setting when none.
    std::function<double()> idleCommitDelay;

    const PagedScrollState& state() const { return *state_; }
    bool isRegistered() const { return isRegistered_; }

    // Claims `router` when there are at least two items to page.
    void registerWith(DockScrollRouter& router, bool blocksScroll, bool acceptsWheelFallback);
    void handleScroll(const ScrollInput& input);
    void commit();
    void unregister();

    // The paging movement of an input along the strip.
    double pagingDelta(const ScrollInput& input) const;
    // The tile's stretch answering an input: 0.97 … 1.03.
    static double stretchFactor(const ScrollInput& input);

private:
    void scheduleIdleCommit();

    std::shared_ptr<PagedScrollState> state_;
    QString owner_;
    double pixelsPerItem_;
    bool usesPagingAxisFallback_;
    QPointer<DockScrollRouter> router_;
    bool isRegistered_ = false;
    platform::WorkItem stretchReset_;
    platform::WorkItem idleCommit_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varomint
