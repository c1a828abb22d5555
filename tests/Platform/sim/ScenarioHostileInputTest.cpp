// Scenario files are outside input too: each is loaded or refused with a message naming the
// place, and a loaded one starts a desktop whose clock stays in range.
#include "Platform/exec/VirtualClock.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/Mutator.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using platform::sim::Scenario;
using namespace std::chrono_literals;

QByteArray file(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

TEST(ScenarioHostileInput, WallTimesFarFrom1970AreRefusedWithTheirPath) {
    const auto far = Scenario::parse(file(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/scenario-walltime-year-1012-ubsan.json")));
    ASSERT_FALSE(far);
    EXPECT_TRUE(far.error().startsWith(QStringLiteral("clock.wallTime: expected a date in the years 1900 to 2199")))
        << far.error().toStdString();
    for (const char* wall : {"1899-12-31T23:59:59Z", "2200-01-01T00:00:00Z", "9999-01-01T00:00:00+14:00"}) {
        const auto r = Scenario::parse(QByteArray(R"({"format": "varomint-sim-scenario/1", "clock": {"wallTime": ")") + wall + "\"}}");
        EXPECT_FALSE(r) << wall;
    }
    const auto edge = Scenario::parse(R"({"format": "varomint-sim-scenario/1", "clock": {"wallTime": "2199-12-31T23:59:59Z"}})");
    ASSERT_TRUE(edge) << edge.error().toStdString();
    platform::VirtualClock clock(*edge->clock.wallTime);
    clock.advance(24h * 365 * 10);
    EXPECT_GT(clock.now(), *edge->clock.wallTime);
}

TEST(ScenarioHostileInput, MutatedScenariosLoadOrNameTheirFault) {
    const QList<QByteArray> corpus{
        file(QStringLiteral(":/platform/sim/scenarios/two-displays.json")),
        file(QStringLiteral(":/platform/sim/scenarios/default.json")),
        file(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/scenario-walltime-year-1012-ubsan.json")),
    };
    platform::test::Mutator mutator(corpus);
    int loaded = 0;
    for (int i = 0; i < 1500 && !::testing::Test::HasFailure(); ++i) {
        const QByteArray input = mutator.next();
        const auto scenario = Scenario::parse(input);
        if (!scenario) {
            EXPECT_FALSE(scenario.error().isEmpty()) << "mutant " << i;
            continue;
        }
        ++loaded;
        if (scenario->clock.wallTime) {
            platform::VirtualClock clock(*scenario->clock.wallTime);
            clock.advance(24h * 365);
            EXPECT_GE(clock.now(), *scenario->clock.wallTime) << "mutant " << i;
        }
    }
    EXPECT_GT(loaded, 20);
}

}  // namespace
