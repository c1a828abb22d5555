#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <functional>

class QMouseEvent;
class QWidget;
class QWindow;

namespace varomint {

// Widens where a dock tile takes presses: a band of `extent` points beyond the tile's side that
// faces the screen edge, so that a press between the tile and the screen edge reaches the tile
// while its layout stays as it is. A press in the band, and the moves and release that follow it,
// are handed to the tile in its own coordinates. Owned by the tile. [main]
class EdgePressArea : public QObject {
    Q_OBJECT

public:
    EdgePressArea(QWidget* tile, std::function<DockPosition()> edge, double extent);

    // The tile's rectangle with the band, in the tile's coordinates.
    QRectF area() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Watches the window the tile is shown in, which the tile may change.
    void attach();
    QPointF localOf(const QMouseEvent& event) const;
    void forward(const QMouseEvent& event);

    QPointer<QWidget> tile_;
    std::function<DockPosition()> edge_;
    double extent_;
    QPointer<QWindow> window_;
    bool forwarding_ = false;  // a press in the band is held down
};

}  // namespace varomint
