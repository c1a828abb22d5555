#pragma once

#include "VaroMint_Pro/dock/icons/DockAdornmentText.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace varomint {

class DockIconHoverState;

// The name under or beside a tile's icon, laid out at the magnification s it is drawn at
// (never below 1) and scaled back: it fits the icon's width less 4 points each side, in the
// secondary text colour, and fades out while the tile is hovered (the tooltip names it then),
// on the hover spring. [main]
class DockIconHoverLabel : public QWidget {
    Q_OBJECT

public:
    struct Layout {
        double scale = 1;
        double fitWidth = 1;  // at least 1, even for an icon of 8 points or less
        double horizontalPadding = 0;
        double frameWidth = 0;
    };

    static Layout layout(double iconSize, double renderScale);
    static double opacityFor(bool isHovered) { return isHovered ? 0 : 1; }

    DockIconHoverLabel(QString text, double iconSize, double textSize, double renderScale,
                       DockIconHoverState* hoverState, QWidget* parent = nullptr);

    DockAdornmentText adornmentText() const;
    // The text sits on the widget's top edge (a top dock) or its bottom edge, so a band
    // folding away clips it from the icon's side.
    void setTopAnchored(bool topAnchored);
    double labelOpacity() const { return opacity_.value(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    double iconSize_;
    double textSize_;
    double renderScale_;
    bool topAnchored_ = false;
    QPointer<DockIconHoverState> hoverState_;
    AnimatedValue opacity_;
};

}  // namespace varomint
