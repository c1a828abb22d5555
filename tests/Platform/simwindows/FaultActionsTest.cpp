#include "Platform/sim/Faults.h"

#include <gtest/gtest.h>

namespace {

using platform::sim::FaultAction;
using platform::sim::Faults;

TEST(FaultActions, MissingAndRespondApplyOnlyWhereThePointTakesThem) {
    struct Case {
        const char* what;
        std::function<void(Faults&)> rule;
        bool misuse;
    };
    const Case cases[] = {
        {"a symbol can be missing", [](Faults& f) { f.on("skylight.symbol").missing(); }, false},
        {"a file check cannot", [](Faults& f) { f.on("fs.exists").missing(); }, true},
        {"the window list takes an answer", [](Faults& f) { f.on("windowServer.copyWindowInfo").respond(3); }, false},
        {"an accessibility write does not", [](Faults& f) { f.on("ax.setAttributeValue").respond(true); }, true},
        {"an accessibility point fails with a code", [](Faults& f) { f.on("ax.performAction").fail(-25204); }, false},
        {"not with a text", [](Faults& f) { f.on("ax.performAction").fail("busy"); }, true},
        {"accessibility points match the pid", [](Faults& f) { f.on("ax.getWindow").where({{"pid", 412}}).fail(); }, false},
        {"and nothing else", [](Faults& f) { f.on("ax.getWindow").where({{"path", "/"}}).fail(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Faults faults;
        c.rule(faults);
        EXPECT_EQ(!faults.misuses().isEmpty(), c.misuse) << faults.misuses().join("; ").toStdString();
    }
}

TEST(FaultActions, InjectCarriesOutDelaysAndHandsBackTheRest) {
    Faults faults;
    faults.on("windowServer.copyWindowInfo").delay(std::chrono::seconds(2)).times(1);
    faults.on("windowServer.copyWindowInfo").respond(5).times(1);
    platform::Duration passed{};
    const platform::Cb<platform::Duration> passTime = [&](platform::Duration d) { passed += d; };
    EXPECT_FALSE(faults.inject("windowServer.copyWindowInfo", {}, passTime, {}));
    EXPECT_EQ(passed, std::chrono::seconds(2));
    const auto responded = faults.inject("windowServer.copyWindowInfo", {}, passTime, {});
    ASSERT_TRUE(responded);
    EXPECT_EQ(responded->kind, FaultAction::Kind::respond);
    EXPECT_EQ(responded->value, platform::Value(qint64(5)));
    EXPECT_FALSE(faults.inject("windowServer.copyWindowInfo", {}, passTime, {}));
}

}  // namespace
