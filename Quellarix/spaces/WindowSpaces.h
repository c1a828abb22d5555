#pragma once

#include "Platform/screens/Screen.h"
#include "Quellarix/spaces/ManagedDisplay.h"
#include "Quellarix/spaces/WindowSpaceError.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>

#include <expected>
#include <optional>

namespace platform {
class Value;
}

namespace quellarix {

// The desktop spaces of the window server, read and changed through SkyLight. Stateless;
// callable from any thread.
class WindowSpaces {
public:
    WindowSpaces() = delete;

    // The managed displays in the window server's order; entries that do not parse are
    // skipped. operationUnavailable("SLSCopyManagedDisplaySpaces") when the entry point is
    // missing or its answer is not a list of dictionaries.
    [[nodiscard]] static std::expected<QList<ManagedDisplay>, WindowSpaceError> managedDisplays();

    // One per-display dictionary; nothing without an identifier or a readable current space.
    static std::optional<ManagedDisplay> parseManagedDisplay(const platform::Value& entry);

    // The screen whose display number (in decimal) or display UUID is the identifier.
    static std::optional<platform::Screen> screenForDisplay(const QString& displayIdentifier);
    static std::optional<quint32> displayID(const platform::Screen& screen);
    static std::optional<QString> displayUUID(const platform::Screen& screen);

    // The current space of the display under the pointer, else of the first display;
    // currentSpaceUnavailable with no display.
    [[nodiscard]] static std::expected<quint64, WindowSpaceError> currentSpaceID();
    // The same for a pointer at `mouseLocation` (screen coordinates, bottom-left origin).
    [[nodiscard]] static std::expected<quint64, WindowSpaceError> currentSpaceID(QPointF mouseLocation);
    // {display number, UUID} of the first screen whose frame holds the point; none when no
    // screen does or it has no display number.
    static std::optional<QSet<QString>> pointerDisplayIdentifiers(QPointF mouseLocation);

    // The spaces holding the window; empty when it is on none or the query fails.
    static QList<quint64> spacesForWindow(quint32 windowID);
    // The same, but none when the window server gave no list: a failed query is not "no space".
    static std::optional<QList<quint64>> querySpacesForWindow(quint32 windowID);

    // Moves the windows into a managed space. invalidSpace when no display lists the space;
    // operationUnavailable naming the missing SkyLight class or method. Windows already in the
    // space are left alone, and with none left nothing reaches the window server.
    [[nodiscard]] static std::expected<void, WindowSpaceError> moveWindows(const QList<quint32>& windowIDs, quint64 spaceID);
    [[nodiscard]] static std::expected<void, WindowSpaceError> moveWindow(quint32 windowID, quint64 spaceID);
    [[nodiscard]] static std::expected<void, WindowSpaceError> moveWindowToCurrentSpace(quint32 windowID);
    [[nodiscard]] static std::expected<void, WindowSpaceError> moveWindowsToCurrentSpace(const QList<quint32>& windowIDs);

    // Where a window with bounds `window` goes on `target` (window-server coordinates): at
    // its relative place on `source` when that has an area, else centred; then clamped so it
    // stays inside `target` as far as its size allows (a larger window sits at the top left).
    static QPointF mappedOrigin(const QRectF& window, const std::optional<QRectF>& source, const QRectF& target);
};

}  // namespace quellarix
