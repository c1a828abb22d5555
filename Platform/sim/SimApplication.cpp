#include "Platform/sim/SimApplication.h"

#include "Platform/sim/Journal.h"

namespace platform::sim {

SimApplication::SimApplication(Journal& journal) : journal_(journal) {}

void SimApplication::setActivationPolicy(ActivationPolicy policy) {
    policy_ = policy;
    journal_.record(QStringLiteral("application.activationPolicy"), {{QStringLiteral("policy"), int(policy)}});
}

void SimApplication::terminate() {
    if (terminating_) return;
    terminating_ = true;
    willTerminate_.notify();
    journal_.record(QStringLiteral("application.terminate"));
}

Subscription SimApplication::onWillTerminate(Cb<> handler) { return willTerminate_.add(std::move(handler)); }

}  // namespace platform::sim
