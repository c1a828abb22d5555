#include "VaroMint_Pro/dock/icons/OptimisticLaunchGate.h"

#include "Platform/exec/Await.h"

namespace varomint {

OptimisticLaunchGate::OptimisticLaunchGate(platform::Queue& main, QObject* parent) : QObject(parent), main_(main) {}

OptimisticLaunchGate::~OptimisticLaunchGate() {
    if (timeoutTask_) timeoutTask_->cancel();
}

void OptimisticLaunchGate::setIsLaunching(bool launching) {
    if (launching == isLaunching_) return;
    isLaunching_ = launching;
    emit isLaunchingChanged(launching);
}

void OptimisticLaunchGate::begin() {
    setIsLaunching(true);
    if (timeoutTask_) timeoutTask_->cancel();
    timeoutTask_ = platform::spawn(main_, expire(QPointer(this)));
}

void OptimisticLaunchGate::cancel() {
    if (timeoutTask_) timeoutTask_->cancel();
    timeoutTask_.reset();
    setIsLaunching(false);
}

void OptimisticLaunchGate::cancelWhenStarted(bool started) {
    if (started) cancel();
}

platform::Task<void> OptimisticLaunchGate::expire(QPointer<OptimisticLaunchGate> gate) {
    const auto slept = co_await platform::sleep(kTimeout);
    // A restart may cancel the task after its sleep ended but before it resumed.
    if (!slept || co_await platform::isCancelled() || !gate) co_return;
    gate->setIsLaunching(false);
}

}  // namespace varomint
