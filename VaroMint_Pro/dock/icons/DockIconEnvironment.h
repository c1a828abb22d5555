#pragma once

#include "VaroMint_Pro/ui/PointerState.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

class DockFrameRegistry;
class DockIconHoverSuppression;
class PanelCoordinator;

// What a dock tile asks of its window and of the system: the frames on screen, the pointer,
// the shared panel, the scroll suppression and the haptics. `system()` gives the program's.
struct DockIconEnvironment {
    // A tile's frame on screen by id (bottom-left origin); none when it has not been reported.
    std::function<std::optional<QRectF>(const QString& id)> screenFrame;
    PointerState pointer;
    // The id of what the shared panel shows; none while it shows nothing or is gone.
    std::function<std::optional<QString>()> displayedPanelID;
    DockIconHoverSuppression* suppression = nullptr;  // none suppresses no hover
    std::function<void()> hoverHaptic;       // alignment pattern from "medium" intensity up
    std::function<void()> activationHaptic;  // generic pattern at "full" intensity only
    std::function<void()> gestureHaptic;     // level-change pattern unless feedback is off
    // The stable identifier of the display the tiles are on; keyboard navigation runs on one.
    std::optional<QString> panelScreen;

    // `frameRegistry` is the dock window's, which outlives its tiles; `suppression` is the one
    // the program's docks share.
    static DockIconEnvironment system(const DockFrameRegistry* frameRegistry, PanelCoordinator* panel,
                                      DockIconHoverSuppression* suppression);
};

}  // namespace varomint
