#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/SlotRegion.h"

#include <QPointer>
#include <QSizeF>
#include <QWidget>

namespace varomint {

class DockIconHoverState;

// The gear of the dock's settings control: turned a quarter and accent-coloured while its
// owner's hover state says hovered, optionally on a card. In the dock the settings pill owns
// hover, press and click, so the button takes no input. [main]
class DockSettingsButton : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        double iconSize = 48;
        DockPosition dockPosition = DockPosition::bottom;
        double cardRadius = 0;
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        SlotRegion magnificationRegion = SlotRegion::leadingAccessory;
        double contentsScaleBoost = 1;
        QPointer<DockIconHoverState> externalHoverState;
        QString iconId;
    };

    // Sizes in points; compact shortens only the extent along the row.
    struct Geometry {
        QSizeF glyphFrame;
        QSizeF button;
        double cardCornerRadius = 0;
    };
    static Geometry geometry(double iconSize, DockPosition position, bool compact, double cardRadius);

    explicit DockSettingsButton(Fields fields, QWidget* parent = nullptr);

    const Fields& fields() const { return fields_; }
    bool isHovered() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DockIconHoverState& hoverState() const;

    Fields fields_;
    DockIconHoverState* ownHoverState_;  // child; used without an owner's
};

}  // namespace varomint
