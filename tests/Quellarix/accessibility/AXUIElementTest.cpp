#include "Quellarix/accessibility/AXUIElement.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/AXObserver.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

template <typename E>
bool failedToAnswer(const E& result) {
    return !result && result.error() == quellarix::AccessibilityError::operationFailed;
}

using namespace std::chrono_literals;
using platform::AXElement;
using quellarix::AccessibilityError;

constexpr qint32 kMail = 412;
constexpr quint32 kMailWindow = 901;

// The default desktop: Mail (412) with windows 901 and 902.
class AXUIElementTest : public ::testing::Test {
protected:
    AXElement mailWindow() {
        const auto listed = quellarix::windows(quellarix::application(kMail));
        EXPECT_TRUE(listed && *listed && !(*listed)->isEmpty());
        for (const AXElement& e : listed->value_or(QList<AXElement>{}))
            if (quellarix::windowID(e).value_or(std::nullopt) == kMailWindow) return e;
        ADD_FAILURE() << "window 901 not listed";
        return {};
    }

    platform::test::SimScope sim;
};

TEST_F(AXUIElementTest, MissingAttributeIsNoneButANonAnsweringTargetThrows) {
    const AXElement window = mailWindow();
    const auto missing = quellarix::stringAttribute(window, QStringLiteral("AXNoSuchAttribute"));
    ASSERT_TRUE(missing);
    EXPECT_FALSE(*missing);

    sim.desktop().setApplicationResponsive(kMail, false);
    const auto unanswered = quellarix::stringAttribute(window, QStringLiteral("AXNoSuchAttribute"));
    ASSERT_FALSE(unanswered);
    EXPECT_EQ(unanswered.error(), AccessibilityError::operationFailed);
    EXPECT_TRUE(failedToAnswer(quellarix::title(window)));
}

TEST_F(AXUIElementTest, OtherFailuresAreNone) {
    const AXElement window = mailWindow();
    for (const qint64 code : {-25200, -25202, -25205, -25211, -25212}) {
        sim.faults().clear();
        sim.faults().on(QStringLiteral("ax.copyAttributeValue")).fail(platform::Value(code));
        const auto read = quellarix::title(window);
        ASSERT_TRUE(read) << code;
        EXPECT_FALSE(*read) << code;
    }
}

TEST_F(AXUIElementTest, TypedReadsOfTheWindow) {
    const AXElement window = mailWindow();
    const auto state = sim.desktop().window(kMailWindow);
    ASSERT_TRUE(state);
    EXPECT_EQ(quellarix::title(window).value(), state->title);
    EXPECT_EQ(quellarix::role(window).value(), QStringLiteral("AXWindow"));
    EXPECT_EQ(quellarix::isMinimized(window).value(), false);
    EXPECT_EQ(quellarix::position(window).value(), state->frame.topLeft());
    EXPECT_EQ(quellarix::size(window).value(), state->frame.size());
    EXPECT_EQ(quellarix::pid(window).value(), kMail);
    // A value of another kind than the one asked for is none.
    EXPECT_EQ(quellarix::boolAttribute(window, QStringLiteral("AXTitle")).value(), std::nullopt);
    EXPECT_EQ(quellarix::elementsAttribute(window, QStringLiteral("AXTitle")).value(), std::nullopt);
    EXPECT_EQ(quellarix::attribute<QString>(window, QStringLiteral("AXRole")).value(), QStringLiteral("AXWindow"));
}

TEST_F(AXUIElementTest, PositionAndSizeNeedTheirOwnValueType) {
    const AXElement window = mailWindow();
    const platform::Value notAPoint[] = {platform::Value(42), platform::Value("10,20"), platform::Value(true)};
    for (const platform::Value& answer : notAPoint) {
        sim.faults().clear();
        sim.faults().on(QStringLiteral("ax.copyAttributeValue")).respond(answer);
        EXPECT_EQ(quellarix::position(window).value(), std::nullopt) << qPrintable(answer.debugText());
        EXPECT_EQ(quellarix::size(window).value(), std::nullopt) << qPrintable(answer.debugText());
    }
}

TEST_F(AXUIElementTest, WritesFailOnlyWhenTheTargetDoesNotAnswer) {
    const AXElement window = mailWindow();
    EXPECT_TRUE(quellarix::setAttribute(window, QStringLiteral("AXRole"), platform::AXValue("AXButton")));
    EXPECT_TRUE(quellarix::setAttribute(window, QStringLiteral("AXNoSuchAttribute"), platform::AXValue(true)));
    EXPECT_TRUE(quellarix::performAction(window, QStringLiteral("AXNoSuchAction")));

    EXPECT_TRUE(quellarix::setAttribute(window, QStringLiteral("AXMinimized"), platform::AXValue(true)));
    EXPECT_EQ(sim.desktop().window(kMailWindow)->minimized, true);

    sim.desktop().setApplicationResponsive(kMail, false);
    EXPECT_TRUE(failedToAnswer(quellarix::setAttribute(window, QStringLiteral("AXMinimized"), platform::AXValue(false))));
    EXPECT_TRUE(failedToAnswer(quellarix::performAction(window, QStringLiteral("AXRaise"))));
}

TEST_F(AXUIElementTest, NotificationRegistrationTolerance) {
    auto observer = platform::Platform::current().ax().createObserver(kMail, [](AXElement, QString) {});
    ASSERT_TRUE(observer);
    const AXElement app = quellarix::application(kMail);
    const QString name = QStringLiteral("AXWindowCreated");
    EXPECT_TRUE(quellarix::addNotification(app, name, **observer));
    EXPECT_TRUE(quellarix::addNotification(app, name, **observer));  // already registered

    struct Case {
        qint64 code;
        bool accepted;
    };
    for (const Case c : {Case{-25207, true}, Case{-25208, true}, Case{-25209, true}, Case{-25200, false},
                         Case{-25202, false}, Case{-25204, false}}) {
        sim.faults().clear();
        sim.faults().on(QStringLiteral("ax.addNotification")).fail(platform::Value(c.code));
        EXPECT_EQ(bool(quellarix::addNotification(app, QStringLiteral("AXWindowMoved"), **observer)), c.accepted)
            << c.code;
    }
}

TEST_F(AXUIElementTest, WindowIDFollowsTheReadRule) {
    const AXElement window = mailWindow();
    sim.faults().on(QStringLiteral("ax.getWindow")).fail(platform::Value(qint64(-25202))).times(1);
    const auto none = quellarix::windowID(window);
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    sim.faults().on(QStringLiteral("ax.getWindow")).fail(platform::Value(qint64(-25204))).times(1);
    EXPECT_TRUE(failedToAnswer(quellarix::windowID(window)));
    EXPECT_EQ(quellarix::windowID(window).value(), kMailWindow);
}

TEST_F(AXUIElementTest, MessagingTimeoutBoundsTheWait) {
    EXPECT_TRUE(quellarix::setMessagingTimeout(quellarix::application(kMail), 1.0f));
    sim.desktop().setApplicationResponsive(kMail, false);
    const auto before = sim.clock().uptime();
    EXPECT_FALSE(quellarix::title(quellarix::application(kMail)));
    EXPECT_EQ(sim.clock().uptime() - before, std::chrono::duration_cast<platform::Duration>(1s));
}

}  // namespace
