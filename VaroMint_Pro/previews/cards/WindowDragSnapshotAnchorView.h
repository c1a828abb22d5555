#pragma once

#include <QWidget>

#include <functional>

namespace varomint {

// An invisible view behind a card that tells its owner when it is on screen in a window (with
// itself) and when it leaves it (with nothing), so that the card can be captured while dragged.
// It never takes the pointer from the card above it. [main]
class WindowDragSnapshotAnchorView : public QWidget {
    Q_OBJECT

public:
    using OnViewChanged = std::function<void(QWidget* view)>;

    explicit WindowDragSnapshotAnchorView(QWidget* parent = nullptr);
    ~WindowDragSnapshotAnchorView() override;

    void setOnViewChanged(OnViewChanged callback) { onViewChanged_ = std::move(callback); }
    const OnViewChanged& onViewChanged() const { return onViewChanged_; }
    // Inside a window that is shown.
    bool hasWindow() const;

protected:
    bool event(QEvent* event) override;

private:
    void report();

    OnViewChanged onViewChanged_;
};

}  // namespace varomint
