#include "VaroMint_Pro/dock/view/modifiers/UpdateOverlayLook.h"

namespace varomint {

UpdateOverlayLook UpdateOverlayLook::of(Phase phase, double progress) {
    const auto updating = [](double fill) { return UpdateOverlayLook{kDimmedOpacity, false, fill}; };
    switch (phase) {
    case Phase::idle: return {};
    case Phase::downloading: return updating(0.5 * progress);
    case Phase::extracting: return updating(0.5 + 0.5 * progress);
    case Phase::readyToInstall:
    case Phase::installing: return updating(1.0);
    }
    return {};
}

}  // namespace varomint
