#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QWidget>

namespace varomint {

// An empty slot of the footer strip: a faint rounded cubby with a dashed rim. It takes no
// pointer input, so clicks and drags reach what lies beneath (the tray's marquee).
class FooterZoneCubbySlot : public QWidget {
    Q_OBJECT

public:
    static constexpr double kFillOpacity = 0.035;
    static constexpr double kStrokeOpacity = 0.15;

    FooterZoneCubbySlot(double extent, double iconSize, DockPosition dockPosition, QWidget* parent = nullptr);

    void setMetrics(double extent, double iconSize, DockPosition dockPosition);
    // The slot's size, for the strips that lay slots out at their hints.
    QSize sizeHint() const override;
    // Draws a cubby into `rect`; `radius` is the dock background's corner radius.
    static void paint(QPainter& painter, const QRectF& rect, double radius, const QColor& primary);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double extent_;
    double iconSize_;
    DockPosition dockPosition_;
};

}  // namespace varomint
