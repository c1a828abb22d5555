#include "Platform/core/Value.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimInput.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/spaces/WindowSpaces.h"
#include "SpacesScenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using quellarix::WindowSpaceError;
using quellarix::WindowSpaces;

namespace {

const QString kOperationJournal = QStringLiteral("skylight.operation");

void missingClass(platform::test::SimScope& sim, const QString& className) {
    sim.faults().on(QStringLiteral("skylight.bridgedClass")).where({{QStringLiteral("class"), className}}).missing();
}
void missingMethod(platform::test::SimScope& sim, const QString& selector) {
    sim.faults().on(QStringLiteral("skylight.bridgedMethod")).where({{QStringLiteral("selector"), selector}}).missing();
}
void missingSymbol(platform::test::SimScope& sim, const QString& name) {
    sim.faults().on(QStringLiteral("skylight.symbol")).where({{QStringLiteral("name"), name}}).missing();
}

class WindowSpacesMoveTest : public ::testing::Test {
protected:
    platform::test::SimScope sim{spacesScenario()};
};

TEST(WindowSpacesMoveTableTest, MovesWindowsOrFailsWithTheMissingPieceNamed) {
    using Arrange = std::function<void(platform::test::SimScope&)>;
    struct Case {
        const char* name;
        Arrange arrange;
        QList<quint32> windows;
        quint64 space;
        std::optional<QString> error;  // the description, when the move fails
        qsizetype operations;          // bridged operations run
        QList<quint64> spacesOf901;
    };
    const Arrange none = [](platform::test::SimScope&) {};
    const Case cases[] = {
        {"to another desktop", none, {901}, 2, std::nullopt, 1, {2}},
        {"repeated ids move once", none, {901, 901, 901}, 3, std::nullopt, 1, {3}},
        {"already there: no operation, even without its class",
         [](platform::test::SimScope& t) { missingClass(t, QStringLiteral("SLSBridgedMoveWindowsToManagedSpaceOperation")); },
         {901},
         1,
         std::nullopt,
         0,
         {1}},
        {"no ids", none, {}, 77, std::nullopt, 0, {1}},
        {"a space no display lists", none, {901}, 77, QStringLiteral("Managed Desktop space 77 does not exist"), 0, {1}},
        {"missing move class",
         [](platform::test::SimScope& t) { missingClass(t, QStringLiteral("SLSBridgedMoveWindowsToManagedSpaceOperation")); },
         {901},
         2,
         QStringLiteral("The SkyLight operation SLSBridgedMoveWindowsToManagedSpaceOperation is unavailable"),
         0,
         {1}},
        {"missing perform method",
         [](platform::test::SimScope& t) { missingMethod(t, QStringLiteral("performWithWMBridgeDelegate")); },
         {901},
         2,
         QStringLiteral("The SkyLight operation performWithWMBridgeDelegate is unavailable"),
         0,
         {1}},
        {"missing display list",
         [](platform::test::SimScope& t) { missingSymbol(t, QStringLiteral("SLSCopyManagedDisplaySpaces")); },
         {901},
         2,
         QStringLiteral("The SkyLight operation SLSCopyManagedDisplaySpaces is unavailable"),
         0,
         {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::SimScope sim{spacesScenario()};
        c.arrange(sim);
        const auto moved = WindowSpaces::moveWindows(c.windows, c.space);
        if (c.error) {
            ASSERT_FALSE(moved.has_value());
            EXPECT_EQ(moved.error().description(), *c.error);
        } else {
            EXPECT_TRUE(moved.has_value());
        }
        EXPECT_EQ(sim.journal().count(kOperationJournal), c.operations);
        EXPECT_EQ(WindowSpaces::spacesForWindow(901), c.spacesOf901);
    }
}

TEST_F(WindowSpacesMoveTest, ACurrentSpaceMoveFailsBeforeTouchingAWindow) {
    missingSymbol(sim, QStringLiteral("SLSCopyManagedDisplaySpaces"));
    const auto moved = WindowSpaces::moveWindowToCurrentSpace(902);
    ASSERT_FALSE(moved.has_value());
    EXPECT_EQ(moved.error(), WindowSpaceError::operationUnavailable(QStringLiteral("SLSCopyManagedDisplaySpaces")));
    EXPECT_EQ(WindowSpaces::spacesForWindow(902), QList<quint64>{2});
}

TEST_F(WindowSpacesMoveTest, TheCurrentSpaceIsThatOfTheDisplayUnderThePointer) {
    // Screen coordinates: the main display spans y 0..1080, the second x 1920..3360, y 180..1080.
    struct Case {
        const char* name;
        QPointF pointer;
        quint64 expected;
    };
    const Case cases[] = {
        {"on the main display", {400, 500}, 1},
        {"on the display listed under its UUID", {2500, 500}, 3},
        {"outside every screen", {-500, -500}, 1},
        {"below the second display", {2500, 100}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto current = WindowSpaces::currentSpaceID(c.pointer);
        ASSERT_TRUE(current.has_value());
        EXPECT_EQ(*current, c.expected);
        // Without a point, the platform's pointer.
        sim.input().moveTo(c.pointer);
        EXPECT_EQ(WindowSpaces::currentSpaceID(), current);
    }
}

TEST_F(WindowSpacesMoveTest, ScreensAreFoundByNumberOrUUID) {
    struct Case {
        QString identifier;
        std::optional<quint32> display;
    };
    const Case cases[] = {{"2", 2}, {"D-TWO", 2}, {"D-ONE", 1}, {"1", 1}, {"3", std::nullopt}, {"S-1", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier.toStdString());
        const auto screen = WindowSpaces::screenForDisplay(c.identifier);
        EXPECT_EQ(screen ? WindowSpaces::displayID(*screen) : std::nullopt, c.display);
    }
}

TEST(WindowSpacesMappedOriginTest, KeepsTheRelativePlaceOrCentresThenClampsToTheTarget) {
    const QRectF target(1920, 0, 1440, 860);
    struct Case {
        const char* name;
        QRectF window;
        std::optional<QRectF> source;
        QPointF expected;
    };
    const Case cases[] = {
        {"relative place", {960, 540, 400, 200}, QRectF(0, 0, 1920, 1080), {1920 + 720, 430}},
        {"source without area: centred", {0, 0, 400, 200}, QRectF(0, 0, 0, 1080), {1920 + 520, 330}},
        {"no source: centred", {5000, 5000, 400, 200}, std::nullopt, {1920 + 520, 330}},
        {"past the bottom right: pulled in", {1800, 1000, 400, 200}, QRectF(0, 0, 1920, 1080), {3360 - 400, 860 - 200}},
        {"3000 wide: left edge at the visible frame's", {100, 100, 3000, 400}, QRectF(0, 0, 1920, 1080),
         {1920, 100 * 860.0 / 1080}},
        {"taller and wider than the target: top left", {0, 0, 4000, 2000}, std::nullopt, {1920, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPointF origin = WindowSpaces::mappedOrigin(c.window, c.source, target);
        EXPECT_DOUBLE_EQ(origin.x(), c.expected.x());
        EXPECT_DOUBLE_EQ(origin.y(), c.expected.y());
    }
}

}  // namespace
