#include "Quellarix/model/ManipulationQueue.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"

namespace quellarix {

namespace {
const QString kManipulationQueueLabel = QStringLiteral("com.quellarix.axManipulation");
}

platform::Queue& ManipulationQueue::queue() {
    return queue(platform::Platform::current());
}

platform::Queue& ManipulationQueue::queue(platform::Platform& platform) {
    // The executor keeps one queue per label for ever, so this is made once per platform.
    return platform.executor().serial(kManipulationQueueLabel, platform::QoS::userInitiated);
}

}  // namespace quellarix
