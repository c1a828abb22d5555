#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/scroll/ScrollEvent.h"
#include "VaroMint_Pro/previews/scroll/ScrollWheelRule.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QWheelEvent;

namespace varomint {

// Watches every scroll event of the application and takes those in one view's window that the
// scroll wheel rule gives to its dock edge. What it takes goes to `onScroll`; an event `onScroll` declines, and every
// other event, goes on through the application (so the row's own scrolling still sees it).
// (The window preview panel has its own tracker, for the bottom edge only.) [main]
class DockScrollWheelTracker : public QObject {
    Q_OBJECT

public:
    // True when it consumed the event.
    using OnScroll = std::function<bool(const ScrollEvent&)>;

    // Watches the application's events while `view` lives, when `install`.
    explicit DockScrollWheelTracker(QWidget* view, bool install = true);
    ~DockScrollWheelTracker() override;

    DockPosition position = DockPosition::bottom;
    bool routesVerticalWheelFallback = false;
    OnScroll onScroll;

    // True when the event is swallowed.
    bool filterScrollEvent(const ScrollEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool deliver(const ScrollEvent& event) const { return onScroll && onScroll(event); }

    QPointer<QWidget> view_;
    bool installed_ = false;
    ScrollWheelRule rule_;
    bool inMomentum_ = false;
};

}  // namespace varomint
