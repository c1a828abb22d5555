#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"

#include <QPointer>

namespace varomint {

class MagnificationCoordinator;
class PanelCoordinator;

// The card behind a folder's inline items. It steps aside while the dock magnifies (the items
// then stand apart) and, without magnification, while the shared panel shows anything, so it
// never reads as a tile of its own; the change eases out over 0.15 s. [main]
class MagnificationAwareCardBackground : public DockCardBackground {
    Q_OBJECT

public:
    struct Fields {
        DockCardState state = DockCardState::running;
        bool isHovered = false;
        double cornerRadius = 0;
        DockPosition dockPosition = DockPosition::bottom;
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        double opacityScale = 1;
    };

    static constexpr double kFadeSeconds = 0.15;

    // 0 while the items magnify or, when they do not, while a panel is shown; else 1.
    static double targetOpacity(bool magnifying, bool panelDisplayed);

    MagnificationAwareCardBackground(Fields fields, PanelCoordinator* panels, QWidget* parent = nullptr);

    void setFields(Fields fields);
    const Fields& fields() const { return fields_; }
    // Reads the coordinator and the shared panel again.
    void updateFade();

private:
    Fields fields_;
    QPointer<PanelCoordinator> panels_;
    QMetaObject::Connection magnification_;
    AnimatedValue fade_;
};

}  // namespace varomint
