#pragma once

#include <QRegion>

class QWidget;

namespace varomint {

// Panel content that draws no background of its own. While nothing composes, the panel window
// showing it is cut to what the content draws instead of being filled across its outline; every
// other panel keeps its filled outline. [main]
class PanelContentShape {
public:
    virtual ~PanelContentShape() = default;
    // What the content draws now, in its own coordinates.
    virtual QRegion drawnShape() const = 0;

protected:
    // Tells the panel window showing `content` (the implementing widget) that `drawnShape` changed.
    static void drawnShapeChanged(QWidget& content);
};

}  // namespace varomint
