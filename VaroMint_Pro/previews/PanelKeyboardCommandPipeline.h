#pragma once

#include "Platform/input/KeyEvent.h"
#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/previews/WindowPreviewKeyboardConfig.h"

#include <functional>
#include <optional>

namespace varomint {

// The key handler a preview-style panel puts in front of its own: a key bound to a preview
// action runs it on the panel's current target; every other event, and a bound key while the
// panel has no target, goes to the panel's own handling.
template <typename Target>
struct PanelKeyboardCommandPipeline {
    WindowPreviewKeyboardConfig previewKeyboardConfig;
    std::function<std::optional<Target>()> previewActionTarget;
    std::function<void(PreviewAction, const Target&)> performPreviewAction;
    std::function<bool(const platform::KeyEvent&)> fallbackHandler;

    bool handle(const platform::KeyEvent& event) const {
        const WindowPreviewKeyboardConfig& config = previewKeyboardConfig;
        if (event.isKeyDown() && config.shortcutsEnabled && config.previewsEnabled) {
            for (const PreviewKeyboardActionBinding& binding : config.actionBindings) {
                if (binding.keyCode != event.keyCode) continue;
                // Only the first binding of the key counts.
                if (const std::optional<Target> target = previewActionTarget ? previewActionTarget() : std::nullopt) {
                    if (performPreviewAction) performPreviewAction(binding.action, *target);
                    return true;
                }
                break;
            }
        }
        return fallbackHandler ? fallbackHandler(event) : false;
    }
};

}  // namespace varomint
