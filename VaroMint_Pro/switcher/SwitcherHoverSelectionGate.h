#pragma once

#include <QPointF>

#include <optional>

namespace varomint {

// Decides, for one switcher session, whether hovering a card selects it. Hover selects only
// once the pointer has moved: the first hover records where the pointer stands (unless the
// session knew it already), and hovers select from the first one more than a point away from
// there on. A card that merely lies under a still pointer when the panel appears is therefore
// never selected. A keyboard step starts it over.
class SwitcherHoverSelectionGate {
public:
    // Starts over with the pointer at `origin`; without one the next hover records it.
    void reset(std::optional<QPointF> origin);

    // A hover with the pointer at `pointer` (any fixed coordinate space); true when it selects.
    bool hover(QPointF pointer);

    bool hasMoved() const { return moved_; }

private:
    std::optional<QPointF> origin_;
    bool moved_ = false;
};

}  // namespace varomint
