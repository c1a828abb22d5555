#pragma once

#include "VaroMint_Pro/previews/scroll/ScrollWheelEvent.h"
#include "VaroMint_Pro/previews/scroll/ScrollWheelRule.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace varomint {

// Watches the scroll-wheel events of one view's window (before any of its widgets sees them)
// and hands those it accepts to `onScroll`; an event for which `onScroll` returns true is
// swallowed. Which events it accepts is the scroll wheel rule of the bottom edge: vertical
// gestures, their momentum and vertical wheel steps.
class ScrollWheelTracker : public QObject {
    Q_OBJECT

public:
    using OnScroll = std::function<bool(const ScrollWheelEvent&)>;

    // Lives as the child of `view`.
    ScrollWheelTracker(QWidget* view, OnScroll onScroll);
    // The rule of another edge: on a side edge it takes horizontal gestures.
    ScrollWheelTracker(QWidget* view, DockPosition position, bool routesVerticalWheelFallback, OnScroll onScroll);
    ~ScrollWheelTracker() override;

    // Runs the rules and the handler on one event; true when it is swallowed.
    bool handle(const ScrollWheelEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> view_;
    OnScroll onScroll_;
    ScrollWheelRule rule_;
};

}  // namespace varomint
