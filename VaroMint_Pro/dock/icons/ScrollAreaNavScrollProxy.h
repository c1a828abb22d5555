#pragma once

#include "VaroMint_Pro/dock/icons/KeyboardNavScrollProxy.h"
#include "VaroMint_Pro/dock/model/DockPosition.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QObject>
#include <QPointer>

class QScrollArea;

namespace varomint {

// The keyboard navigation's handle of a scrolling icon row built on a QScrollArea: it finds the
// tile by its name inside the row and moves the row along the dock's axis until the tile's
// centre is the viewport's, as far as the row's range allows. [main]
class ScrollAreaNavScrollProxy : public QObject, public KeyboardNavScrollProxy {
    Q_OBJECT

public:
    ScrollAreaNavScrollProxy(QScrollArea* area, DockPosition position);

    // The scroll value that centres a tile at `tileStart` of `tileLength` in a viewport of
    // `viewportLength`, kept within 0 and `maximum`.
    static int centredValue(double tileStart, double tileLength, double viewportLength, int maximum);

    void scrollToCentre(const QString& iconId, std::optional<SpringCurve> animation) override;

private:
    QPointer<QScrollArea> area_;
    DockPosition position_;
    Animation animation_;  // runs the spring as given: it comes scaled to the animation speed
};

}  // namespace varomint
