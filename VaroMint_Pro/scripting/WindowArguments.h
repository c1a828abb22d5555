#pragma once

#include "Quellarix/model/WindowFillArea.h"
#include "VaroMint_Pro/scripting/AutomationCommandError.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <expected>

namespace varomint {

// The texts the window actions take as arguments: numbers, frames, sizes and screen areas.
// Pure; the text is only read, never run or passed on.

// `count` numbers from pieces split at commas and white space, each piece a whole number.
// "<label> requires <count> numeric values." otherwise, a piece that is no number included.
[[nodiscard]] std::expected<QList<double>, AutomationCommandError> parseNumericValues(const QString& text, int count,
                                                                        const QString& label);

// "x,y,width,height": any finite origin, a finite size above zero.
[[nodiscard]] std::expected<QRectF, AutomationCommandError> parseWindowFrame(const QString& text, const QString& label);

// "width,height", both finite and above zero.
[[nodiscard]] std::expected<QSizeF, AutomationCommandError> parseWindowSize(const QString& text, const QString& label);

// "x,y", both finite.
[[nodiscard]] std::expected<QPointF, AutomationCommandError> parseWindowPosition(const QString& text, const QString& label);

// Trimmed, lower case, with "_" and blanks as "-": "Bottom Left" is "bottom-left".
QString normalizedPositionText(const QString& text);

// The area a position name stands for ("left", "top-right", "full"…).
[[nodiscard]] std::expected<quellarix::WindowFillArea, AutomationCommandError> parseWindowFillArea(const QString& text);

}  // namespace varomint
