#include "Platform/sim/Faults.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using platform::Error;
using platform::ValueMap;
using platform::sim::FaultAction;
using platform::sim::Faults;
using namespace std::chrono_literals;

ValueMap at(const char* path) { return {{"path", path}}; }

// How many of `calls` checks of "fs.read" on /a fault, as a string of 'x' (fault) and '.'.
std::string pattern(Faults& faults, int calls, const char* path = "/a") {
    std::string out;
    for (int i = 0; i < calls; ++i) out += faults.check("fs.read", at(path)) ? 'x' : '.';
    return out;
}

TEST(Faults, LimitsDecideWhichCallsFault) {
    struct Case {
        const char* what;
        std::function<void(Faults&)> rule;
        std::string expected;
    };
    const Case cases[] = {
        {"always by default", [](Faults& f) { f.on("fs.read").fail(); }, "xxxxx"},
        {"times", [](Faults& f) { f.on("fs.read").fail().times(2); }, "xx..."},
        {"after", [](Faults& f) { f.on("fs.read").fail().after(3); }, "...xx"},
        {"after then times", [](Faults& f) { f.on("fs.read").fail().after(1).times(2); }, ".xx.."},
        {"always lifts times", [](Faults& f) { f.on("fs.read").fail().times(1).always(); }, "xxxxx"},
        {"times zero", [](Faults& f) { f.on("fs.read").fail().times(0); }, "....."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Faults faults;
        c.rule(faults);
        EXPECT_EQ(pattern(faults, 5), c.expected);
        EXPECT_TRUE(faults.misuses().isEmpty());
    }
}

TEST(Faults, WhereMatchesArgumentsAndOtherPointsAreUntouched) {
    Faults faults;
    faults.on("fs.read").where({{"path", "/secret"}}).fail(257);
    EXPECT_EQ(pattern(faults, 2, "/public"), "..");
    EXPECT_FALSE(faults.check("fs.list", at("/secret")));
    const auto hit = faults.check("fs.read", at("/secret"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->kind, FaultAction::Kind::fail);
    EXPECT_EQ(hit->value, platform::Value(257));
    // A call that lacks the argument does not match.
    EXPECT_FALSE(faults.check("fs.read", {}));
}

TEST(Faults, FirstMatchingRuleWinsAndAnExhaustedOneStepsAside) {
    Faults faults;
    faults.on("fs.read").delay(2s).times(1);
    faults.on("fs.read").fail(Error{"NSCocoaErrorDomain", 640, "full"});
    const auto first = faults.check("fs.read", at("/a"));
    const auto second = faults.check("fs.read", at("/a"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->kind, FaultAction::Kind::delay);
    EXPECT_EQ(first->delay, 2s);
    EXPECT_EQ(second->kind, FaultAction::Kind::fail);
    EXPECT_EQ(second->error->code, 640);
}

TEST(Faults, MisusesAreReportedAndTheRuleNeverApplies) {
    struct Case {
        const char* what;
        std::function<void(Faults&)> rule;
        const char* message;
    };
    const Case cases[] = {
        {"unknown point", [](Faults& f) { f.on("fs.reed").fail(); }, "unknown fault point \"fs.reed\""},
        {"unknown argument", [](Faults& f) { f.on("fs.read").where({{"file", "/a"}}).fail(); },
         "fs.read has no argument \"file\" (it has: path)"},
        {"wrong failure type", [](Faults& f) { f.on("fs.read").fail("denied"); }, "fs.read fails with"},
        {"value where none is taken", [](Faults& f) { f.on("processes.run").fail(1); },
         "processes.run takes no failure value"},
        {"error where none is taken", [](Faults& f) { f.on("processes.launchDetached").fail(Error{"x", 1, ""}); },
         "processes.launchDetached does not fail with an error"},
        {"negative times", [](Faults& f) { f.on("fs.read").fail().times(-1); }, "times(-1) is negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Faults faults;
        QStringList reported;
        faults.setMisuseHandler([&](const QString& text) { reported.append(text); });
        c.rule(faults);
        ASSERT_EQ(reported.size(), 1);
        EXPECT_TRUE(reported[0].contains(c.message)) << reported[0].toStdString();
        EXPECT_EQ(faults.misuses(), reported);
        for (const char* point : {"fs.read", "fs.reed", "processes.run", "processes.launchDetached"})
            EXPECT_FALSE(faults.check(point, at("/a"))) << point;
    }
}

TEST(Faults, ClearRemovesRules) {
    Faults faults;
    faults.on("fs.read").fail();
    faults.clear();
    EXPECT_EQ(pattern(faults, 1), ".");
}

TEST(Faults, HungCallReturnsOnceReleased) {
    auto faults = std::make_shared<Faults>();
    auto returned = std::make_shared<std::atomic<bool>>(false);
    std::thread caller([faults, returned] {
        faults->waitWhileHung();
        *returned = true;
    });
    // A release before the caller waits would be missed, so keep releasing until it returns.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!*returned && std::chrono::steady_clock::now() < deadline) {
        faults->releaseHangs();
        std::this_thread::sleep_for(1ms);
    }
    if (*returned) {
        caller.join();
    } else {
        caller.detach();
        FAIL() << "a released hang did not return";
    }
}

}  // namespace
