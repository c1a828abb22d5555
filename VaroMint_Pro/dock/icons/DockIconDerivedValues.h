#pragma once

#include "VaroMint_Pro/dock/icons/DockIconState.h"
#include "VaroMint_Pro/ui/background/DockCardState.h"

namespace varomint {

struct DockIconInputs;

// What a tile computes from its fields on every evaluation: its scale, the label band, the
// areas of the icon, the corner radius, the badge, dimming and the card's state.
struct DockIconDerivedValues {
    double tileScale = 1;        // s: the magnification scale while magnification is on
    bool hasLabel = false;
    bool labelEligible = false;  // an idle or selected tile of at least 40 pt
    bool labelCollapsed = false;
    double labelBand = 0;        // L
    double iconArea = 0;         // A = iconSize - L
    double iconFace = 0;         // F
    double cornerRadius = 0;     // R: shapes the card and the hit area
    double insetPadding = 0;     // P
    bool badgeVisible = false;
    bool dimmed = false;
    double dimOpacity = 1;       // D
    DockCardState cardState = DockCardState::idle;
    bool noAppIdle = false;
    bool runningIdle = false;
    bool vertical = false;

    bool operator==(const DockIconDerivedValues&) const = default;

    // The hover values count only when the label collapses under magnification;
    // `cornerRadiusExtra` is the setting "cardCornerRadiusExtra".
    static DockIconDerivedValues of(const DockIconInputs& inputs, bool isHovered, bool isNearest,
                                    double cornerRadiusExtra);

    static double labelBandFor(double adornmentTextSize);
    static DockCardState cardStateFor(DockIconState state, bool dimmed);
    // The same values with the label band at `band` (one on its way), and the icon area and
    // face that follow from it.
    DockIconDerivedValues withLabelBand(double band, double iconSize, bool insetIcon) const;
    // The clip radius of the face, 0.2237 x s x F; not R.
    double faceClipRadius() const { return 0.2237 * tileScale * iconFace; }
};

}  // namespace varomint
