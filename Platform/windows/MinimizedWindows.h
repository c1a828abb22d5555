#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace platform {

// The windows the desktop keeps minimized, as its window manager knows them, in the order they
// were minimized: where no system Dock lists minimized windows as items of their own, this is
// the list. Thread-safe.
class MinimizedWindows {
public:
    struct Window {
        quint32 windowID = 0;
        QString title;
        bool operator==(const Window&) const = default;
    };

    virtual ~MinimizedWindows() = default;

    virtual QList<Window> windows() = 0;
    // Brings the window back on screen, in front; false when it is no longer minimized.
    virtual bool restore(quint32 windowID) = 0;
    // `changed` runs, on any thread, after a window was minimized, restored, renamed or closed.
    virtual Subscription observe(Cb<> changed) = 0;
};

// A desktop whose window manager tells of no minimized windows.
class NoMinimizedWindows final : public MinimizedWindows {
public:
    QList<Window> windows() override { return {}; }
    bool restore(quint32) override { return false; }
    Subscription observe(Cb<>) override { return {}; }
};

}  // namespace platform
