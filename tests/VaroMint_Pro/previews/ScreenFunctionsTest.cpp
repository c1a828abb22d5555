#include "Platform/core/Platform.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <gtest/gtest.h>

namespace {

using varomint::ScreenFunctions;

platform::sim::Scenario twins(qint64 secondSerial) {
    platform::sim::Scenario scenario;
    platform::sim::DisplayState a;
    a.id = 1;
    a.vendor = 1552;
    a.model = 41186;
    a.serial = 7;
    a.uuid = QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
    a.bounds = QRectF(0, 0, 1000, 800);
    a.main = true;
    platform::sim::DisplayState b = a;
    b.id = 2;
    b.serial = secondSerial;
    b.uuid = QStringLiteral("AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE");
    b.bounds = QRectF(1000, 0, 1000, 800);
    b.main = false;
    scenario.displays = {a, b};
    return scenario;
}

TEST(ScreenFunctions, StableIdentifierUsesTheSerialUnlessItIsSharedOrZero) {
    {
        platform::test::SimScope sim(twins(8));
        varomint::ScreenFunctionsState memory;
        const ScreenFunctions screens(sim.platform().screens(), memory);
        const auto all = screens.screens();
        ASSERT_EQ(all.size(), 2);
        EXPECT_EQ(screens.stableIdentifier(all[0]), QStringLiteral("1552-41186-7"));
        EXPECT_EQ(screens.stableIdentifier(all[1]), QStringLiteral("1552-41186-8"));
    }
    for (const qint64 serial : {qint64(7), qint64(0)}) {
        platform::test::SimScope sim(twins(serial));
        varomint::ScreenFunctionsState memory;
        const ScreenFunctions screens(sim.platform().screens(), memory);
        const auto all = screens.screens();
        EXPECT_EQ(screens.stableIdentifier(all[1]), QStringLiteral("1552-41186-AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE"))
            << serial;
        if (serial == 7) {
            EXPECT_EQ(screens.stableIdentifier(all[0]), QStringLiteral("1552-41186-0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"));
        }
    }
}

TEST(ScreenFunctions, LargestOverlapAndItsDescriptions) {
    platform::test::SimScope sim(twins(8));
    varomint::ScreenFunctionsState memory;
    const ScreenFunctions screens(sim.platform().screens(), memory);
    const auto all = screens.screens();
    EXPECT_EQ(ScreenFunctions::displayID(*screens.screenWithLargestOverlap(all, {900, 100, 400, 300})), 2u);
    EXPECT_EQ(ScreenFunctions::displayID(*screens.screenWithLargestOverlap(all, {900, 100, 200, 300})), 1u);  // a tie
    EXPECT_FALSE(screens.screenWithLargestOverlap(all, {3000, 100, 200, 300}).has_value());
    const QString summary = screens.overlapSummary({900, 100, 400, 300});
    const QStringList parts = summary.split(QStringLiteral(" | "));
    ASSERT_EQ(parts.size(), 2);
    EXPECT_TRUE(parts[0].endsWith(QStringLiteral("#1=(0.0, 0.0, 1000.0, 800.0):area=30000.0"))) << summary.toStdString();
    EXPECT_TRUE(parts[1].endsWith(QStringLiteral("#2=(1000.0, 0.0, 1000.0, 800.0):area=90000.0"))) << summary.toStdString();
    EXPECT_TRUE(screens.logDescription(all[1]).contains(QStringLiteral("#2 frame=(1000.0, ")));
    EXPECT_EQ(ScreenFunctions::describe(QRectF(1.5, -2, 3, 4)), QStringLiteral("(1.5, -2.0, 3.0, 4.0)"));
}

TEST(ScreenFunctions, TheScreenUnderThePointerElseTheMainDisplays) {
    platform::test::SimScope sim(twins(8));
    varomint::ScreenFunctionsState memory;
    const ScreenFunctions screens(sim.platform().screens(), memory);
    const auto at = [&](QPointF p) {
        return ScreenFunctions::displayID(screens.screenUnderMouse({[p] { return p; }, {}}));
    };
    EXPECT_EQ(at({1500, 400}), 2u);
    EXPECT_EQ(at({999.5, 400}), 1u);
    EXPECT_EQ(at({-50, -50}), 1u);  // on no screen
}

}  // namespace
