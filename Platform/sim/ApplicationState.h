#pragma once

#include "Platform/app/Application.h"
#include "Platform/core/Types.h"
#include "Platform/core/Value.h"
#include "Platform/sim/AXBehaviour.h"
#include "Platform/sim/WindowState.h"

#include <QList>
#include <QString>

namespace platform::sim {

// A running application of the simulated desktop, with its windows.
struct ApplicationState {
    qint64 pid = 0;
    QString bundleIdentifier;
    QString name;
    QString path;
    Application::ActivationPolicy policy = Application::ActivationPolicy::regular;
    Duration launchDelay{};
    AXBehaviour ax;
    Value menus;
    bool reopenCreatesWindow = false;
    bool refusesTerminate = false;
    bool hidden = false;
    bool finishedLaunching = true;
    Value process;  // the process record (parent, start, ...)
    QList<WindowState> windows;

    bool operator==(const ApplicationState&) const = default;
};

}  // namespace platform::sim
