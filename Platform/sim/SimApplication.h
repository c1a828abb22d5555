#pragma once

#include "Platform/app/Application.h"
#include "Platform/core/Subscribers.h"

namespace platform::sim {

class Journal;

// Our application on the simulated desktop. The policy and the termination are journalled
// ("application.activationPolicy" with "policy", "application.terminate"); terminating runs
// the will-terminate handlers but ends no event loop. [main]
class SimApplication : public Application {
public:
    explicit SimApplication(Journal& journal);

    void setActivationPolicy(ActivationPolicy policy) override;
    ActivationPolicy activationPolicy() const override { return policy_; }
    void terminate() override;
    bool isTerminating() const override { return terminating_; }
    Subscription onWillTerminate(Cb<> handler) override;

private:
    Journal& journal_;
    ActivationPolicy policy_ = ActivationPolicy::regular;
    bool terminating_ = false;
    Subscribers<> willTerminate_;
};

}  // namespace platform::sim
