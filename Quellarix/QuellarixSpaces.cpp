#include "Quellarix/Quellarix.h"

#include "Quellarix/spaces/WindowSpaces.h"

namespace quellarix {

std::expected<void, WindowSpaceError> Quellarix::moveWindowToSpace(const CapturedWindow& window, quint64 spaceID) {
    auto moved = WindowSpaces::moveWindows({window.id}, spaceID);
    if (moved) invalidateWindows(window.ownerPID);
    return moved;
}

std::expected<void, WindowSpaceError> Quellarix::moveWindowByIDToSpace(quint32 windowID, quint64 spaceID) {
    auto moved = WindowSpaces::moveWindows({windowID}, spaceID);
    if (moved) invalidateWindow(windowID);
    return moved;
}

std::expected<void, WindowSpaceError> Quellarix::bringWindowToCurrentSpace(quint32 windowID) {
    const auto current = WindowSpaces::currentSpaceID();
    if (!current) return std::unexpected(current.error());
    return moveWindowByIDToSpace(windowID, *current);
}

std::expected<void, WindowSpaceError> Quellarix::bringWindowToCurrentSpace(const CapturedWindow& window) {
    const auto current = WindowSpaces::currentSpaceID();
    if (!current) return std::unexpected(current.error());
    return moveWindowToSpace(window, *current);
}

std::expected<QList<ManagedDisplay>, WindowSpaceError> Quellarix::managedDisplays() const {
    return WindowSpaces::managedDisplays();
}

std::expected<quint64, WindowSpaceError> Quellarix::currentSpaceID() const { return WindowSpaces::currentSpaceID(); }

QList<quint64> Quellarix::spacesForWindow(const CapturedWindow& window) const {
    return WindowSpaces::spacesForWindow(window.id);
}

}  // namespace quellarix
