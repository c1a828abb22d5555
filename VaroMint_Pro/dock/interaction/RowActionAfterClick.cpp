#include "VaroMint_Pro/dock/interaction/RowActionAfterClick.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

namespace varomint {

void runAfterClick(std::function<void()> action) {
    if (action) platform::Platform::current().executor().main().post(std::move(action));
}

}  // namespace varomint
