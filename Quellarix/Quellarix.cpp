#include "Quellarix/Quellarix.h"

#include "Quellarix/system/GlobalHeadless.h"
#include "Quellarix/tracking/WindowTracker.h"

namespace quellarix {

namespace {

std::unique_ptr<Quellarix>& sharedInstance() {
    static std::unique_ptr<Quellarix> instance;
    return instance;
}

}  // namespace

Quellarix& Quellarix::shared() {
    auto& instance = sharedInstance();
    if (!instance) instance.reset(new Quellarix());
    return *instance;
}

void Quellarix::resetSharedForTesting() { sharedInstance().reset(); }

Quellarix::Quellarix() : tracker_(WindowTracker::create()) {}

Quellarix::~Quellarix() { tracker_->stopTracking(); }

void Quellarix::setHeadless(bool headless) {
    globalHeadless.store(headless, std::memory_order_relaxed);
    tracker_->setHeadless(headless);  // writes discovery's screenshot service too
    if (headless_ == headless) return;
    headless_ = headless;
    emit headlessChanged(headless);
}

void Quellarix::invalidateWindows(qint32 pid) {
    // No per-application window state is kept yet, so there is nobody to tell.
    Q_UNUSED(pid);
}

}  // namespace quellarix
