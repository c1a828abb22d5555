#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/spaces/CapturedWindowSpaces.h"
#include "Quellarix/spaces/WindowSpaces.h"
#include "SpacesScenario.h"

#include <gtest/gtest.h>

using quellarix::CapturedWindow;
using quellarix::CapturedWindowSpaces;

namespace {

TEST(CapturedWindowSpacesTest, TheDisplayIsTheOwningOneElseTheOneOverlappedMost) {
    platform::test::SimScope sim{spacesScenario()};
    const QRectF main(0, 0, 1920, 1080);
    const QRectF second(1920, 0, 1440, 900);
    struct Case {
        const char* name;
        QRectF bounds;
        std::optional<quint32> owningDisplay;
        std::optional<QRectF> expected;
    };
    const Case cases[] = {
        {"owning display wins over the overlap", {100, 100, 400, 300}, 2, second},
        {"wholly on the second", {2000, 100, 400, 300}, std::nullopt, second},
        {"mostly on the second", {1800, 100, 400, 300}, std::nullopt, second},
        {"equal halves: the earlier screen", {1720, 100, 400, 300}, std::nullopt, main},
        {"off every display", {5000, 5000, 100, 100}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CapturedWindow window;
        window.id = 901;
        window.bounds = c.bounds;
        window.owningDisplayID = c.owningDisplay;
        EXPECT_EQ(CapturedWindowSpaces::displayBounds(window), c.expected);
    }
}

TEST(CapturedWindowSpacesTest, AWindowAlreadyOnTheScreensDisplayOnlyChangesSpace) {
    platform::test::SimScope sim{spacesScenario()};
    CapturedWindow window;  // no accessibility element: a position change would fail
    window.id = 901;
    window.ownerPID = 500;
    window.bounds = QRectF(100, 100, 800, 600);
    const auto screen = quellarix::WindowSpaces::screenForDisplay(QStringLiteral("D-ONE"));
    ASSERT_TRUE(screen.has_value());
    auto handle = platform::spawn(sim.platform().executor().main(),
                                  CapturedWindowSpaces::moveToSpaceOnScreen(window, 2, *screen));
    sim.exec().runUntilIdle();
    ASSERT_TRUE(handle.isDone());
    const auto result = handle.value();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->has_value());
    EXPECT_EQ(quellarix::WindowSpaces::spacesForWindow(901), QList<quint64>{2});
}

}  // namespace
