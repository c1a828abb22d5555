#include "VaroMint_Pro/dock/icons/DockIconEnvironment.h"

#include "Platform/core/Platform.h"
#include "Platform/haptics/Haptics.h"
#include "VaroMint_Pro/dock/window/services/DockIconHoverSuppression.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

#include <QPointer>
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/ui/HapticThreshold.h"

namespace varomint {

namespace {

std::function<void()> hapticFrom(HapticIntensity threshold, platform::Haptics::Pattern pattern) {
    return [threshold, pattern] {
        if (hapticFeedbackPlays(Defaults::standard().get(SettingsKeys::hapticIntensity()), threshold))
            platform::Platform::current().haptics().perform(pattern);
    };
}

}  // namespace

DockIconEnvironment DockIconEnvironment::system(const DockFrameRegistry* frameRegistry, PanelCoordinator* panel) {
    auto screenFrame = [frameRegistry](const QString& id) -> std::optional<QRectF> {
        return frameRegistry ? frameRegistry->screenFrame(id) : std::nullopt;
    };
    auto displayed = [panel = QPointer(panel)]() -> std::optional<QString> {
        return panel ? panel->currentlyDisplayedID() : std::nullopt;
    };
    return {std::move(screenFrame),
            PointerState::system(),
            std::move(displayed),
            &DockIconHoverSuppression::shared(),
            hapticFrom(HapticIntensity::medium, platform::Haptics::Pattern::alignment),
            hapticFrom(HapticIntensity::full, platform::Haptics::Pattern::generic),
            hapticFrom(HapticIntensity::light, platform::Haptics::Pattern::levelChange)};
}

}  // namespace varomint
