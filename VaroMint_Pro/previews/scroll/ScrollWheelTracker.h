#pragma once

#include "VaroMint_Pro/previews/scroll/ScrollWheelEvent.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace varomint {

// Watches the scroll-wheel events of one view's window (before any of its widgets sees them)
// and hands those it accepts to `onScroll`; an event for which `onScroll` returns true is
// swallowed. A trackpad gesture is passed on only when its vertical movement dominates as it
// begins (then until it ends), momentum only after a passed gesture, and a phaseless wheel
// event only when its vertical delta exceeds its horizontal one. This is the tracker of a view
// at the bottom of a panel, without the vertical wheel fallback of the dock's side positions.
class ScrollWheelTracker : public QObject {
    Q_OBJECT

public:
    using OnScroll = std::function<bool(const ScrollWheelEvent&)>;

    // Lives as the child of `view`.
    ScrollWheelTracker(QWidget* view, OnScroll onScroll);
    ~ScrollWheelTracker() override;

    // Runs the rules and the handler on one event; true when it is swallowed.
    bool handle(const ScrollWheelEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool accepts(const ScrollWheelEvent& event);

    // Where the running trackpad gesture stands: not yet decided (its first events carried no
    // movement), handed on, or kept back.
    enum class Gesture { none, deciding, passed, blocked };

    QPointer<QWidget> view_;
    OnScroll onScroll_;
    Gesture gesture_ = Gesture::none;
    // The last gesture was handed on; its momentum follows it.
    bool lastGesturePassed_ = false;
};

}  // namespace varomint
