#pragma once

#include "Platform/exec/Task.h"
#include "Platform/screens/Screen.h"
#include "Quellarix/model/CapturedWindow.h"
#include "Quellarix/spaces/WindowSpaceMoveError.h"
#include "Quellarix/spaces/WindowSpaceError.h"

#include <QList>
#include <QRectF>

#include <expected>
#include <optional>

namespace quellarix {

// The space operations of one captured window (its id is the window number).
class CapturedWindowSpaces {
public:
    CapturedWindowSpaces() = delete;

    static QList<quint64> spaceIDs(const CapturedWindow& window);
    [[nodiscard]] static std::expected<void, WindowSpaceError> moveToSpace(const CapturedWindow& window, quint64 spaceID);
    [[nodiscard]] static std::expected<void, WindowSpaceError> moveToCurrentSpace(const CapturedWindow& window);

    // Moves the window to the space and, when it lies wholly off the screen's display, places
    // it on that screen's visible frame. The position change runs on the manipulation queue.
    static platform::Task<std::expected<void, WindowSpaceMoveError>> moveToSpaceOnScreen(CapturedWindow window,
                                                                                          quint64 spaceID,
                                                                                          platform::Screen screen);

    // The bounds of the display holding the window (window-server coordinates): its owning
    // display, else the screen it overlaps most (the earlier on a tie); none when none.
    static std::optional<QRectF> displayBounds(const CapturedWindow& window);
};

}  // namespace quellarix
