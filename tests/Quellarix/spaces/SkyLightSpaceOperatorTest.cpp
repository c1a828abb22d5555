#include "Platform/sim/Faults.h"
#include "Platform/sim/SimSkyLight.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/spaces/SkyLightSpaceOperator.h"
#include "Quellarix/spaces/WindowSpaces.h"
#include "Quellarix/windowserver/WindowServerBridge.h"
#include "SpacesScenario.h"
#include "tests/Quellarix/support/LogCapture.h"

#include <gtest/gtest.h>

using quellarix::SkyLightSpaceOperator;

namespace {

class SkyLightSpaceOperatorTest : public ::testing::Test {
protected:
    platform::test::SimScope sim{spacesScenario()};
    quellarix::test::LogCapture log;
    SkyLightSpaceOperator spaceOperator{quellarix::mainConnectionID()};
};

TEST_F(SkyLightSpaceOperatorTest, MakesOneSpaceAtLevel400AndMovesWindowsIntoIt) {
    const auto space = spaceOperator.ensureSpace();
    ASSERT_TRUE(space.has_value());
    EXPECT_EQ(sim.skyLight().spaceLevel(*space), 400);
    EXPECT_EQ(spaceOperator.ensureSpace(), space);

    spaceOperator.moveWindow(901);
    EXPECT_EQ(quellarix::WindowSpaces::spacesForWindow(901), QList<quint64>{});
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("INFO SkyLightSpace: created space %1 at level 400").arg(*space),
                                        QStringLiteral("DEBUG SkyLightSpace: moved window 901 to space %1").arg(*space)}));
}

TEST_F(SkyLightSpaceOperatorTest, LogsEachFailedCreationAndTriesAgain) {
    sim.faults().on(QStringLiteral("skylight.spaceCreate")).fail().times(2);
    EXPECT_EQ(spaceOperator.ensureSpace(), std::nullopt);
    spaceOperator.moveWindow(901);
    EXPECT_EQ(quellarix::WindowSpaces::spacesForWindow(901), QList<quint64>{1});
    const QString failed = QStringLiteral("ERROR SkyLightSpace: failed to create space");
    EXPECT_EQ(log.lines(), (QStringList{failed, failed}));
    EXPECT_TRUE(spaceOperator.ensureSpace().has_value());
}

}  // namespace
