// The desktop's accessibility switch read and turned on against at-spi2-core's own bus launcher
// on a private session bus, and what is said where no session bus answers.

#include "Platform/atspi/AtspiStatus.h"
#include "Platform/test/PrivateAccessibilityBus.h"

#include <gtest/gtest.h>

namespace {

using platform::AccessibilityBusState;
using platform::atspi::AtspiStatus;
using platform::test::PrivateAccessibilityBus;

TEST(AtspiStatusTest, TheLaunchersSwitchStartsOffAndTurningItOnIsReadBack) {
    ASSERT_TRUE(PrivateAccessibilityBus::isInstalled()) << "at-spi2-core is in scripts/deps.txt";
    PrivateAccessibilityBus bus;
    ASSERT_TRUE(bus.error().isEmpty()) << qPrintable(bus.error());
    const AtspiStatus status(bus.sessionConnectionName());

    EXPECT_EQ(status.read(), AccessibilityBusState::off) << "a fresh desktop has accessibility off";
    ASSERT_TRUE(status.enable());
    EXPECT_EQ(status.read(), AccessibilityBusState::on);
    EXPECT_TRUE(status.enable()) << "turning on what is on succeeds";
    EXPECT_EQ(status.read(), AccessibilityBusState::on);
}

TEST(AtspiStatusTest, ASessionBusThatDoesNotAnswerHasNoSwitchToTurn) {
    const AtspiStatus unconnected(QStringLiteral("platform.test.no-such-connection"));
    EXPECT_EQ(unconnected.read(), AccessibilityBusState::unavailable);
    EXPECT_FALSE(unconnected.enable());
}

}  // namespace
