#pragma once

#include "VaroMint_Pro/settingsvalues/PreviewAction.h"

#include <functional>
#include <optional>

class QObject;

namespace varomint {

// What a preview panel reads of the dock's keyboard navigation: which icon's popover it asked
// for and the window selected in it. The dock's navigation controller provides it.
class PreviewNavigationSource {
public:
    virtual ~PreviewNavigationSource() = default;
    virtual std::optional<int> popoverRequestIndex() const = 0;
    // May lie outside the panel's list.
    virtual std::optional<int> selectedWindowIndex() const = 0;

    // What the panel's window actions hand to navigation while it owns the panel.
    virtual bool isActive() const { return false; }
    // Picks where the selection goes once the selected window is gone.
    virtual void prepareRemovalTarget() {}
    // Runs `action` on navigation's own selected window.
    virtual void performWindowAction(PreviewAction /*action*/) {}
    // Calls `changed` whenever what the panel reads here changes, while `receiver` lives.
    virtual void watch(QObject& /*receiver*/, std::function<void()> /*changed*/) {}
};

}  // namespace varomint
