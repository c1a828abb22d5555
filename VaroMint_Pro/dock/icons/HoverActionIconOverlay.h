#pragma once

#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

// An action glyph over blurred content (play or pause over a track's artwork). The blur eases
// on its own spring, the glyph on the hover spring; the glyph takes clicks only while shown and
// only when it has an action.
struct HoverActionIconOverlay {
    static constexpr SpringCurve kBlurSpring{0.35, 1};
    static constexpr double kHiddenGlyphScale = 0.9;
    static constexpr double kShadowRadius = 3;
    static constexpr double kShadowOffsetY = 1;  // downwards

    struct Look {
        double contentBlurRadius = 0;
        double glyphOpacity = 0;
        double glyphScale = 1;
        bool glyphIsButton = false;
        bool glyphTakesClicks = false;
        bool operator==(const Look&) const = default;
    };

    bool isVisible = false;
    QString systemName;
    double iconSize = 0;
    double blurRadius = 0;
    QColor foregroundColor;
    double foregroundOpacity = 1;
    double shadowOpacity = 0;
    std::function<void()> action;
    std::optional<QString> accessibilityLabel;

    Look look() const;
    QColor glyphColor() const;
    // The button's label; empty when none is given.
    QString buttonAccessibilityLabel() const { return accessibilityLabel.value_or(QString()); }
    // Runs the action when the glyph is a shown button; answers whether it ran.
    bool click() const;
};

}  // namespace varomint
