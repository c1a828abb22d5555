#pragma once

#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "Quellarix/model/CapturedWindow.h"
#include "Quellarix/model/WindowOperationError.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Queue;
}

namespace quellarix {
class Quellarix;
}

namespace varomint {

// Brings `window` forward: back from the stash when it is on no desktop space, focused, and the
// pointer centred in it by `centreMouse` (which applies its own setting) once focused.
platform::Task<quellarix::WindowOperationResult<>> bringWindowToFront(
    std::shared_ptr<quellarix::Quellarix> facade, quellarix::CapturedWindow window,
    std::function<void(const quellarix::CapturedWindow&)> centreMouse);

// Repeated clicks on one application tile bring its windows forward one after another in an
// order that outlives windows opening and closing between clicks; a tile bound to one window
// brings that window. The state is the last tile identity (its key), the last window and the
// order; a click on another identity starts a new order. One lives for the whole program and
// is shared by every dock. [main]
class WindowCycler {
public:
    struct Services {
        // Moves the pointer into the focused window when its setting is on.
        std::function<void(const quellarix::CapturedWindow&)> centreMouse;
        // Opens or activates the tile's application; empty: DockAppState::activateOrLaunch.
        std::function<void(const DockAppState&)> launch;
    };

    WindowCycler(platform::Queue& main, quellarix::Quellarix& facade, Services services);
    // The window tasks still running are cancelled.
    ~WindowCycler();
    WindowCycler(const WindowCycler&) = delete;
    WindowCycler& operator=(const WindowCycler&) = delete;

    void cycle(const DockAppState& state);
    void activateWindowTile(const DockAppState& state);
    // Forgets the remembered cycle: the next click starts a new order.
    void reset();

    const std::optional<QString>& lastAppKey() const { return lastAppKey_; }
    std::optional<quint32> lastWindowID() const { return lastWindowID_; }
    const QList<quint32>& cycleOrder() const { return cycleOrder_; }

private:
    void launch(const DockAppState& state, const QString& why, const QString& detail = {}) const;
    void bringForward(const QString& key, const quellarix::CapturedWindow& target);
    void focusKnownWindow(const DockAppState& state);
    void start(platform::Task<void> task);

    platform::Queue& main_;
    std::shared_ptr<quellarix::Quellarix> facade_;
    Services services_;
    std::optional<QString> lastAppKey_;
    std::optional<quint32> lastWindowID_;
    QList<quint32> cycleOrder_;
    QList<platform::TaskHandle<void>> tasks_;
};

}  // namespace varomint
