#pragma once

#include "Platform/process/ProgramTable.h"

#include <QString>

namespace platform {

// A program-table handler that runs the real executable at `path` with the call's arguments as
// its argv (QProcess, no shell). A run is killed at the call's time limit; standard input is
// empty, standard error is ours, standard output ours unless captured.
ProgramTable::Handler executableProgram(const QString& path);

}  // namespace platform
