#pragma once

#include "VaroMint_Pro/previews/PreviewElementPosition.h"

namespace varomint {

// The slot of a card bar an element goes into: the column of its configured position.
enum class CardBarPlace { leading, center, trailing };

constexpr CardBarPlace cardBarPlace(PreviewElementPosition position) {
    switch (position) {
    case PreviewElementPosition::topLeading:
    case PreviewElementPosition::bottomLeading: return CardBarPlace::leading;
    case PreviewElementPosition::topCenter:
    case PreviewElementPosition::bottomCenter: return CardBarPlace::center;
    case PreviewElementPosition::topTrailing:
    case PreviewElementPosition::bottomTrailing: return CardBarPlace::trailing;
    }
    return CardBarPlace::leading;
}

// The element sits in the bar above the thumbnail (else in the one below it).
constexpr bool isTopPosition(PreviewElementPosition position) {
    return position == PreviewElementPosition::topLeading || position == PreviewElementPosition::topCenter ||
           position == PreviewElementPosition::topTrailing;
}

}  // namespace varomint
