#pragma once

#include "Platform/app/Application.h"
#include "Platform/core/Subscribers.h"

#include <memory>

namespace platform {

class TerminationSignals;

// The application on the Qt event loop. SIGTERM and SIGINT terminate it cleanly, on the main
// thread, as terminate() does. [main]
class QtApplication : public Application {
public:
    QtApplication();
    ~QtApplication() override;

    void setActivationPolicy(ActivationPolicy policy) override { policy_ = policy; }
    ActivationPolicy activationPolicy() const override { return policy_; }
    void terminate() override;
    bool isTerminating() const override { return terminating_; }
    Subscription onWillTerminate(Cb<> handler) override;

private:
    ActivationPolicy policy_ = ActivationPolicy::regular;
    bool terminating_ = false;
    Subscribers<> willTerminate_;
    std::unique_ptr<TerminationSignals> signals_;
};

}  // namespace platform
