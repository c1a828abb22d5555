#include "VaroMint_Pro/ui/background/DockCardStateLook.h"

namespace varomint {

DockCardStateLook DockCardStateLook::of(DockCardState state) {
    using enum Tone;
    switch (state) {
    case DockCardState::idle: return {primary, 0.15, 0.08, 0.12, true, gray, 0.2, 0};
    case DockCardState::launching: return {accent, 0.25, 0.08, 0.12, true, accent, 0.3, 0};
    case DockCardState::openMinimized: return {primary, 0.13, 0, 0.09, true, gray, 0.12, 0};
    case DockCardState::running: return {primary, 0.17, 0.08, 0.14, true, gray, 0.24, 0};
    case DockCardState::focused: return {accent, 0.25, 0.08, 0.12, true, accent, 0.3, 0};
    case DockCardState::pendingSelection: return {accent, 0.15, 0, 0.1, true, accent, 0.2, 0};
    case DockCardState::auxiliary: return {primary, 0.08, 0.08, 0, false, accent, 0.3, 0.075};
    }
    return {};
}

}  // namespace varomint
