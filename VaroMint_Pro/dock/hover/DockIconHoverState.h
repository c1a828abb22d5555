#pragma once

#include <QObject>

namespace varomint {

// Whether one dock tile's hover session is active, as its decorations see it. Shared by the
// tile and every decoration that changes with hover; writing the value it holds notifies no one.
class DockIconHoverState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isHovered READ isHovered WRITE setHovered NOTIFY isHoveredChanged)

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
