#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/power/NoPowerSources.h"
#include "Platform/power/UPowerPowerSources.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/test/SimScope.h"

#include "Platform/test/UPowerMock.h"
#include "support/PrivateSessionBus.h"
#include "support/PumpUntil.h"

#include <QDBusVariant>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using platform::UPowerPowerSources;
using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using varomint::test::PrivateSessionBus;
using platform::test::UPowerMock;

constexpr auto kConnectionName = "varomint-power-test"_L1;
constexpr auto kDisplayDevice = "/org/freedesktop/UPower/devices/DisplayDevice"_L1;

platform::sim::SimPlatform::Options onBus() {
    platform::sim::SimPlatform::Options options;
    options.powerBus = QString(kConnectionName);
    return options;
}

QVariantMap battery(uint state, QVariant percentage, qint64 toEmpty, qint64 toFull) {
    return {{u"Type"_s, QVariant::fromValue(2u)}, {u"IsPresent"_s, true}, {u"State"_s, QVariant::fromValue(state)},
            {u"Percentage"_s, percentage}, {u"TimeToEmpty"_s, QVariant::fromValue(toEmpty)},
            {u"TimeToFull"_s, QVariant::fromValue(toFull)}};
}

TEST(UPowerDescriptionTest, MapsTheDisplayDeviceOntoThePowerSourceKeys) {
    const ValueMap base{{u"Type"_s, u"InternalBattery"_s}, {u"Is Present"_s, true}};
    auto with = [&](ValueMap extra) {
        ValueMap m = base;
        m.insert(extra);
        return Value(m);
    };
    QVariantMap mistyped = battery(UPowerMock::kDischarging, u"42"_s, 600, 0);
    mistyped.insert(u"State"_s, u"discharging"_s);
    QVariantMap noBattery = battery(UPowerMock::kDischarging, 50.0, 600, 0);
    noBattery.insert(u"IsPresent"_s, false);
    QVariantMap linePower = battery(UPowerMock::kDischarging, 50.0, 600, 0);
    linePower.insert(u"Type"_s, QVariant::fromValue(1u));
    const struct {
        const char* name;
        QVariantMap device;
        Value expected;
    } cases[] = {
        {"discharging, seconds to whole minutes", battery(UPowerMock::kDischarging, 42.0, 5430, 0),
         with({{u"Current Capacity"_s, 42}, {u"Is Charging"_s, false}, {u"Time to Empty"_s, 90}})},
        {"charging, percentage rounded", battery(UPowerMock::kCharging, 57.6, 0, 1500),
         with({{u"Current Capacity"_s, 58}, {u"Is Charging"_s, true}, {u"Time to Full Charge"_s, 25}})},
        {"fully charged is not charging", battery(4, 100.0, 0, 0),
         with({{u"Current Capacity"_s, 100}, {u"Is Charging"_s, false}})},
        {"out-of-range percentage clamped", battery(UPowerMock::kDischarging, 180.0, 0, 0),
         with({{u"Current Capacity"_s, 100}, {u"Is Charging"_s, false}})},
        {"mistyped values left out", mistyped, with({{u"Time to Empty"_s, 10}})},
        {"no battery present", noBattery, Value()},
        {"line power is no battery", linePower, Value()},
        {"nothing known", QVariantMap{}, Value()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UPowerPowerSources::descriptionOf(c.device), c.expected)
            << c.name << ": " << UPowerPowerSources::descriptionOf(c.device).debugText().toStdString();
}

// The sources on a private bus with python-dbusmock's UPower on it; time on the platform is
// virtual, so notifications arrive only as the test runs the main queue.
class UPowerPowerSourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(connection.isConnected());
        ASSERT_TRUE(UPowerMock::isInstalled()) << "python3-dbusmock is not installed";
        mock = std::make_unique<UPowerMock>(bus.address(), QString(kConnectionName));
        ASSERT_TRUE(mock->isReady()) << "the UPower stand-in did not start";
    }

    platform::PowerSources& sources() { return sim.platform().powerSources(); }

    // The first source's description, as a reader takes it.
    Value firstDescription() {
        const Value info = sources().copyInfo();
        const ValueList list = sources().copyList(info).list();
        return list.isEmpty() ? Value() : sources().description(info, list.constFirst());
    }

    bool pumpUntil(const std::function<bool()>& done) {
        return varomint::test::pumpUntil(done, [&] { sim.exec().runUntilIdle(); });
    }

    PrivateSessionBus bus;
    PrivateSessionBus::Connection connection{bus.address(), QString(kConnectionName)};
    platform::test::SimScope sim{onBus()};
    std::unique_ptr<UPowerMock> mock;
};

TEST_F(UPowerPowerSourcesTest, FindsUPowerOnlyWhereItRuns) {
    EXPECT_TRUE(UPowerPowerSources::hasUPower(QString(kConnectionName)));
    PrivateSessionBus empty;
    PrivateSessionBus::Connection other{empty.address(), u"varomint-power-empty"_s};
    ASSERT_TRUE(other.isConnected());
    EXPECT_FALSE(UPowerPowerSources::hasUPower(other.name()));
    EXPECT_FALSE(UPowerPowerSources::hasUPower(u"varomint-power-not-connected"_s));
}

TEST_F(UPowerPowerSourcesTest, ADesktopWithoutABatteryHasNoSources) {
    const Value info = sources().copyInfo();
    ASSERT_TRUE(info.isMap()) << info.debugText().toStdString();
    const Value list = sources().copyList(info);
    EXPECT_TRUE(list.isList());
    EXPECT_TRUE(list.list().isEmpty());
}

TEST_F(UPowerPowerSourcesTest, ReadsADischargingBattery) {
    ASSERT_TRUE(mock->setBattery(UPowerMock::kDischarging, 42.0, 5400, 0));
    const Value info = sources().copyInfo();
    EXPECT_EQ(sources().copyList(info), Value(ValueList{Value(QString(kDisplayDevice))}));
    const Value d = firstDescription();
    EXPECT_EQ(d[u"Current Capacity"_s], Value(42));
    EXPECT_EQ(d[u"Is Charging"_s], Value(false));
    EXPECT_EQ(d[u"Time to Empty"_s], Value(90));
    EXPECT_FALSE(d[u"Time to Full Charge"_s].isValid());
    EXPECT_FALSE(sources().description(info, Value(u"/elsewhere"_s)).isValid());
    EXPECT_FALSE(sources().description(info, Value(3)).isValid());
}

TEST_F(UPowerPowerSourcesTest, ReadsAChargingBattery) {
    ASSERT_TRUE(mock->setBattery(UPowerMock::kCharging, 80.0, 0, 1500));
    const Value d = firstDescription();
    EXPECT_EQ(d[u"Current Capacity"_s], Value(80));
    EXPECT_EQ(d[u"Is Charging"_s], Value(true));
    EXPECT_EQ(d[u"Time to Full Charge"_s], Value(25));
    EXPECT_FALSE(d[u"Time to Empty"_s].isValid());
}

TEST_F(UPowerPowerSourcesTest, AChangeIsDeliveredOnTheMainQueueUntilCancelled) {
    ASSERT_TRUE(mock->setBattery(UPowerMock::kDischarging, 42.0, 5400, 0));
    sim.exec().runUntilIdle();
    int kept = 0, cancelled = 0;
    QStringList queues;
    auto first = sources().subscribe([&] {
        ++kept;
        const platform::Queue* q = sim.platform().executor().currentQueue();
        queues << (q ? q->label() : QString());
    });
    auto second = sources().subscribe([&] { ++cancelled; });
    ASSERT_TRUE(first && second);

    ASSERT_TRUE(mock->set(u"Percentage"_s, 41.0));
    ASSERT_TRUE(pumpUntil([&] { return kept > 0 && cancelled > 0; }));
    EXPECT_EQ(firstDescription()[u"Current Capacity"_s], Value(41));
    EXPECT_EQ(queues.value(0), sim.platform().executor().main().label());

    second->cancel();
    const int cancelledBefore = cancelled, keptBefore = kept;
    ASSERT_TRUE(mock->set(u"State"_s, QVariant::fromValue(UPowerMock::kCharging)));
    ASSERT_TRUE(pumpUntil([&] { return kept > keptBefore; }));
    EXPECT_EQ(cancelled, cancelledBefore);
    EXPECT_EQ(firstDescription()[u"Is Charging"_s], Value(true));
}

TEST(UPowerMissingTest, WithoutUPowerThereIsNothingToReadAndNoSubscription) {
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    PrivateSessionBus::Connection connection{bus.address(), u"varomint-power-missing"_s};
    platform::test::SimScope sim{[] {
        platform::sim::SimPlatform::Options options;
        options.powerBus = u"varomint-power-missing"_s;
        return options;
    }()};
    platform::PowerSources& sources = sim.platform().powerSources();
    EXPECT_FALSE(sources.copyInfo().isValid());
    EXPECT_FALSE(sources.copyList(sources.copyInfo()).isValid());

    UPowerPowerSources unconnected({u"varomint-power-not-connected"_s, sim.platform().executor()});
    EXPECT_FALSE(unconnected.copyInfo().isValid());
    EXPECT_FALSE(unconnected.subscribe([] {}).has_value());

    platform::NoPowerSources none;
    EXPECT_FALSE(none.copyInfo().isValid());
    EXPECT_FALSE(none.subscribe([] {}).has_value());
}

}  // namespace
