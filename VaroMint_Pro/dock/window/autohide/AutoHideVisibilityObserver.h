#pragma once

#include <QObject>

#include <functional>

namespace varomint {

class AutoHideState;

// Reports changes of the hidden state to its owner: the slid-off-screen value (auto-hide in force
// and the dock away) and any change of `isVisible`. Neither fires for the initial values.
class AutoHideVisibilityObserver : public QObject {
    Q_OBJECT
public:
    AutoHideVisibilityObserver(AutoHideState& state, bool shouldAutoHide, std::function<void(bool)> onSlideOffscreenChanged,
                               std::function<void()> onVisibilityChanged, QObject* parent = nullptr);

    // The owner's auto-hide rule may have changed.
    void setShouldAutoHide(bool shouldAutoHide);

private:
    void reevaluate();

    AutoHideState& state_;
    bool shouldAutoHide_;
    bool offscreen_;
    std::function<void(bool)> onSlideOffscreenChanged_;
    std::function<void()> onVisibilityChanged_;
};

}  // namespace varomint
