#include "VaroMint_Pro/dock/icons/DockIconEnvironment.h"

#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/ui/HapticFeedback.h"

#include <QPointer>

namespace varomint {

DockIconEnvironment DockIconEnvironment::system(const DockFrameRegistry* frameRegistry, PanelCoordinator* panel,
                                                DockIconHoverSuppression* suppression) {
    auto screenFrame = [frameRegistry](const QString& id) -> std::optional<QRectF> {
        return frameRegistry ? frameRegistry->screenFrame(id) : std::nullopt;
    };
    auto displayed = [panel = QPointer(panel)]() -> std::optional<QString> {
        return panel ? panel->currentlyDisplayedID() : std::nullopt;
    };
    return {std::move(screenFrame),
            PointerState::system(),
            std::move(displayed),
            suppression,
            hapticIfMediumOrAbove,
            hapticIfFull,
            hapticIfLightOrAbove};
}

}  // namespace varomint
