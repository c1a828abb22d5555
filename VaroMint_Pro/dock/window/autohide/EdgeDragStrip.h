#pragma once

#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

class DragOnlyDropReceiver;

// An invisible strip along the dock's edge that notices a drag of the dock's accepted kinds
// hovering over it and refuses the drop itself. Its owner places it while it takes hits and
// takes it away otherwise. [main]
class EdgeDragStrip : public QWidget {
    Q_OBJECT

public:
    EdgeDragStrip(std::function<void(bool targeted)> hoverChanged, QWidget* parent);
    ~EdgeDragStrip() override;

    // Where the strip lies in its parent; none takes it away.
    void place(const std::optional<QRectF>& frame);
    bool isTargeted() const { return targeted_; }

private:
    void setTargeted(bool targeted);

    std::function<void(bool)> hoverChanged_;
    DragOnlyDropReceiver* receiver_ = nullptr;  // child
    bool targeted_ = false;
};

}  // namespace varomint
