#pragma once

#include "VaroMint_Pro/dockmodel/DockPosition.h"

#include <QWidget>

class QBoxLayout;

namespace varomint {

// Children laid out along the dock's axis: top to bottom on the left or right edge, else left
// to right, centred, `spacing` apart. A change of edge re-lays the same children out. [main]
class PositionAwareStack : public QWidget {
    Q_OBJECT

public:
    PositionAwareStack(DockPosition position, double spacing, QWidget* parent = nullptr);

    void addWidget(QWidget* child);
    void setPosition(DockPosition position);
    DockPosition position() const { return position_; }

private:
    DockPosition position_;
    QBoxLayout* layout_;
};

}  // namespace varomint
