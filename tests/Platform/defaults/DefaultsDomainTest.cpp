#include "Platform/defaults/InMemoryDefaultsDomain.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using platform::DefaultsDomain;
using platform::InMemoryDefaultsDomain;
using platform::Subscription;
using platform::Value;
using platform::ValueList;
using platform::ValueMap;

using Options = DefaultsDomain::ObserveOptions;
constexpr Options kOldAndNew{false, true, true};
constexpr Options kInitialOldAndNew{true, true, true};

struct Seen {
    QString key;
    Value oldValue;
    Value newValue;
    bool initial;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
    *os << s.key.toStdString() << ": " << s.oldValue.debugText().toStdString() << " -> "
        << s.newValue.debugText().toStdString() << (s.initial ? " (initial)" : "");
}

class Recorder {
public:
    DefaultsDomain::Observer observer() {
        return [this](const DefaultsDomain::Change& c) { seen.push_back({c.key, c.oldValue, c.newValue, c.initial}); };
    }
    std::vector<Seen> seen;
};

TEST(DefaultsDomain, ReadsPersistentOverRegisteredValues) {
    InMemoryDefaultsDomain domain("com.example.app");
    EXPECT_EQ(domain.name(), QStringLiteral("com.example.app"));
    EXPECT_FALSE(domain.object("dockPosition").isValid());

    domain.registerDefaults({{"dockPosition", "\"bottom\""}, {"iconSize", 64}});
    EXPECT_EQ(domain.object("dockPosition"), Value("\"bottom\""));
    EXPECT_EQ(domain.registeredValue("iconSize"), Value(64));
    EXPECT_TRUE(domain.persistentDomain().isEmpty());

    domain.set("iconSize", 48);
    EXPECT_EQ(domain.object("iconSize"), Value(48));
    EXPECT_EQ(domain.registeredValue("iconSize"), Value(64));
    EXPECT_EQ(domain.persistentDomain(), (ValueMap{{"iconSize", 48}}));

    // Writing the default still creates a persistent entry; removing it uncovers the default.
    domain.set("dockPosition", "\"bottom\"");
    EXPECT_EQ(domain.persistentDomain().value("dockPosition"), Value("\"bottom\""));
    domain.remove("iconSize");
    domain.set("dockPosition", Value());
    EXPECT_TRUE(domain.persistentDomain().isEmpty());
    EXPECT_EQ(domain.object("iconSize"), Value(64));
}

TEST(DefaultsDomain, EveryWriteNotifiesWithOldAndNewValues) {
    InMemoryDefaultsDomain domain("d");
    domain.registerDefaults({{"size", 64}});
    Recorder size, other;
    const Subscription a = domain.observe("size", kOldAndNew, size.observer());
    const Subscription b = domain.observe("other", kOldAndNew, other.observer());

    domain.set("size", 48);
    domain.set("size", 48);  // equal values notify too
    domain.set("size", 48.0);
    domain.remove("size");
    domain.remove("size");

    EXPECT_EQ(size.seen, (std::vector<Seen>{{"size", 64, 48, false},
                                            {"size", 48, 48, false},
                                            {"size", 48, 48.0, false},
                                            {"size", 48.0, 64, false},
                                            {"size", 64, 64, false}}));
    EXPECT_TRUE(other.seen.empty());
}

TEST(DefaultsDomain, InitialRunsInsideObserveWithTheCurrentValue) {
    InMemoryDefaultsDomain domain("d");
    domain.registerDefaults({{"debugModeEnabled", false}});
    Recorder r;
    const Subscription s = domain.observe("debugModeEnabled", kInitialOldAndNew, r.observer());
    ASSERT_EQ(r.seen.size(), 1u);
    EXPECT_EQ(r.seen[0], (Seen{"debugModeEnabled", {}, false, true}));

    domain.set("debugModeEnabled", true);
    EXPECT_EQ(r.seen.back(), (Seen{"debugModeEnabled", false, true, false}));

    Recorder absent;
    const Subscription t = domain.observe("never", kInitialOldAndNew, absent.observer());
    EXPECT_EQ(absent.seen, (std::vector<Seen>{{"never", {}, {}, true}}));
}

TEST(DefaultsDomain, OptionsLeaveOutValuesNotAskedFor) {
    InMemoryDefaultsDomain domain("d");
    domain.set("k", 1);
    Recorder onlyNew, onlyOld;
    const Subscription a = domain.observe("k", Options{false, false, true}, onlyNew.observer());
    const Subscription b = domain.observe("k", Options{false, true, false}, onlyOld.observer());
    domain.set("k", 2);
    EXPECT_EQ(onlyNew.seen, (std::vector<Seen>{{"k", {}, 2, false}}));
    EXPECT_EQ(onlyOld.seen, (std::vector<Seen>{{"k", 1, {}, false}}));
}

TEST(DefaultsDomain, SetPersistentDomainNotifiesEachChangedKey) {
    InMemoryDefaultsDomain domain("d");
    domain.registerDefaults({{"removed", "default"}});
    domain.setPersistentDomain({{"same", 1}, {"changed", "a"}, {"removed", "x"}});
    Recorder r;
    std::vector<Subscription> subs;
    for (const char* key : {"same", "changed", "removed", "added", "untouched"})
        subs.push_back(domain.observe(key, kOldAndNew, r.observer()));

    domain.setPersistentDomain({{"same", 1}, {"changed", "b"}, {"added", ValueList{true}}});

    std::sort(r.seen.begin(), r.seen.end(), [](const Seen& x, const Seen& y) { return x.key < y.key; });
    EXPECT_EQ(r.seen, (std::vector<Seen>{{"added", {}, ValueList{true}, false},
                                         {"changed", "a", "b", false},
                                         {"removed", "x", "default", false}}));
    EXPECT_EQ(domain.persistentDomain(), (ValueMap{{"same", 1}, {"changed", "b"}, {"added", ValueList{true}}}));
}

TEST(DefaultsDomain, RegisteringDefaultsNeitherPersistsNorNotifies) {
    InMemoryDefaultsDomain domain("d");
    Recorder r;
    const Subscription s = domain.observe("k", kOldAndNew, r.observer());
    domain.registerDefaults({{"k", 5}});
    EXPECT_TRUE(r.seen.empty());
    EXPECT_TRUE(domain.persistentDomain().isEmpty());
    EXPECT_EQ(domain.object("k"), Value(5));
}

TEST(DefaultsDomain, CancelledObservationHearsNothingMore) {
    InMemoryDefaultsDomain domain("d");
    Recorder r;
    Subscription s = domain.observe("k", kOldAndNew, r.observer());
    domain.set("k", 1);
    s.cancel();
    domain.set("k", 2);
    EXPECT_EQ(r.seen.size(), 1u);

    // Cancelling from inside the callback stops later deliveries too.
    int calls = 0;
    Subscription self;
    self = domain.observe("k", kOldAndNew, [&](const DefaultsDomain::Change&) {
        ++calls;
        self.cancel();
    });
    domain.set("k", 3);
    domain.set("k", 4);
    EXPECT_EQ(calls, 1);
}

TEST(DefaultsDomain, ObserversRunOnTheWritingThreadOutsideTheLock) {
    InMemoryDefaultsDomain domain("d");
    std::thread::id ranOn;
    Value seenInside;
    const Subscription s = domain.observe("k", kOldAndNew, [&](const DefaultsDomain::Change& c) {
        ranOn = std::this_thread::get_id();
        // Reading and writing the domain from the callback would deadlock under the lock.
        seenInside = domain.object("k");
        domain.set("mirror", c.newValue);
    });
    std::thread::id writer;
    std::thread t([&] {
        writer = std::this_thread::get_id();
        domain.set("k", "v");
    });
    t.join();
    EXPECT_EQ(ranOn, writer);
    EXPECT_EQ(seenInside, Value("v"));
    EXPECT_EQ(domain.object("mirror"), Value("v"));
}

TEST(DefaultsDomain, ConcurrentWritersLoseNoEntryAndNoNotification) {
    InMemoryDefaultsDomain domain("d");
    std::atomic<int> notified{0};
    const Subscription s = domain.observe("shared", kOldAndNew, [&](const DefaultsDomain::Change&) { ++notified; });
    constexpr int kThreads = 4;
    constexpr int kWrites = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kWrites; ++i) {
                domain.set(QStringLiteral("t%1.%2").arg(t).arg(i), i);
                domain.set("shared", i);
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(notified.load(), kThreads * kWrites);
    EXPECT_EQ(domain.persistentDomain().size(), kThreads * kWrites + 1);
}

}  // namespace
