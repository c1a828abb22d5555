#pragma once

#include "Platform/windows/QtOwnWindows.h"

namespace platform::x11 {

// Our windows when Qt shows them on an X server: as QtOwnWindows, and ordering below another
// window restacks the X windows, before the window is mapped, so it never shows above the
// window it belongs under. Main thread.
class X11OwnWindows final : public QtOwnWindows {
public:
    using QtOwnWindows::QtOwnWindows;

    // Whether Qt shows its windows on an X server.
    static bool isAvailable();

protected:
    void placeBelow(QWidget* window, QWidget* relativeTo) override;
};

}  // namespace platform::x11
