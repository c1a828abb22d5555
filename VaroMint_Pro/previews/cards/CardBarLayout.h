#pragma once

#include "VaroMint_Pro/previews/cards/CardBarPlace.h"

namespace varomint {

// What one bar of a preview card holds. The button fields are set only in the bar on the
// buttons' side, the title fields only in the bar on the title's side.
struct CardBarLayout {
    bool buttonsShown = false;
    bool buttonsRevealedOnHover = false;
    bool titleShown = false;
    bool titleRevealedOnHover = false;
    CardBarPlace buttonsPlace = CardBarPlace::leading;
    CardBarPlace titlePlace = CardBarPlace::leading;

    // An element takes part when it is shown now or only waits for the pointer: its place is kept.
    bool buttonsTakePart() const { return buttonsShown || buttonsRevealedOnHover; }
    bool titleTakesPart() const { return titleShown || titleRevealedOnHover; }
    bool isEmpty() const { return !buttonsTakePart() && !titleTakesPart(); }

    bool operator==(const CardBarLayout&) const = default;
};

}  // namespace varomint
