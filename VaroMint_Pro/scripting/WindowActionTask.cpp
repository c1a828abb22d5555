#include "VaroMint_Pro/scripting/WindowActionTask.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"

namespace varomint {

void startWindowActionTask(platform::Task<void> operation) {
    platform::spawn(platform::Platform::current().executor().main(), std::move(operation));
}

}  // namespace varomint
