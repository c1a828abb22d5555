#pragma once

#include "Quellarix/model/CapturedWindow.h"
#include "VaroMint_Pro/scripting/AutomationCommandError.h"

#include <QRectF>
#include <QSizeF>

#include <expected>

namespace varomint {

// The window's size as accessibility reads it now, when that gives a finite size above zero;
// else the size of its tracked bounds. Main thread; a synchronous call into the window's owner.
QSizeF currentWindowSize(const quellarix::CapturedWindow& window);

// The window's current size centred in the visible frame of its display (screen coordinates);
// a window larger than that frame starts left of or below it. "Could not resolve a screen for
// window <id>." when it has no display.
[[nodiscard]] std::expected<QRectF, AutomationCommandError> centeredWindowFrame(const quellarix::CapturedWindow& window);

}  // namespace varomint
