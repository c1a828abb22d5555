#include "VaroMint_Pro/app/AppDelegate.h"


#include "Platform/app/Application.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimProcessInfo.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

namespace {

using varomint::AppDelegate;

TEST(AppDelegate, TestHostIsToldByTheEnvironmentVariableAlone) {
    struct Case {
        const char* name;
        std::optional<QString> value;
        bool testHost;
    };
    const Case cases[] = {
        {"XCTestConfigurationFilePath", std::nullopt, false},
        {"XCTestConfigurationFilePath", QStringLiteral("/tmp/run.xctestconfiguration"), true},
        {"XCTestConfigurationFilePath", QString(), true},  // set, though empty
        {"XCTestConfigurationFilePathX", QStringLiteral("/tmp/run.xctestconfiguration"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::SimScope sim{platform::sim::Scenario{}};
        sim.processInfo().setEnvironment(QString::fromUtf8(c.name), c.value);
        EXPECT_EQ(AppDelegate::isTestHost(sim.platform().processInfo()), c.testHost);
    }
}

TEST(AppDelegate, LaunchMakesAnAccessoryApplication) {
    for (const bool testHost : {false, true}) {
        SCOPED_TRACE(testHost);
        platform::test::SimScope sim{platform::sim::Scenario{}};
        if (testHost)
            sim.processInfo().setEnvironment(QStringLiteral("XCTestConfigurationFilePath"), QStringLiteral("/tmp/x"));
        auto delegate = std::make_unique<AppDelegate>(sim.platform());

        delegate->applicationDidFinishLaunching();

        const auto entries = sim.journal().entries(QStringLiteral("application.activationPolicy"));
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries[0].fields.value(QStringLiteral("policy")), platform::Value(1));  // accessory
        // The launch may have started the updater on this platform.
        delegate.reset();
    }
}

}  // namespace
