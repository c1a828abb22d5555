#pragma once

#include "VaroMint_Pro/previews/WindowPreviewInactiveState.h"

#include <QPointF>
#include <QString>

class QPainter;

namespace varomint {

// The mark over a faded thumbnail: why the window is not on screen.
struct InactiveWindowBadge {
    static constexpr double kSymbolSize = 26;  // the large-title font

    WindowPreviewInactiveState state = WindowPreviewInactiveState::minimized;

    QString symbolName() const;
    // "Minimized" or "Hidden", localized.
    QString accessibilityLabel() const { return label(state); }
    // Draws the badge centred on `centre`, with its soft shadow.
    void paint(QPainter& painter, QPointF centre) const;
};

}  // namespace varomint
