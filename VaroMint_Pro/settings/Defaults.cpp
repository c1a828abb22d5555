#include "VaroMint_Pro/settings/Defaults.h"

#include "Platform/codec/Plist.h"
#include "Platform/core/Platform.h"
#include "VaroMint_Pro/core/DebugLog.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace varomint {

namespace {
std::atomic<std::uint64_t> g_nextGeneration{1};
}

platform::Result<void> Defaults::checkWritable(const platform::Value& stored) {
    if (!stored.isValid()) return {};  // a removal
    return platform::plist::checkWritable(stored);
}

platform::Result<void> Defaults::refuseWrite(const AnySettingsKey& key, const platform::Error& error) {
    debugLog(u"Settings", QStringLiteral("Not saved \"%1\", which keeps its value: %2").arg(key.name(), error.text));
    return std::unexpected(error);
}

void Defaults::reportUnreadable(const AnySettingsKey& key, const platform::Value& stored) {
    if (!platform::Platform::isInstalled()) return;  // no platform, no log to tell
    const std::uint64_t platform = platform::Platform::current().id();
    if (key.unreadableReportedOn_.exchange(platform, std::memory_order_relaxed) == platform) return;
    // The value itself stays out: a setting can hold anything, at any length.
    debugLog(u"Settings", QStringLiteral("Ignored \"%1\", which reads as its default: the stored %2 does not read as its type")
                              .arg(key.name(), platform::Value::typeName(stored.type())));
}

Defaults::Defaults(platform::DefaultsDomain& domain)
    : domain_(domain), generation_(g_nextGeneration.fetch_add(1, std::memory_order_relaxed)) {}

Defaults& Defaults::standard() {
    platform::Platform& current = platform::Platform::current();
    // Most calls come from the same thread on the same platform: no lock then.
    thread_local std::uint64_t cachedPlatform = 0;
    thread_local Defaults* cached = nullptr;
    if (cached && cachedPlatform == current.id()) return *cached;

    // One store per platform, kept for the process's life: a store handed out earlier stays
    // valid when a test swaps platforms and back.
    static std::mutex mutex;
    static std::unordered_map<std::uint64_t, std::unique_ptr<Defaults>> stores;
    std::lock_guard lock(mutex);
    std::unique_ptr<Defaults>& store = stores[current.id()];
    if (!store) store = std::make_unique<Defaults>(current.defaults().standard());
    cachedPlatform = current.id();
    cached = store.get();
    return *store;
}

platform::AsyncStream<Defaults::Changed> Defaults::changes(const SettingsKeyList& keys,
                                                           Options options) const {
    auto [stream, producer] = platform::AsyncStream<Changed>::make();
    std::vector<platform::Subscription> observations;
    observations.reserve(keys.size());
    for (const AnySettingsKey& key : keys) {
        ensureRegistered(key);
        observations.push_back(domain_.observe(
            key.name(), {.initial = false, .oldValue = true, .newValue = true},
            [producer](const platform::DefaultsDomain::Change&) { producer.push(Changed{}); }));
    }
    if (options.initial) producer.push(Changed{});
    producer.onTerminate([observations = std::move(observations)]() mutable {
        for (platform::Subscription& observation : observations) observation.cancel();
    });
    return std::move(stream);
}

void Defaults::registerDefault(const AnySettingsKey& key) const {
    bool known = false;
    {
        std::lock_guard lock(mutex_);
        known = registered_.contains(key.name());
    }
    if (!known) {
        // Outside the lock: the domain may call observers, which may read other keys.
        const platform::Value value = key.registrationValue();
        if (value.isValid()) domain_.registerDefaults({{key.name(), value}});
        std::lock_guard lock(mutex_);
        registered_.insert(key.name());
    }
    key.registeredIn_.store(generation_, std::memory_order_release);
}

}  // namespace varomint
