// The desktop's accessibility switch followed without waiting on the bus: a stand-in for
// at-spi2-core's launcher on a private session bus holds the first "IsEnabled" read and
// answers it late (any later read it never answers), then turns the switch.

#include "Platform/atspi/AtspiStatus.h"
#include "Platform/atspi/AtspiStatusFollower.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/RealClock.h"
#include "Platform/exec/RealExecutor.h"
#include "Platform/test/PrivateAccessibilityBus.h"
#include "support/PumpUntil.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

namespace {

using namespace std::chrono_literals;
using platform::AccessibilityBusState;
using platform::atspi::AtspiStatusFollower;
using platform::test::PrivateAccessibilityBus;
using varomint::test::pumpUntil;

const QString kService = QStringLiteral("org.a11y.Bus");
const QString kPath = QStringLiteral("/org/a11y/bus");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// org.a11y.Bus on its own connection: it keeps the first Get unanswered until told, and drops
// every later one.
class SlowLauncher final : public QDBusVirtualObject {
public:
    explicit SlowLauncher(const QString& address)
        : connection_(QDBusConnection::connectToBus(address, QStringLiteral("platform.test.slow-launcher"))) {
        ok_ = connection_.isConnected() && connection_.registerVirtualObject(kPath, this) &&
              connection_.registerService(kService);
    }
    ~SlowLauncher() override {
        connection_.unregisterObject(kPath);
        QDBusConnection::disconnectFromBus(connection_.name());
    }

    bool ok() const { return ok_; }
    int gets() const { return gets_; }
    void answerHeldRead(bool enabled) {
        connection_.send(held_.createReply(QVariant::fromValue(QDBusVariant(enabled))));
    }
    void announce(bool enabled) {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kProperties, QStringLiteral("PropertiesChanged"));
        signal << QStringLiteral("org.a11y.Status") << QVariantMap{{QStringLiteral("IsEnabled"), enabled}} << QStringList();
        connection_.send(signal);
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        if (message.interface() != kProperties || message.member() != u"Get") return false;
        message.setDelayedReply(true);
        if (++gets_ == 1) held_ = message;
        return true;
    }

private:
    QDBusConnection connection_;
    bool ok_ = false;
    int gets_ = 0;
    QDBusMessage held_;
};

class AtspiStatusFollowerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(bus.error().isEmpty()) << qPrintable(bus.error()); }
    void TearDown() override { executor.shutdown(); }

    PrivateAccessibilityBus bus{PrivateAccessibilityBus::Launcher::none};
    platform::RealClock clock;
    platform::RealExecutor executor{clock};
};

TEST_F(AtspiStatusFollowerTest, ALateAnswerIsHeardWhileTheMainThreadGoesOnAndChangesAreFollowed) {
    SlowLauncher launcher(bus.sessionBusAddress());
    ASSERT_TRUE(launcher.ok());
    AtspiStatusFollower follower(executor.main(), bus.sessionConnectionName());
    std::mutex lock;
    std::vector<AccessibilityBusState> heard;
    const platform::Subscription subscription = follower.subscribe([&](AccessibilityBusState state) {
        std::lock_guard guard(lock);
        heard.push_back(state);
    });
    const auto heardSoFar = [&] {
        std::lock_guard guard(lock);
        return heard;
    };

    QElapsedTimer took;
    took.start();
    EXPECT_EQ(follower.state(), AccessibilityBusState::unknown) << "nothing is known before the launcher answers";
    EXPECT_LT(took.elapsed(), 200) << "the read does not wait for the launcher";

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    ASSERT_TRUE(pumpUntil([&] { return launcher.gets() == 1 && ticks >= 50; }, {}, 20s))
        << "the main thread's timer keeps firing while the read is held";
    EXPECT_EQ(follower.state(), AccessibilityBusState::unknown);
    EXPECT_TRUE(heardSoFar().empty()) << "no state is told before one is known";

    launcher.answerHeldRead(false);
    ASSERT_TRUE(pumpUntil([&] { return follower.state() == AccessibilityBusState::off; }, {}, 10s))
        << "the late answer is heard";
    EXPECT_EQ(heardSoFar(), std::vector{AccessibilityBusState::off});

    launcher.announce(true);
    ASSERT_TRUE(pumpUntil([&] { return follower.state() == AccessibilityBusState::on; }, {}, 10s))
        << "the switch's change is followed";
    EXPECT_EQ(heardSoFar(), (std::vector{AccessibilityBusState::off, AccessibilityBusState::on}));
    EXPECT_EQ(launcher.gets(), 1) << "the switch is read once, then followed";
}

// With at-spi2-core's own launcher: off as it starts, on once turned on, and kept on.
TEST(AtspiStatusFollowerLauncherTest, TheLaunchersSwitchIsReadAndTurningItOnIsHeard) {
    ASSERT_TRUE(PrivateAccessibilityBus::isInstalled()) << "at-spi2-core is in scripts/deps.txt";
    PrivateAccessibilityBus bus;
    ASSERT_TRUE(bus.error().isEmpty()) << qPrintable(bus.error());
    platform::RealClock clock;
    platform::RealExecutor executor(clock);
    {
        AtspiStatusFollower follower(executor.main(), bus.sessionConnectionName());
        ASSERT_TRUE(pumpUntil([&] { return follower.state() != AccessibilityBusState::unknown; }, {}, 10s));
        EXPECT_EQ(follower.state(), AccessibilityBusState::off) << "a fresh desktop has accessibility off";
        std::atomic<bool> turned = false;
        executor.global(platform::QoS::userInitiated).post([&] { turned = follower.enable(); });
        ASSERT_TRUE(pumpUntil([&] { return turned.load(); }, {}, 10s));
        EXPECT_EQ(follower.state(), AccessibilityBusState::on);
        EXPECT_TRUE(platform::atspi::AtspiStatus(bus.sessionConnectionName()).enable()) << "turning on what is on succeeds";
    }
    AtspiStatusFollower fresh(executor.main(), bus.sessionConnectionName());
    EXPECT_TRUE(pumpUntil([&] { return fresh.state() == AccessibilityBusState::on; }, {}, 10s))
        << "the launcher keeps the switch on";
    executor.shutdown();
}

TEST(AtspiStatusFollowerLauncherTest, NoSessionBusIsNoAccessibilityBus) {
    platform::RealClock clock;
    platform::RealExecutor executor(clock);
    {
        AtspiStatusFollower unconnected(executor.main(), QStringLiteral("platform.test.no-such-connection"));
        EXPECT_TRUE(pumpUntil([&] { return unconnected.state() == AccessibilityBusState::unavailable; }, {}, 10s));
        EXPECT_FALSE(unconnected.enable()) << "there is no switch to turn";
    }
    executor.shutdown();
}

}  // namespace
