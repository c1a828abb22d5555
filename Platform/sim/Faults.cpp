#include "Platform/sim/Faults.h"

#include "Platform/sim/FaultPoints.h"

#include <QDebug>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace platform::sim {

const FaultPoint* findFaultPoint(QStringView name) {
    for (const FaultPoint& point : kFaultPoints)
        if (point.name == name) return &point;
    return nullptr;
}

struct Faults::State {
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<FaultRule::Data>> rules;
    QStringList misuses;
    std::function<void(const QString&)> misuseHandler;
    // Hung calls wait for the generation to change.
    std::condition_variable released;
    quint64 hangGeneration = 0;

    // Called without the lock held: the handler may fail a test, which may do anything.
    void misuse(const QString& text) {
        std::function<void(const QString&)> handler;
        {
            std::lock_guard lock(mutex);
            misuses.append(text);
            handler = misuseHandler;
        }
        if (handler) handler(text);
        else qWarning().noquote() << "fault table misuse:" << text;
    }
};

struct FaultRule::Data {
    std::weak_ptr<Faults::State> owner;
    QString point;
    const FaultPoint* definition = nullptr;
    // Guarded by the owner's mutex from here on.
    ValueMap where;
    std::optional<FaultAction> action;
    std::optional<int> remaining;  // none: always
    int skip = 0;
    bool invalid = false;
};

namespace {

QString argumentList(const FaultPoint& point) {
    QStringList names;
    for (QLatin1StringView a : point.arguments)
        if (!a.isEmpty()) names.append(a);
    return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
}

bool hasArgument(const FaultPoint& point, const QString& name) {
    for (QLatin1StringView a : point.arguments)
        if (!a.isEmpty() && a == name) return true;
    return false;
}

}  // namespace

void FaultRule::edit(const QString& problem, const std::function<void(Data&)>& change) {
    auto owner = data_->owner.lock();
    if (!owner) return;
    if (!problem.isEmpty()) {
        {
            std::lock_guard lock(owner->mutex);
            data_->invalid = true;
        }
        owner->misuse(problem);
        return;
    }
    std::lock_guard lock(owner->mutex);
    change(*data_);
}

FaultRule& FaultRule::where(std::initializer_list<std::pair<QString, Value>> arguments) {
    QString problem;
    if (data_->definition) {
        for (const auto& [name, value] : arguments)
            if (!hasArgument(*data_->definition, name))
                problem = QStringLiteral("%1 has no argument \"%2\" (it has: %3)")
                              .arg(data_->point, name, argumentList(*data_->definition));
    }
    edit(problem, [&](Data& d) {
        for (const auto& [name, value] : arguments) d.where.insert(name, value);
    });
    return *this;
}

void FaultRule::setAction(FaultAction action) {
    edit({}, [&](Data& d) { d.action = std::move(action); });
}

FaultRule& FaultRule::fail() {
    setAction(FaultAction{FaultAction::Kind::fail, {}, std::nullopt, {}});
    return *this;
}

FaultRule& FaultRule::fail(const Value& value) {
    QString problem;
    if (const FaultPoint* p = data_->definition) {
        if (p->failValue == Value::Type::absent)
            problem = QStringLiteral("%1 takes no failure value, only fail()").arg(data_->point);
        else if (value.type() != p->failValue)
            problem = QStringLiteral("%1 fails with %2 (%3), not with %4")
                          .arg(data_->point, Value::typeName(p->failValue), QString(p->failValueMeaning),
                               value.debugText());
    }
    if (!problem.isEmpty()) {
        edit(problem, {});
        return *this;
    }
    setAction(FaultAction{FaultAction::Kind::fail, value, std::nullopt, {}});
    return *this;
}

FaultRule& FaultRule::fail(const Error& error) {
    if (data_->definition && !data_->definition->failsWithError) {
        edit(QStringLiteral("%1 does not fail with an error, only fail()").arg(data_->point), {});
        return *this;
    }
    setAction(FaultAction{FaultAction::Kind::fail, {}, error, {}});
    return *this;
}

FaultRule& FaultRule::delay(Duration d) {
    if (d < Duration::zero()) {
        edit(QStringLiteral("%1: a delay cannot be negative").arg(data_->point), {});
        return *this;
    }
    setAction(FaultAction{FaultAction::Kind::delay, {}, std::nullopt, d});
    return *this;
}

FaultRule& FaultRule::hang() {
    setAction(FaultAction{FaultAction::Kind::hang, {}, std::nullopt, {}});
    return *this;
}

FaultRule& FaultRule::missing() {
    if (data_->definition && !data_->definition->takesMissing) {
        edit(QStringLiteral("%1 cannot be missing").arg(data_->point), {});
        return *this;
    }
    setAction(FaultAction{FaultAction::Kind::missing, {}, std::nullopt, {}});
    return *this;
}

FaultRule& FaultRule::respond(const Value& value) {
    if (data_->definition && !data_->definition->takesRespond) {
        edit(QStringLiteral("%1 takes no respond(Value)").arg(data_->point), {});
        return *this;
    }
    setAction(FaultAction{FaultAction::Kind::respond, value, std::nullopt, {}});
    return *this;
}

FaultRule& FaultRule::times(int n) {
    const QString problem = n < 0 ? QStringLiteral("%1: times(%2) is negative").arg(data_->point).arg(n) : QString();
    edit(problem, [n](Data& d) { d.remaining = n; });
    return *this;
}

FaultRule& FaultRule::after(int n) {
    const QString problem = n < 0 ? QStringLiteral("%1: after(%2) is negative").arg(data_->point).arg(n) : QString();
    edit(problem, [n](Data& d) { d.skip = n; });
    return *this;
}

FaultRule& FaultRule::always() {
    edit({}, [](Data& d) { d.remaining.reset(); });
    return *this;
}

Faults::Faults() : state_(std::make_shared<State>()) {}

Faults::~Faults() { releaseHangs(); }

FaultRule Faults::on(const QString& point) {
    auto data = std::make_shared<FaultRule::Data>();
    data->owner = state_;
    data->point = point;
    data->definition = findFaultPoint(point);
    data->invalid = data->definition == nullptr;
    {
        std::lock_guard lock(state_->mutex);
        state_->rules.push_back(data);
    }
    if (!data->definition) state_->misuse(QStringLiteral("unknown fault point \"%1\"").arg(point));
    return FaultRule(std::move(data));
}

std::optional<FaultAction> Faults::check(const QString& point, const ValueMap& arguments) {
    std::lock_guard lock(state_->mutex);
    for (const auto& rule : state_->rules) {
        FaultRule::Data& r = *rule;
        if (r.invalid || !r.action || r.point != point) continue;
        if (r.remaining && *r.remaining <= 0) continue;
        bool matches = true;
        for (auto it = r.where.cbegin(); it != r.where.cend() && matches; ++it)
            matches = arguments.value(it.key()) == it.value();
        if (!matches) continue;
        if (r.skip > 0) {
            --r.skip;
            continue;
        }
        if (r.remaining) --*r.remaining;
        return r.action;
    }
    return std::nullopt;
}

std::optional<FaultAction> Faults::inject(const QString& point, const ValueMap& arguments,
                                          const Cb<Duration>& passTime, const Cb<>& onHang) {
    auto action = check(point, arguments);
    if (!action) return std::nullopt;
    switch (action->kind) {
    case FaultAction::Kind::delay:
        if (passTime && action->delay > Duration::zero()) passTime(action->delay);
        return std::nullopt;
    case FaultAction::Kind::hang:
        if (onHang) onHang();
        else waitWhileHung();
        return std::nullopt;
    default: return action;
    }
}

void Faults::clear() {
    {
        std::lock_guard lock(state_->mutex);
        state_->rules.clear();
    }
    releaseHangs();
}

void Faults::waitWhileHung() {
    // The state is held, so a hung thread outlives the table safely.
    const auto state = state_;
    std::unique_lock lock(state->mutex);
    const quint64 generation = state->hangGeneration;
    state->released.wait(lock, [&] { return state->hangGeneration != generation; });
}

void Faults::releaseHangs() {
    {
        std::lock_guard lock(state_->mutex);
        ++state_->hangGeneration;
    }
    state_->released.notify_all();
}

void Faults::setMisuseHandler(std::function<void(const QString&)> handler) {
    std::lock_guard lock(state_->mutex);
    state_->misuseHandler = std::move(handler);
}

QStringList Faults::misuses() const {
    std::lock_guard lock(state_->mutex);
    return state_->misuses;
}

}  // namespace platform::sim
