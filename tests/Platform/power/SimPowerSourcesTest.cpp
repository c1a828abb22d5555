#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/power/PowerSources.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimPowerSources.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using platform::sim::Scenario;

Scenario batteryScenario() {
    const auto scenario = Scenario::parse(R"({"format": "varomint-sim-scenario/1", "name": "laptop",
        "battery": {"sources": [{"Current Capacity": 76, "Is Charging": false, "Time to Empty": 200},
                                {"Current Capacity": "full"}]}})");
    if (!scenario) ADD_FAILURE() << scenario.error().toStdString();
    return scenario.value_or(Scenario{});
}

class SimPowerSourcesTest : public ::testing::Test {
protected:
    platform::PowerSources& sources() { return sim.platform().powerSources(); }
    Value first() {
        const Value info = sources().copyInfo();
        return sources().description(info, sources().copyList(info).list().value(0));
    }

    platform::test::SimScope sim{batteryScenario()};
};

TEST_F(SimPowerSourcesTest, ReadsTheScenariosSourcesAsTheyAre) {
    const Value info = sources().copyInfo();
    const ValueList list = sources().copyList(info).list();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(sources().description(info, list[0]),
              Value(ValueMap{{u"Current Capacity"_s, 76}, {u"Is Charging"_s, false}, {u"Time to Empty"_s, 200}}));
    EXPECT_EQ(sources().description(info, list[1]), Value(ValueMap{{u"Current Capacity"_s, u"full"_s}}));
    for (const Value& unknown : {Value(2), Value(-1), Value(u"0"_s), Value()})
        EXPECT_FALSE(sources().description(info, unknown).isValid()) << unknown.debugText().toStdString();
    EXPECT_FALSE(sources().copyList(Value(u"not a snapshot"_s)).isValid());
}

TEST_F(SimPowerSourcesTest, AChangeNotifiesOnTheMainQueueAndIsJournalled) {
    QStringList queues;
    int cancelled = 0;
    auto kept = sources().subscribe([&] {
        const platform::Queue* q = sim.platform().executor().currentQueue();
        queues << (q ? q->label() : QString());
    });
    auto gone = sources().subscribe([&] { ++cancelled; });
    ASSERT_TRUE(kept && gone);
    gone->cancel();
    EXPECT_EQ(sim.journal().entries(u"power.subscribe"_s).size(), 2);

    sim.powerSources().setCharge(15, true);
    EXPECT_TRUE(queues.isEmpty()) << "delivered before the main queue ran";
    sim.exec().runUntilIdle();
    EXPECT_EQ(queues, QStringList{sim.platform().executor().main().label()});
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(first(), Value(ValueMap{{u"Current Capacity"_s, 15}, {u"Is Charging"_s, true}, {u"Time to Empty"_s, 200}}));
    EXPECT_EQ(sim.journal().entries(u"power.changed"_s).size(), 1);

    kept->cancel();
    sim.powerSources().setSources({});
    sim.exec().runUntilIdle();
    EXPECT_EQ(queues.size(), 1);
    EXPECT_TRUE(sources().copyList(sources().copyInfo()).list().isEmpty());
}

TEST_F(SimPowerSourcesTest, ASubscriptionCanBeMadeToFail) {
    sim.powerSources().setSubscriptionsFail(true);
    EXPECT_FALSE(sources().subscribe([] {}).has_value());
    const auto entries = sim.journal().entries(u"power.subscribe"_s);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].fields.value(u"failed"_s), Value(true));
    sim.powerSources().setSubscriptionsFail(false);
    EXPECT_TRUE(sources().subscribe([] {}).has_value());
}

TEST(SimPowerSourcesWithoutBatteryTest, HasNoSourcesUntilATestGivesACharge) {
    platform::test::SimScope sim;
    platform::PowerSources& sources = sim.platform().powerSources();
    EXPECT_TRUE(sources.copyList(sources.copyInfo()).list().isEmpty());
    sim.powerSources().setCharge(60, false);
    const Value info = sources.copyInfo();
    EXPECT_EQ(sources.description(info, sources.copyList(info).list().value(0)),
              Value(ValueMap{{u"Current Capacity"_s, 60}, {u"Is Charging"_s, false}}));
}

}  // namespace
