#pragma once

#include "VaroMint_Pro/ui/PointerState.h"
#include "VaroMint_Pro/ui/ScreenLayout.h"

namespace varomint {

class ScreenFunctionsState;

// The screen functions the program shares: the layout's, and those that remember between calls,
// in `state`, which every screen functions made with it share and which outlives them.
class ScreenFunctions : public ScreenLayout {
public:
    ScreenFunctions(platform::Screens& screens, ScreenFunctionsState& state);

    // The stable identifier of the display key below.
    QString stableIdentifier(const platform::Screen& screen) const;
    // computeDisplayKey's, worked out once per screen object and generation of the display layout.
    DisplayKey displayKey(const platform::Screen& screen) const;
    // After each change of the displays (the screen coordinator's handler): identifiers are
    // worked out afresh at their next use, so a display whose twin came or went changes form.
    void displaysChanged() const;
    // The screen under the pointer, else the main display's screen, else the one found last
    // (also when its display is gone), else an empty screen.
    platform::Screen screenUnderMouse(const PointerState& pointer) const;

private:
    ScreenFunctionsState& state_;
};

}  // namespace varomint
