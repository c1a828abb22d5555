// A failed settings save (a full disk) reaches the program's debug log once per streak.

#include "tests/VaroMint_Pro/app/DebugLogFixture.h"

#include "VaroMint_Pro/settings/SaveFailureLogging.h"

#include "Platform/defaults/FileUserDefaults.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimSystemLog.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

class SaveFailureLoggingTest : public varomint::test::DebugLogFixture {
protected:
    SaveFailureLoggingTest() {
        setLogging(true);
        launch();
    }
    QStringList saveFailures() {
        log->flushAndSync();
        return loggedLines().filter(QStringLiteral("[Settings] save failed"));
    }
};

TEST_F(SaveFailureLoggingTest, EachStreakOfFailedSavesIsLoggedOnceWithItsReason) {
    const QString folder = sim.sandbox() + QStringLiteral("/prefs");
    platform::FileUserDefaults defaults(folder, QStringLiteral("com.example.app"), sim.platform().fileSystem(),
                                        sim.exec().main(), &sim.systemLog());
    const platform::Subscription logging = varomint::logSettingsSaveFailures(defaults);
    platform::DefaultsDomain& domain = defaults.standard();

    sim.faults().on("fs.writeAtomically").fail(640);  // the disk is full
    for (int change = 0; change < 3; ++change) {
        domain.set(QStringLiteral("iconSize"), change);
        sim.exec().advance(3s);  // each delayed save fails
    }
    QStringList lines = saveFailures();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(folder + QStringLiteral("/com.example.app.plist"))) << qPrintable(lines[0]);

    sim.faults().clear();
    EXPECT_TRUE(domain.synchronize());
    sim.faults().on("fs.writeAtomically").fail(640);
    domain.set(QStringLiteral("iconSize"), 9);
    EXPECT_FALSE(domain.synchronize());
    EXPECT_EQ(saveFailures().size(), 2) << "a new streak after a save";
    sim.faults().clear();
}

}  // namespace
