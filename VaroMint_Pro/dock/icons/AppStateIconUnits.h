#pragma once

#include <functional>

namespace varomint {

class AppStateIconView;

// The behaviour units an application tile calls; each is built beside the tile and handed in by
// its builder. A unit left empty does nothing, and an empty long press or middle click leaves the
// tile without that action.
struct AppStateIconUnits {
    // Click decisions: what a primary click does.
    std::function<void(AppStateIconView&)> tap;
    // Hover and dock previews: the long-press action (previews), the pointer entering or leaving
    // the tile, and the tile going away.
    std::function<void(AppStateIconView&)> requestPreviews;
    std::function<void(AppStateIconView&, bool hovering)> hoverChanged;
    std::function<void(AppStateIconView&)> disappeared;
    // Gestures: the middle button; the right button (the tile's actions panel).
    std::function<void(AppStateIconView&)> middleClick;
    std::function<void(AppStateIconView&)> rightClick;
    // The builder handed new fields; units that keep a copy of the tile's values refresh it.
    std::function<void(AppStateIconView&)> fieldsChanged;
};

}  // namespace varomint
