#include "Platform/defaults/InMemoryDefaultsDomain.h"

#include "Platform/core/Subscribers.h"

#include <QSet>

#include <vector>

namespace platform {

namespace {

DefaultsDomain::Observer filtered(DefaultsDomain::ObserveOptions options, DefaultsDomain::Observer observer) {
    if (options.oldValue && options.newValue) return observer;
    return [options, observer = std::move(observer)](const DefaultsDomain::Change& change) {
        DefaultsDomain::Change copy = change;
        if (!options.oldValue) copy.oldValue = Value();
        if (!options.newValue) copy.newValue = Value();
        observer(copy);
    };
}

}  // namespace

InMemoryDefaultsDomain::InMemoryDefaultsDomain(QString name) : name_(std::move(name)) {}

InMemoryDefaultsDomain::~InMemoryDefaultsDomain() = default;

Value InMemoryDefaultsDomain::objectLocked(const QString& key) const {
    const auto it = persistent_.constFind(key);
    return it != persistent_.cend() ? *it : registered_.value(key);
}

std::shared_ptr<InMemoryDefaultsDomain::KeySubscribers> InMemoryDefaultsDomain::subscribersLocked(
    const QString& key) const {
    return observers_.value(key);
}

Value InMemoryDefaultsDomain::object(const QString& key) const {
    std::lock_guard lock(mutex_);
    return objectLocked(key);
}

void InMemoryDefaultsDomain::set(const QString& key, const Value& value) {
    Change change{key, {}, {}, false};
    std::shared_ptr<KeySubscribers> subscribers;
    std::uint64_t generation = 0;
    ValueMap snapshot;
    {
        std::lock_guard lock(mutex_);
        change.oldValue = objectLocked(key);
        if (value.isValid())
            persistent_.insert(key, value);
        else
            persistent_.remove(key);
        change.newValue = objectLocked(key);
        generation = ++generation_;
        snapshot = persistent_;
        subscribers = subscribersLocked(key);
    }
    persistentChanged(generation, snapshot);
    if (subscribers) subscribers->notify(change);
}

void InMemoryDefaultsDomain::registerDefaults(const ValueMap& values) {
    std::lock_guard lock(mutex_);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().isValid())
            registered_.insert(it.key(), it.value());
        else
            registered_.remove(it.key());
    }
}

Value InMemoryDefaultsDomain::registeredValue(const QString& key) const {
    std::lock_guard lock(mutex_);
    return registered_.value(key);
}

ValueMap InMemoryDefaultsDomain::persistentDomain() const {
    std::lock_guard lock(mutex_);
    return persistent_;
}

void InMemoryDefaultsDomain::setPersistentDomain(const ValueMap& values) {
    struct Notice {
        Change change;
        std::shared_ptr<KeySubscribers> subscribers;
    };
    std::vector<Notice> notices;
    std::uint64_t generation = 0;
    ValueMap snapshot;
    {
        std::lock_guard lock(mutex_);
        ValueMap next;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (it.value().isValid()) next.insert(it.key(), it.value());
        QSet<QString> touched;
        for (auto it = persistent_.cbegin(); it != persistent_.cend(); ++it)
            if (next.value(it.key()) != it.value()) touched.insert(it.key());
        for (auto it = next.cbegin(); it != next.cend(); ++it)
            if (!persistent_.contains(it.key())) touched.insert(it.key());
        std::vector<std::pair<QString, Value>> before;
        for (const QString& key : touched) before.emplace_back(key, objectLocked(key));
        persistent_ = std::move(next);
        for (auto& [key, old] : before) {
            auto subscribers = subscribersLocked(key);
            if (subscribers) notices.push_back({Change{key, std::move(old), objectLocked(key), false}, subscribers});
        }
        generation = ++generation_;
        snapshot = persistent_;
    }
    persistentChanged(generation, snapshot);
    for (const Notice& notice : notices) notice.subscribers->notify(notice.change);
}

Subscription InMemoryDefaultsDomain::observe(const QString& key, ObserveOptions options, Observer observer) {
    std::shared_ptr<KeySubscribers> subscribers;
    {
        std::lock_guard lock(mutex_);
        auto& slot = observers_[key];
        if (!slot) slot = std::make_shared<KeySubscribers>();
        subscribers = slot;
    }
    // Registered before the initial call, so no write after it can be missed.
    Subscription subscription = subscribers->add(filtered(options, observer));
    if (options.initial) {
        Change initial{key, {}, object(key), true};
        if (!options.newValue) initial.newValue = Value();
        observer(initial);
    }
    return subscription;
}

void InMemoryDefaultsDomain::loadPersistent(const ValueMap& values) {
    std::lock_guard lock(mutex_);
    persistent_ = values;
}

void InMemoryDefaultsDomain::persistentChanged(std::uint64_t, const ValueMap&) {}

}  // namespace platform
