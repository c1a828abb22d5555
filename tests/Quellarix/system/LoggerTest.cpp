#include "Quellarix/system/Logger.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimSystemLog.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;
using quellarix::Logger;
using Type = platform::SystemLog::Type;

struct HandledLine {
    Logger::Level level;
    QString message;
    std::optional<QString> detail;
};

// A fresh empty desktop on virtual time (starting 2025-01-01T00:00:00Z); the logger's
// process-wide switch and handler start off and are put back off afterwards.
class LoggerTest : public ::testing::Test {
protected:
    LoggerTest() : sim(platform::sim::Scenario{}) {
        Logger::setEnabled(false);
        Logger::setHandler({});
    }
    ~LoggerTest() override {
        Logger::setEnabled(false);
        Logger::setHandler({});
    }

    void recordHandledLines() {
        Logger::setHandler([this](Logger::Level level, const QString& message, const std::optional<QString>& detail) {
            handled.push_back({level, message, detail});
        });
    }

    QStringList systemLogTexts() {
        QStringList texts;
        for (const auto& line : sim.systemLog().lines()) texts << line.text;
        return texts;
    }

    platform::test::SimScope sim;
    std::vector<HandledLine> handled;
};

TEST(LoggerLevel, RawTextsAreExact) {
    struct Case {
        const char* raw;
        std::optional<Logger::Level> level;
    };
    const Case cases[] = {
        {"DEBUG", Logger::Level::debug}, {"INFO", Logger::Level::info}, {"WARN", Logger::Level::warning},
        {"ERROR", Logger::Level::error}, {"warn", std::nullopt},        {"WARNING", std::nullopt},
        {"Warn", std::nullopt},          {"", std::nullopt},            {"ERRORS", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(Logger::fromRaw(QString::fromUtf8(c.raw)), c.level);
        if (c.level) {
            EXPECT_EQ(Logger::toRaw(*c.level), QString::fromUtf8(c.raw));
        }
    }
}

TEST_F(LoggerTest, DisabledLoggerWritesNowhere) {
    recordHandledLines();
    Logger::error(QStringLiteral("Window lost"), QStringLiteral("id=812"));
    Logger::setHandler({});
    Logger::warning(QStringLiteral("Window lost"));

    EXPECT_TRUE(handled.empty());
    EXPECT_TRUE(sim.systemLog().lines().isEmpty());
}

TEST_F(LoggerTest, HandlerReceivesTheCallUnchanged) {
    Logger::setEnabled(true);
    recordHandledLines();

    Logger::warning(QStringLiteral("AX call failed"), QStringLiteral("pid=412, attribute=AXWindows"));
    Logger::debug(QStringLiteral("Tracking started"));
    Logger::log(Logger::Level::error, QStringLiteral("Capture failed"), QString());

    ASSERT_EQ(handled.size(), 3u);
    EXPECT_EQ(handled[0].level, Logger::Level::warning);
    EXPECT_EQ(handled[0].message, QStringLiteral("AX call failed"));
    EXPECT_EQ(handled[0].detail, QStringLiteral("pid=412, attribute=AXWindows"));
    EXPECT_EQ(handled[1].level, Logger::Level::debug);
    EXPECT_EQ(handled[1].message, QStringLiteral("Tracking started"));
    EXPECT_EQ(handled[1].detail, std::nullopt);
    EXPECT_EQ(handled[2].detail, QString());
    EXPECT_TRUE(sim.systemLog().lines().isEmpty());
}

TEST_F(LoggerTest, ClearedHandlerFallsBackToTheSystemLog) {
    Logger::setEnabled(true);
    recordHandledLines();
    Logger::setHandler({});
    EXPECT_EQ(Logger::handler(), nullptr);

    Logger::info(QStringLiteral("Badge polling started"));

    EXPECT_TRUE(handled.empty());
    EXPECT_EQ(systemLogTexts(), QStringList{QStringLiteral("[2025-01-01T00:00:00Z] [INFO] Badge polling started")});
}

TEST_F(LoggerTest, SystemLogLineTypeAndPlace) {
    Logger::setEnabled(true);
    sim.clock().advance(3723s + 900ms);  // whole seconds only: the .9 is dropped, not rounded

    struct Case {
        Logger::Level level;
        std::optional<QString> detail;
        const char* text;
        Type type;
    };
    const Case cases[] = {
        {Logger::Level::warning, QStringLiteral("pid=412"), "[2025-01-01T01:02:03Z] [WARN] Stale window | pid=412",
         Type::defaultType},
        {Logger::Level::debug, std::nullopt, "[2025-01-01T01:02:03Z] [DEBUG] Stale window", Type::debug},
        {Logger::Level::info, QString(), "[2025-01-01T01:02:03Z] [INFO] Stale window | ", Type::info},
        {Logger::Level::error, QStringLiteral("id=9"), "[2025-01-01T01:02:03Z] [ERROR] Stale window | id=9",
         Type::error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sim.systemLog().clear();
        Logger::log(c.level, QStringLiteral("Stale window"), c.detail);
        const auto lines = sim.systemLog().lines();
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(lines[0].type, c.type);
        EXPECT_EQ(lines[0].subsystem, QStringLiteral("com.quellarix"));
        EXPECT_EQ(lines[0].category, QStringLiteral("Quellarix"));
    }
}

TEST_F(LoggerTest, MeasureWarnsOnlyAboveTheThreshold) {
    Logger::setEnabled(true);
    recordHandledLines();

    struct Case {
        platform::Duration took;
        std::optional<const char*> warning;
    };
    const Case cases[] = {
        {50ms, std::nullopt},
        {50100us, "Window enumeration took 50.1ms"},
        {1234567us, "Window enumeration took 1234.6ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.took.count());
        handled.clear();
        const int result = Logger::measure(QStringLiteral("Window enumeration"), QStringLiteral("pid=412"), 50, [&] {
            sim.clock().advance(c.took);
            return 42;
        });
        EXPECT_EQ(result, 42);
        if (!c.warning) {
            EXPECT_TRUE(handled.empty());
            continue;
        }
        ASSERT_EQ(handled.size(), 1u);
        EXPECT_EQ(handled[0].level, Logger::Level::warning);
        EXPECT_EQ(handled[0].message, QString::fromUtf8(*c.warning));
        EXPECT_EQ(handled[0].detail, QStringLiteral("pid=412"));
    }
}

TEST_F(LoggerTest, DisabledMeasureOnlyRunsTheWork) {
    recordHandledLines();
    int runs = 0;
    Logger::measure(QStringLiteral("Capture"), std::nullopt, 1, [&] {
        ++runs;
        sim.clock().advance(2s);
    });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(handled.empty());
}

TEST_F(LoggerTest, MeasurePassesReferencesThrough) {
    Logger::setEnabled(true);
    int value = 1;
    int& same = Logger::measure(QStringLiteral("Lookup"), std::nullopt, 50, [&]() -> int& { return value; });
    EXPECT_EQ(&same, &value);
}

platform::Task<int> slowCount(platform::Duration took) {
    co_await platform::sleep(took);
    co_return 3;
}

TEST_F(LoggerTest, AsyncMeasureTimesTheAwaitedWork) {
    Logger::setEnabled(true);
    recordHandledLines();
    auto& main = sim.platform().executor().main();

    const auto quick = platform::spawn(main, Logger::measure(QStringLiteral("Discovery"), std::nullopt, 50,
                                                             slowCount(50ms)));
    sim.exec().advance(60ms);
    ASSERT_TRUE(quick.isDone());
    EXPECT_EQ(quick.value(), 3);
    EXPECT_TRUE(handled.empty());

    const auto slow = platform::spawn(main, Logger::measure(QStringLiteral("Discovery"), QStringLiteral("pid=7"), 50,
                                                            slowCount(50100us)));
    sim.exec().advance(60ms);
    ASSERT_TRUE(slow.isDone());
    EXPECT_EQ(slow.value(), 3);
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0].message, QStringLiteral("Discovery took 50.1ms"));
    EXPECT_EQ(handled[0].detail, QStringLiteral("pid=7"));
}

}  // namespace
