#pragma once

#include "VaroMint_Pro/dock/motion/scroll/PagedDockControlItem.h"

#include <QList>
#include <QWidget>

namespace varomint {

// The control-panel drawer's frame until the control panel fills it: the empty action strip
// card beside the display's dock profiles, its own one marked. It takes no input. [main]
class ControlPanelDrawerStandIn : public QWidget {
    Q_OBJECT

public:
    static constexpr double kWidth = 290;
    static constexpr double kPadding = 10;
    static constexpr double kColumnSpacing = 6;
    static constexpr double kStripWidth = 56;

    ControlPanelDrawerStandIn(QList<PagedDockControlItem> profiles, int displayProfileIndex, QWidget* parent = nullptr);

    // The larger of "panelCornerRadius" minus 4 and 8.
    static double stripCornerRadius(double panelCornerRadius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* strip_;  // child
};

}  // namespace varomint
