#include "Platform/core/Value.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimSkyLight.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/spaces/WindowSpaces.h"
#include "Quellarix/spaces/WindowStash.h"
#include "SpacesScenario.h"

#include <gtest/gtest.h>

#include <functional>

using quellarix::WindowSpaces;
using quellarix::WindowStash;

namespace {

class WindowStashTest : public ::testing::Test {
protected:
    platform::test::SimScope sim{spacesScenario()};
};

TEST_F(WindowStashTest, CreateAddRestoreDestroy) {
    const auto space = WindowStash::createSpace();
    ASSERT_TRUE(space.has_value());
    EXPECT_GE(*space, platform::sim::SimSkyLight::kFirstPrivateSpace);
    EXPECT_EQ(sim.skyLight().spaceLevel(*space), 400);

    ASSERT_TRUE(WindowStash::addWindows({901}, *space).has_value());
    EXPECT_TRUE(WindowStash::isWindowStashed(901));
    EXPECT_FALSE(WindowStash::isWindowStashed(902));

    ASSERT_TRUE(WindowSpaces::moveWindowToCurrentSpace(901).has_value());
    EXPECT_FALSE(WindowStash::isWindowStashed(901));

    ASSERT_TRUE(WindowStash::destroySpace(*space).has_value());
    EXPECT_EQ(sim.skyLight().spaceLevel(*space), std::nullopt);

    const auto next = WindowStash::createSpace();
    ASSERT_TRUE(next.has_value());
    EXPECT_NE(*next, *space);
}

TEST_F(WindowStashTest, AnEmptyAddDoesNothingEvenWithoutItsClass) {
    sim.faults()
        .on(QStringLiteral("skylight.bridgedClass"))
        .where({{QStringLiteral("class"), QStringLiteral("SLSBridgedSpaceAddWindowsAndRemoveFromSpacesOperation")}})
        .missing();
    EXPECT_TRUE(WindowStash::addWindows({}, 1000001).has_value());
}

TEST(WindowStashFailureTest, EachMissingPieceIsNamed) {
    using Arrange = std::function<void(platform::sim::Faults&)>;
    const auto missingClass = [](QString cls) -> Arrange {
        return [cls](platform::sim::Faults& f) {
            f.on(QStringLiteral("skylight.bridgedClass")).where({{QStringLiteral("class"), cls}}).missing();
        };
    };
    const auto missingMethod = [](QString cls, QString selector) -> Arrange {
        return [cls, selector](platform::sim::Faults& f) {
            f.on(QStringLiteral("skylight.bridgedMethod"))
                .where({{QStringLiteral("class"), cls}, {QStringLiteral("selector"), selector}})
                .missing();
        };
    };
    const QString create = QStringLiteral("SLSBridgedSpaceCreateOperation");
    const QString add = QStringLiteral("SLSBridgedSpaceAddWindowsAndRemoveFromSpacesOperation");
    const QString destroy = QStringLiteral("SLSBridgedSpaceDestroyOperation");
    const QString level = QStringLiteral("SLSBridgedSpaceSetAbsoluteLevelOperation");
    const QString perform = QStringLiteral("performWithWMBridgeDelegate");
    struct Case {
        const char* name;
        Arrange arrange;
        std::function<std::expected<void, quellarix::WindowSpaceError>()> run;
        QString missing;
    };
    const auto createSpace = [] {
        const auto space = WindowStash::createSpace();
        return space ? std::expected<void, quellarix::WindowSpaceError>{}
                     : std::expected<void, quellarix::WindowSpaceError>(std::unexpect, space.error());
    };
    const auto addWindows = [] { return WindowStash::addWindows({901}, 1000001); };
    const Case cases[] = {
        {"create class", missingClass(create), createSpace, create},
        {"create perform", missingMethod(create, perform), createSpace, perform},
        {"create answers nothing",
         [create](platform::sim::Faults& f) {
             f.on(QStringLiteral("skylight.bridgedPerform")).where({{QStringLiteral("class"), create}}).fail();
         },
         createSpace, create},
        {"created object without spaceID", missingMethod(create, QStringLiteral("spaceID")), createSpace,
         QStringLiteral("spaceID")},
        {"created id reads 0",
         [](platform::sim::Faults& f) { f.on(QStringLiteral("skylight.spaceCreate")).fail(); }, createSpace, create},
        {"level class while creating", missingClass(level), createSpace, level},
        {"add class", missingClass(add), addWindows, add},
        {"add perform", missingMethod(add, perform), addWindows, perform},
        {"destroy class", missingClass(destroy), [] { return WindowStash::destroySpace(1000001); }, destroy},
        {"level perform", missingMethod(level, perform), [] { return WindowStash::setAbsoluteLevel(400, 1000001); },
         perform},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::SimScope sim{spacesScenario()};
        c.arrange(sim.faults());
        const auto result = c.run();
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error(), quellarix::WindowSpaceError::operationUnavailable(c.missing));
        EXPECT_EQ(result.error().description(),
                  QStringLiteral("The SkyLight operation %1 is unavailable").arg(c.missing));
    }
}

// Only a window the window server knows and lists on no space is stashed: a failed or odd
// answer must not send focusing off to pull the window across spaces.
TEST(WindowStashQueryTest, OnlyAKnownWindowOnNoSpaceIsStashed) {
    using Arrange = std::function<void(platform::sim::Faults&)>;
    const auto answer = [](platform::Value value) -> Arrange {
        return [value](platform::sim::Faults& f) {
            f.on(QStringLiteral("windowServer.copySpacesForWindows")).respond(value);
        };
    };
    struct Case {
        const char* name;
        bool stash;
        Arrange arrange;
        quint32 window;
        bool expected;
    };
    const Arrange none = [](platform::sim::Faults&) {};
    const Case cases[] = {
        {"stashed", true, none, 901, true},
        {"on a desktop", false, none, 901, false},
        {"stashed, but the query fails", true,
         [](platform::sim::Faults& f) { f.on(QStringLiteral("windowServer.copySpacesForWindows")).fail(); }, 901, false},
        {"stashed, but the answer is no list", true, answer(platform::Value(QStringLiteral("spaces"))), 901, false},
        {"an empty answer for a window nobody knows", false, answer(platform::ValueList{}), 4242, false},
        {"an unknown window", false, none, 4242, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::SimScope sim{spacesScenario()};
        if (c.stash) {
            const auto space = WindowStash::createSpace();
            ASSERT_TRUE(space.has_value());
            ASSERT_TRUE(WindowStash::addWindows({c.window}, *space).has_value());
        }
        c.arrange(sim.faults());
        EXPECT_EQ(WindowStash::isWindowStashed(c.window), c.expected);
    }
}

}  // namespace
