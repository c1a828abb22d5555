#include "SettingsTestTypes.h"

#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "Platform/exec/AsyncStream.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::AsyncStream;
using platform::Value;
using varomint::Defaults;
using varomint::Key;
using namespace settings_test;

namespace {

// Counts the observations alive on the domain, to see that ending a stream ends them.
class CountingDomain final : public platform::InMemoryDefaultsDomain {
public:
    CountingDomain() : InMemoryDefaultsDomain("com.varomintpro.VaroMintPro") {}
    platform::Subscription observe(const QString& key, ObserveOptions options, Observer observer) override {
        auto inner = std::make_shared<platform::Subscription>(
            InMemoryDefaultsDomain::observe(key, options, std::move(observer)));
        ++*live_;
        return platform::Subscription(std::make_shared<platform::Subscription::Token>(),
                                      [inner, live = live_] {
                                          inner->cancel();
                                          --*live;
                                      });
    }
    int liveObservations() const { return *live_; }

private:
    std::shared_ptr<int> live_ = std::make_shared<int>(0);
};

template <typename T>
platform::Task<void> collect(AsyncStream<T> stream, std::shared_ptr<std::vector<T>> into, int limit) {
    while (int(into->size()) < limit) {
        std::optional<T> element = co_await stream.next();
        if (!element) break;
        into->push_back(std::move(*element));
    }
}

class DefaultsStreamTest : public ::testing::Test {
protected:
    // The domain outlives the executor, which destroys suspended consumers when it goes.
    CountingDomain domain;
    Defaults defaults{domain};
    platform::VirtualClock clock;
    platform::VirtualExecutor exec{clock};

    template <typename T>
    std::shared_ptr<std::vector<T>> consume(AsyncStream<T> stream, int limit = 1000) {
        auto seen = std::make_shared<std::vector<T>>();
        handle = platform::spawn(exec.main(), collect<T>(std::move(stream), seen, limit));
        exec.runUntilIdle();
        return seen;
    }

    platform::TaskHandle<void> handle;
};

TEST_F(DefaultsStreamTest, ValueStreamStartsWithTheCurrentValueThenFollowsEachWrite) {
    const Key<Edge> position{"dockPosition", Edge::bottom};
    defaults.set(position, Edge::left);
    auto seen = consume(defaults.values(position, {.initial = true}));
    EXPECT_EQ(*seen, (std::vector<Edge>{Edge::left}));

    defaults.set(position, Edge::right);
    domain.set("dockPosition", "\"left\"");
    domain.set("dockPosition", "garbage");  // reads as the default
    domain.remove("dockPosition");
    exec.runUntilIdle();
    EXPECT_EQ(*seen, (std::vector<Edge>{Edge::left, Edge::right, Edge::left, Edge::bottom, Edge::bottom}));
}

TEST_F(DefaultsStreamTest, ValueStreamWithoutInitialWaitsForAWrite) {
    const Key<bool> enabled{"automaticBackupsEnabled", true};
    auto seen = consume(defaults.values(enabled, {}));
    EXPECT_TRUE(seen->empty());
    defaults.set(enabled, false);
    exec.runUntilIdle();
    EXPECT_EQ(*seen, (std::vector<bool>{false}));
}

TEST_F(DefaultsStreamTest, ChangeStreamOverFiveKeysGivesOneInitialEventThenOnePerWrite) {
    const Key<bool> a{"dockAutoHide", false};
    const Key<double> b{"dockIconSize", 64};
    const Key<Edge> c{"dockPosition", Edge::bottom};
    const Key<QList<Swatch>> d{"dockProfiles", {}};
    const Key<std::optional<QString>> e{"panelTextColor", std::nullopt};
    const Key<bool> unrelated{"showMenuBarIcon", true};

    auto seen = consume(defaults.changes({a, b, c, d, e}, {.initial = true}));
    EXPECT_EQ(seen->size(), 1u);

    defaults.set(a, true);
    defaults.set(b, 48.0);
    defaults.set(c, Edge::left);
    defaults.set(d, {Swatch{"Mint", 0.5, 2}});
    defaults.set(e, std::optional<QString>("#FFFFFF"));
    defaults.set(unrelated, false);
    exec.runUntilIdle();
    EXPECT_EQ(seen->size(), 6u);

    domain.set("dockIconSize", 48.0);  // unchanged value, still a write
    exec.runUntilIdle();
    EXPECT_EQ(seen->size(), 7u);
}

TEST_F(DefaultsStreamTest, ChangeStreamWithoutInitialStaysQuietUntilAWrite) {
    const Key<bool> a{"dockAutoHide", false};
    const Key<double> b{"dockIconSize", 64};
    auto seen = consume(defaults.changes({a, b}, {}));
    EXPECT_TRUE(seen->empty());
    defaults.set(b, 32.0);
    exec.runUntilIdle();
    EXPECT_EQ(seen->size(), 1u);
}

TEST_F(DefaultsStreamTest, ChangeStreamRegistersTheDefaultsOfItsKeys) {
    const Key<double> b{"dockIconSize", 64};
    auto stream = defaults.changes({b}, {});
    EXPECT_EQ(domain.registeredValue("dockIconSize"), Value(64.0));
}

TEST_F(DefaultsStreamTest, EndingAStreamEndsItsObservations) {
    const Key<bool> a{"dockAutoHide", false};
    const Key<double> b{"dockIconSize", 64};

    // The consumer returns after two events.
    auto seen = consume(defaults.changes({a, b}, {.initial = true}), 2);
    EXPECT_EQ(domain.liveObservations(), 2);
    defaults.set(a, true);
    exec.runUntilIdle();
    EXPECT_EQ(seen->size(), 2u);
    EXPECT_TRUE(handle.isDone());
    EXPECT_EQ(domain.liveObservations(), 0);

    // The consumer is cancelled while it waits.
    auto values = consume(defaults.values(b, {}));
    EXPECT_EQ(domain.liveObservations(), 1);
    handle.cancel();
    exec.runUntilIdle();
    EXPECT_EQ(domain.liveObservations(), 0);

    // The stream is dropped without ever being read.
    { auto dropped = defaults.changes({a, b}, {}); }
    EXPECT_EQ(domain.liveObservations(), 0);
}

}  // namespace
