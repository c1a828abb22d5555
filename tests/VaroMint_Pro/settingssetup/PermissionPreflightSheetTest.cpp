#include "PermissionTestFixture.h"

#include "VaroMint_Pro/settingspages/setup/PermissionPreflightItem.h"
#include "VaroMint_Pro/settingspages/setup/PermissionPreflightSheet.h"

#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Platform/core/Platform.h"

#include <QLabel>

#include <memory>

namespace settingssetup_test {
namespace {

using varomint::PermissionPreflightSheet;

class PermissionPreflightSheetTest : public PermissionTestFixture {
protected:
    PermissionPreflightSheet& open(int initialStep) {
        step = corvalle::localValue(initialStep);
        sheet = std::make_unique<PermissionPreflightSheet>(step, [this] { ++finished; }, permissions);
        sheet->setAttribute(Qt::WA_DontShowOnScreen);
        sheet->resize(520, 420);
        sheet->show();
        settle();
        return *sheet;
    }

    std::shared_ptr<corvalle::ValueBinding<int>> step;
    std::unique_ptr<PermissionPreflightSheet> sheet;
    int finished = 0;
};

TEST(PermissionPreflightItems, FiveFixedStepsOnlyTheFirstThreeAsk) {
    quellarix::SystemPermissions permissions(platform::Platform::current());
    const auto items = varomint::permissionPreflightItems(permissions);
    ASSERT_EQ(items.size(), 5u);
    const struct {
        const char* icon;
        const char* title;
        bool asks;
    } expected[] = {{"hand.raised.fill", "Accessibility", true},
                    {"rectangle.dashed.badge.record", "Screen Recording", true},
                    {"app.badge.checkmark", "Automation: File Manager", true},
                    {"folder", "Files and Folders", false},
                    {"power", "System Changes", false}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].icon, QLatin1StringView(expected[i].icon));
        EXPECT_EQ(items[i].title, QLatin1StringView(expected[i].title));
        EXPECT_EQ(items[i].hasRequest(), expected[i].asks);
        if (expected[i].asks) {
            EXPECT_EQ(items[i].requestTitle, QStringLiteral("Request"));
        }
    }
}

TEST(PermissionPreflightItems, AStepNeedsBothLabelAndActionToAsk) {
    varomint::PermissionPreflightItem item;
    item.requestTitle = QStringLiteral("Request");
    EXPECT_FALSE(item.hasRequest());
    item.requestTitle.reset();
    item.requestAction = [] {};
    EXPECT_FALSE(item.hasRequest());
}

TEST_F(PermissionPreflightSheetTest, AnyStepShowsAnExistingItemAndIsNormalisedOnAppearance) {
    const struct {
        int held;
        int shown;
        const char* counter;
        const char* title;
        const char* primary;
    } cases[] = {{-3, 0, "Permission 1 of 5", "Accessibility", "Next"},
                 {0, 0, "Permission 1 of 5", "Accessibility", "Next"},
                 {2, 2, "Permission 3 of 5", "Automation: File Manager", "Next"},
                 {4, 4, "Permission 5 of 5", "System Changes", "Continue to Setup"},
                 {9, 4, "Permission 5 of 5", "System Changes", "Continue to Setup"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        PermissionPreflightSheet& shown = open(c.held);
        EXPECT_EQ(step->value(), c.shown) << "written back when the sheet comes on screen";
        EXPECT_EQ(shown.currentIndex(), c.shown);
        EXPECT_EQ(shown.counterLabel()->text(), QLatin1StringView(c.counter));
        EXPECT_EQ(shown.titleLabel()->text(), QLatin1StringView(c.title));
        EXPECT_EQ(shown.primaryButton()->title(), QLatin1StringView(c.primary));
        EXPECT_EQ(shown.backButton()->isEnabled(), c.shown > 0);
    }
}

TEST_F(PermissionPreflightSheetTest, BackAndNextMoveOneStepAndTheViewFollowsTheBinding) {
    PermissionPreflightSheet& shown = open(0);
    EXPECT_FALSE(shown.backButton()->isEnabled());
    shown.primaryButton()->click();
    EXPECT_EQ(step->value(), 1);
    EXPECT_EQ(shown.titleLabel()->text(), QStringLiteral("Screen Recording"));
    EXPECT_TRUE(shown.backButton()->isEnabled());
    shown.backButton()->click();
    EXPECT_EQ(step->value(), 0);
    EXPECT_EQ(shown.titleLabel()->text(), QStringLiteral("Accessibility"));
    EXPECT_FALSE(shown.backButton()->isEnabled());

    // The presenter may move the step itself.
    step->setValue(3);
    EXPECT_EQ(shown.titleLabel()->text(), QStringLiteral("Files and Folders"));
    EXPECT_EQ(finished, 0);
}

TEST_F(PermissionPreflightSheetTest, FinishingAndSkippingReportOnceAndKeepTheStep) {
    PermissionPreflightSheet& last = open(4);
    last.primaryButton()->click();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(step->value(), 4);

    finished = 0;
    PermissionPreflightSheet& second = open(1);
    second.skipButton()->click();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(step->value(), 1);
    EXPECT_TRUE(second.isVisible()) << "the presenter decides what finishing does";
}

TEST_F(PermissionPreflightSheetTest, RequestShowsOnlyOnTheAskingSteps) {
    for (int i = 0; i < varomint::kPermissionPreflightCount; ++i) {
        SCOPED_TRACE(i);
        PermissionPreflightSheet& shown = open(i);
        EXPECT_EQ(shown.requestButton()->isVisibleTo(&shown), i < 3);
        if (i < 3) {
            EXPECT_EQ(shown.requestButton()->title(), QStringLiteral("Request"));
        }
    }
}

TEST_F(PermissionPreflightSheetTest, RequestAsksTheSystemEachTimeAndStaysOnTheStep) {
    setPermissions(Status::notDetermined, Status::notDetermined);
    PermissionPreflightSheet& shown = open(0);
    shown.requestButton()->click();
    shown.requestButton()->click();
    settle();
    const QString pane = QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility");
    EXPECT_EQ(openedURLs(), (QStringList{pane, pane}));
    EXPECT_EQ(step->value(), 0);
    EXPECT_EQ(finished, 0);

    shown.primaryButton()->click();
    shown.requestButton()->click();
    settle();
    EXPECT_EQ(openedURLs().last(),
              QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture"));
    EXPECT_EQ(step->value(), 1);
}

}  // namespace
}  // namespace settingssetup_test
