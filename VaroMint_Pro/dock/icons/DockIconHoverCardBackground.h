#pragma once

#include "VaroMint_Pro/dock/icons/DockIconState.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"

#include <QColor>
#include <QList>
#include <QPointer>


namespace varomint {

class DockIconHoverState;

// A dock tile's card: drawn in the card indicator style, behind every tile that is not idle,
// and behind an idle tile only while hovered, when it has no application or its application
// runs. It follows the tile's hover state itself; showing and hiding ease on the hover spring.
// [main]
class DockIconHoverCardBackground : public DockCardBackground {
    Q_OBJECT

public:
    struct Inputs {
        bool useCardStyle = false;
        DockIconState iconState = DockIconState::idle;
        DockCardState cardState = DockCardState::idle;
        bool isNonAppIcon = false;   // idle, no running application behind it
        bool isRunningIdle = false;  // idle, a running application behind it
        double cornerRadius = 0;
        double strokeGapWidth = 0;
        DockPosition dockPosition = DockPosition::bottom;
        double opacityScale = 1;
        QList<QColor> tintColors;
    };

    DockIconHoverCardBackground(DockIconHoverState* hoverState, const Inputs& inputs, QWidget* parent = nullptr);

    void setInputs(const Inputs& inputs);
    // Whether the card shows for these inputs at this hover.
    static bool isShown(const Inputs& inputs, bool isHovered);
    // 0 hidden, 1 shown; between the two while the spring runs.
    double shownOpacity() const { return shown_.value(); }

private:
    void follow(bool animated);

    QPointer<DockIconHoverState> hoverState_;
    Inputs inputs_;
    AnimatedValue shown_;
};

// The card's border gap faces the dock's edge.
Qt::Edge screenEdge(DockPosition position);

}  // namespace varomint
