#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QPointer>
#include <QWidget>

namespace varomint {

// One slot of the footer strip holding a tile: `extent` long along the dock axis, `iconSize`
// across it, the tile an `iconSize` square in its centre. The slot takes ownership of the tile.
class FooterZoneFileSlot : public QWidget {
    Q_OBJECT

public:
    FooterZoneFileSlot(double extent, double iconSize, DockPosition dockPosition, QWidget* content,
                       QWidget* parent = nullptr);

    // The slot's size for a dock edge.
    static QSizeF slotSize(double extent, double iconSize, DockPosition dockPosition);
    // The tile's square, centred in a slot of `slot`.
    static QRectF contentRect(const QSizeF& slot, double iconSize);

    void setMetrics(double extent, double iconSize, DockPosition dockPosition);
    // The slot's size, for the strips that lay slots out at their hints.
    QSize sizeHint() const override;
    QWidget* content() const { return content_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    double extent_;
    double iconSize_;
    DockPosition dockPosition_;
    QPointer<QWidget> content_;
};

}  // namespace varomint
