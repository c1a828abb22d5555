#pragma once

#include <QObject>

namespace varomint {

struct DockSettings;

// Whether the auto-hiding dock of one dock window is on screen. Written only by the show and
// hide rules; every slide, overlay and observer reads it. Main thread only.
class AutoHideState : public QObject {
    Q_OBJECT
public:
    // How a change is to be presented: slid by the slide spring, or jumped to at once.
    enum class Change { animated, withoutAnimation };
    Q_ENUM(Change)

    explicit AutoHideState(bool isVisible, QObject* parent = nullptr);

    // Hidden from the start only when auto-hide is on in mode "always": a window-overlap dock
    // waits for a window to cover it.
    static bool initialVisibility(const DockSettings& settings);

    bool isVisible() const { return visible_; }
    // Notifies only when the value changes.
    void setVisible(bool visible, Change change = Change::animated);

signals:
    void visibleChanged(bool isVisible, varomint::AutoHideState::Change change);

private:
    bool visible_;
};

}  // namespace varomint
