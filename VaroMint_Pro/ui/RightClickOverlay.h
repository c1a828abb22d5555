#pragma once

#include <QWidget>

#include <functional>

namespace varomint {

// An invisible child that covers its whole parent and claims only right-mouse presses: a right
// press anywhere over it runs the action (and neither that press, its release nor a context
// menu reaches the views below), while every other event passes to the views below as if it
// were not there. [main]
class RightClickOverlay : public QWidget {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    RightClickOverlay(Action action, QWidget* parent);
    ~RightClickOverlay() override;

    void setAction(Action action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool claims(const QPointF& globalPosition) const;

    Action action_;
    // A claimed press whose release is still to come.
    bool swallowRelease_ = false;
};

}  // namespace varomint
