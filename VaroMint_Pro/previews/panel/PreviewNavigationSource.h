#pragma once

#include <optional>

namespace varomint {

// What a preview panel reads of the dock's keyboard navigation: which icon's popover it asked
// for and the window selected in it. The dock's navigation controller provides it.
class PreviewNavigationSource {
public:
    virtual ~PreviewNavigationSource() = default;
    virtual std::optional<int> popoverRequestIndex() const = 0;
    // May lie outside the panel's list.
    virtual std::optional<int> selectedWindowIndex() const = 0;
    // Navigation runs now; while it does, it alone decides which card is highlighted. A source
    // that cannot tell is never active.
    virtual bool isActive() const { return false; }
};

}  // namespace varomint
