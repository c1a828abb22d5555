#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/power/PowerSources.h"

#include <mutex>

namespace platform {
class Executor;
}  // namespace platform

namespace platform::sim {

class Journal;
struct Scenario;

// The simulated computer's power sources: the scenario's "battery" sources, then whatever a test
// sets. Every change notifies the subscribers on the main queue. Journalled: "power.subscribe"
// (with "failed" when refused) and "power.changed".
class SimPowerSources final : public PowerSources {
public:
    SimPowerSources(Journal& journal, Executor& executor, ValueList sources);

    static ValueList sourcesOf(const Scenario& scenario);

    // Test API.
    // The sources are now `sources`, each a description map (or anything else, to test readers).
    void setSources(ValueList sources);
    // The first source's charge and charging state; a source is made when there is none.
    void setCharge(int capacity, bool charging);
    // Later subscriptions fail (as when the system gives no notification source) or work again.
    void setSubscriptionsFail(bool fail);
    ValueList sources() const;

    Value copyInfo() const override;
    Value copyList(const Value& info) const override;
    Value description(const Value& info, const Value& source) const override;
    std::optional<Subscription> subscribe(Callback callback) override;

private:
    void changed();

    Journal& journal_;
    Executor& executor_;
    mutable std::mutex mutex_;
    ValueList sources_;
    bool subscriptionsFail_ = false;
    Subscribers<> changes_;
};

}  // namespace platform::sim
