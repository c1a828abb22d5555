#pragma once

#include <functional>

namespace corvalle {

// The program's one way to restart itself, handed to the library by the application: it starts
// a new instance and, when that cannot be started, tells the user and keeps this one running.
// Every restart the settings library offers (the restart dialog, the settings window) calls the
// routine it was given and never starts or ends a process of its own.
using ApplicationRestart = std::function<void()>;

}  // namespace corvalle
