#pragma once

#include "Platform/process/RunOptions.h"
#include "Platform/process/RunResult.h"

#include <QString>
#include <QStringList>

namespace platform {

class ProgramTable;

// Starts the programs of the program table; any other path fails to launch. Never a shell:
// arguments reach the program as given. Thread-safe. run() blocks its thread until the program
// ends or is killed at the time limit, so a real program is never run on the main thread.
class Processes {
public:
    virtual ~Processes() = default;
    virtual bool launchDetached(const QString& executable, const QStringList& arguments) = 0;
    virtual RunResult run(const QString& executable, const QStringList& arguments, RunOptions options = {}) = 0;
    virtual ProgramTable& programs() = 0;
};

}  // namespace platform
