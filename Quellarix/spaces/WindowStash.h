#pragma once

#include "Quellarix/spaces/WindowSpaceError.h"

#include <QList>
#include <QtGlobal>

#include <expected>

namespace quellarix {

// A private space outside every display's managed spaces: windows moved into it leave every
// Desktop without being minimized, hidden or closed. Driven through SkyLight's bridged
// operations; every failure is operationUnavailable naming the missing class or method.
// Stateless and synchronous, on the caller's thread.
class WindowStash {
public:
    WindowStash() = delete;

    // A new stash space at absolute level 400.
    [[nodiscard]] static std::expected<quint64, WindowSpaceError> createSpace();
    // Moves the windows into the space and out of all their others; an empty list does nothing.
    [[nodiscard]] static std::expected<void, WindowSpaceError> addWindows(const QList<quint32>& windowIDs, quint64 spaceID);
    [[nodiscard]] static std::expected<void, WindowSpaceError> destroySpace(quint64 spaceID);
    [[nodiscard]] static std::expected<void, WindowSpaceError> setAbsoluteLevel(qint32 level, quint64 spaceID);

    // True only for a window the window server knows and lists on no space at all. A failed
    // space query or an unknown window is not stashed, so focusing never pulls a window
    // across spaces on a guess.
    static bool isWindowStashed(quint32 windowID);
};

}  // namespace quellarix
