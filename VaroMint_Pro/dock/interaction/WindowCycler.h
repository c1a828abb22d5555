#pragma once

#include "Platform/exec/TaskHandle.h"
#include "Quellarix/model/CapturedWindow.h"
#include "VaroMint_Pro/dock/model/DockAppState.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace platform {
class Queue;
}
namespace quellarix {
class Quellarix;
}

namespace varomint {

// Brings an application's windows forward one after another as its tile is clicked. Remembers
// the application and the window it brought forward last; a click on another application starts
// over at that application's first window. Focus requests run as tasks on `main` and go with
// the cycler. [main]
class WindowCycler {
public:
    WindowCycler(platform::Queue& main, quellarix::Quellarix& facade);
    ~WindowCycler();
    WindowCycler(const WindowCycler&) = delete;
    WindowCycler& operator=(const WindowCycler&) = delete;

    // Launches or reopens the application when it has no running instance or no windows,
    // focuses its first window on the first click, and the next one after that.
    void cycle(const DockAppState& state);
    // For a tile bound to one window: that window becomes the cycle position and comes to the
    // front; when it is gone, a plain cycle.
    void activateWindowTile(const DockAppState& state);
    // Forgets the remembered cycle.
    void reset();

    const std::optional<QString>& appKey() const { return appKey_; }
    std::optional<quint32> lastWindowID() const { return lastWindowID_; }

private:
    void focus(const DockAppState& state, const QList<quellarix::CapturedWindow>& windows, qsizetype index);

    platform::Queue& main_;
    std::weak_ptr<quellarix::Quellarix> facade_;
    std::optional<QString> appKey_;
    std::optional<quint32> lastWindowID_;
    platform::TaskHandle<void> focusTask_;
};

}  // namespace varomint
