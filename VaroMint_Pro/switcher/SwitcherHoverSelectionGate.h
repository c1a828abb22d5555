#pragma once

#include <QPointF>

#include <optional>

namespace varomint {

// Decides, for one switcher session, whether hovering a card selects it. Hover selects only
// once the pointer has moved: the first hover records where the pointer stands, and hovers
// select from the first one more than a point away from there on. A card that merely lies
// under a still pointer when the panel appears is therefore never selected.
class SwitcherHoverSelectionGate {
public:
    explicit SwitcherHoverSelectionGate(bool hoverSelectionEnabled) : enabled_(hoverSelectionEnabled) {}

    // A hover event at `pointer` (any fixed coordinate space); true when it selects the card.
    bool hover(QPointF pointer);

private:
    bool enabled_;
    std::optional<QPointF> origin_;
    bool moved_ = false;
};

}  // namespace varomint
