#include "Platform/sim/SimPowerSources.h"

#include "Platform/exec/Executor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"

namespace platform::sim {

using namespace Qt::StringLiterals;

SimPowerSources::SimPowerSources(Journal& journal, Executor& executor, ValueList sources)
    : journal_(journal), executor_(executor), sources_(std::move(sources)) {}

ValueList SimPowerSources::sourcesOf(const Scenario& scenario) {
    return scenario.battery ? scenario.battery->sources : ValueList{};
}

void SimPowerSources::setSources(ValueList sources) {
    {
        std::lock_guard lock(mutex_);
        sources_ = std::move(sources);
    }
    changed();
}

void SimPowerSources::setCharge(int capacity, bool charging) {
    {
        std::lock_guard lock(mutex_);
        ValueMap first = sources_.isEmpty() ? ValueMap{} : sources_.constFirst().map();
        first.insert(u"Current Capacity"_s, capacity);
        first.insert(u"Is Charging"_s, charging);
        if (sources_.isEmpty()) sources_ << Value(std::move(first));
        else sources_[0] = Value(std::move(first));
    }
    changed();
}

void SimPowerSources::setSubscriptionsFail(bool fail) {
    std::lock_guard lock(mutex_);
    subscriptionsFail_ = fail;
}

ValueList SimPowerSources::sources() const {
    std::lock_guard lock(mutex_);
    return sources_;
}

// The snapshot is the list itself; a source is its index in it.
Value SimPowerSources::copyInfo() const { return sources(); }

Value SimPowerSources::copyList(const Value& info) const {
    if (!info.isList()) return {};
    ValueList indexes;
    for (qsizetype i = 0; i < info.list().size(); ++i) indexes << Value(qint64(i));
    return indexes;
}

Value SimPowerSources::description(const Value& info, const Value& source) const {
    const auto index = source.toInteger();
    if (!info.isList() || !index || *index < 0 || *index >= info.list().size()) return {};
    return info.list().at(*index);
}

std::optional<Subscription> SimPowerSources::subscribe(Callback callback) {
    bool fail = false;
    {
        std::lock_guard lock(mutex_);
        fail = subscriptionsFail_;
    }
    journal_.record(u"power.subscribe"_s, fail ? ValueMap{{u"failed"_s, true}} : ValueMap{});
    if (fail) return std::nullopt;
    return changes_.add(executor_.main(), [callback = std::move(callback)] { callback(); });
}

void SimPowerSources::changed() {
    journal_.record(u"power.changed"_s);
    changes_.notify();
}

}  // namespace platform::sim
