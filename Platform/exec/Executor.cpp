#include "Platform/exec/Executor.h"

#include <QDebug>

namespace platform {

void Executor::reportViolation(const QString& what) { qWarning().noquote() << "executor:" << what; }

}  // namespace platform
