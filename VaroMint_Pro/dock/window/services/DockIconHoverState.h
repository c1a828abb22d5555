#pragma once

#include <QObject>

namespace varomint {

// Whether the pointer is over one dock tile.
class DockIconHoverState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    bool isHovered() const { return isHovered_; }
    void setHovered(bool hovered) {
        if (hovered == isHovered_) return;
        isHovered_ = hovered;
        emit isHoveredChanged(hovered);
    }

signals:
    void isHoveredChanged(bool hovered);

private:
    bool isHovered_ = false;
};

}  // namespace varomint
