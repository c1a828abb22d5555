#pragma once

#include "Platform/screens/Screen.h"
#include "Quellarix/model/CapturedWindow.h"
#include "VaroMint_Pro/scripting/AutomationCommandError.h"

#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QString>

#include <expected>
#include <optional>

namespace quellarix {
class Quellarix;
}

namespace varomint {

// How scripts see tracked windows: the window record, the window list and its order, the
// window specifier, and a window's frame and display. Main thread; reads only.

// The record of the window; with `includePreview`, "previewImageBase64" when an image is cached.
QJsonObject windowRecord(const quellarix::Quellarix& facade, const quellarix::CapturedWindow& window,
                         bool includePreview);

// The frame in the desktop's coordinates (top-left origin, y down) read through accessibility,
// else the tracked bounds, which the window server counts the same way.
QRectF windowDesktopFrame(const quellarix::CapturedWindow& window);

// The window's display: by its owning display id, else by overlap, else the main screen.
std::optional<platform::Screen> screenForWindow(const quellarix::CapturedWindow& window);

// {"x", "y", "width", "height"}.
QJsonObject frameRecord(const QRectF& rect);

// Every tracked window of every tracked application but the program's own, each once, most
// recently used first.
QList<quellarix::CapturedWindow> allTrackedWindows(quellarix::Quellarix& facade);

// All tracked windows for no (or a blank) specifier, else the named application's windows.
[[nodiscard]] std::expected<QList<quellarix::CapturedWindow>, AutomationCommandError> windowsForApplicationSpecifier(
    quellarix::Quellarix& facade, const std::optional<QString>& specifier);

// "active" or a numeric window id.
[[nodiscard]] std::expected<quellarix::CapturedWindow, AutomationCommandError> resolveWindowSpecifier(quellarix::Quellarix& facade,
                                                                                  const QString& text);

}  // namespace varomint
