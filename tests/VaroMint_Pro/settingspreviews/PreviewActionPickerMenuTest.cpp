#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/settingspages/previews/PreviewActionPickerMenu.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace settingspreviews_test {
namespace {

using varomint::PreviewAction;
using varomint::PreviewActionPickerMenu;
using A = PreviewAction;
using Actions = QList<PreviewAction>;
namespace K = varomint::SettingsKeys;

class PreviewActionPickerMenuTest : public ::testing::Test {
protected:
    Actions stored() { return varomint::Defaults::standard().get(K::previewEnabledActionOrder()); }
    void store(const Actions& actions) {
        varomint::Defaults::standard().set(K::previewEnabledActionOrder(), actions);
        settle();
    }
    void settle() { sim.exec().runUntilIdle(); }
    std::unique_ptr<PreviewActionPickerMenu> makePicker(bool monochrome = false) {
        return std::make_unique<PreviewActionPickerMenu>(
            varomint::settingValue(&owner, K::previewEnabledActionOrder()), monochrome);
    }
    QAbstractButton* row(const PreviewActionPickerMenu& picker, PreviewAction action) {
        return picker.popover() ? picker.popover()->findChild<QAbstractButton*>(varomint::settingsSearchID(action))
                                : nullptr;
    }

    // The summary the popover's badge shows.
    QString badge(const PreviewActionPickerMenu& picker) {
        const QWidget* badge = picker.popover() ? picker.popover()->findChild<QWidget*>("summaryBadge") : nullptr;
        return badge ? badge->accessibleName() : QString();
    }

    platform::test::SimScope sim;
    QWidget owner;
};

TEST_F(PreviewActionPickerMenuTest, TheSummaryCountsTheFirstFiveDistinctActions) {
    const struct {
        Actions stored;
        QString summary;
    } cases[] = {
        {{}, "None"},
        {varomint::defaultEnabledPreviewActions(), "4/5"},
        {{A::close, A::close, A::quit}, "2/5"},
        {{A::focus, A::close, A::quit, A::minimize, A::hide, A::maximize}, "5/5"},
    };
    for (const auto& c : cases) {
        store(c.stored);
        auto picker = makePicker();
        EXPECT_EQ(picker->summary(), c.summary);
    }
    // A change made elsewhere shows on the built control.
    auto picker = makePicker();
    store({A::focus});
    EXPECT_EQ(picker->summary(), "1/5");
}

TEST_F(PreviewActionPickerMenuTest, AClickAppendsAnActionOrRemovesEveryStoredOccurrenceOfIt) {
    const struct {
        const char* what;
        Actions stored;
        PreviewAction clicked;
        Actions after;
    } cases[] = {
        {"first", {}, A::focus, {A::focus}},
        {"appended last, repeats dropped", {A::close, A::close, A::quit}, A::focus, {A::close, A::quit, A::focus}},
        {"off keeps other repeats", {A::quit, A::close, A::close, A::quit}, A::quit, {A::close, A::close}},
        {"off works on the stored list", {A::focus, A::close, A::quit, A::minimize, A::hide, A::maximize}, A::close,
         {A::focus, A::quit, A::minimize, A::hide, A::maximize}},
        {"full: nothing", {A::focus, A::close, A::quit, A::minimize, A::hide}, A::maximize,
         {A::focus, A::close, A::quit, A::minimize, A::hide}},
    };
    for (const auto& c : cases) {
        store(c.stored);
        auto picker = makePicker();
        picker->toggle(c.clicked);
        settle();
        EXPECT_EQ(stored(), c.after) << c.what;
    }

    // Switched off and on again, an action moves to the end.
    store({});
    auto picker = makePicker();
    for (const PreviewAction action : {A::minimize, A::close, A::minimize, A::minimize}) picker->toggle(action);
    settle();
    EXPECT_EQ(stored(), (Actions{A::close, A::minimize}));
}

TEST_F(PreviewActionPickerMenuTest, AtTheLimitEveryOtherRowShowsMaxFadedInMonochromeAndIgnoresClicks) {
    store({A::focus, A::close, A::quit, A::minimize, A::hide, A::maximize});
    auto picker = makePicker();
    picker->show();
    picker->findChild<QAbstractButton*>("chooseActionsButton")->click();
    ASSERT_TRUE(picker->isPickerShown());
    ASSERT_NE(picker->popover(), nullptr);
    EXPECT_EQ(picker->popover()->findChildren<QAbstractButton*>().size(), 24);
    EXPECT_EQ(badge(*picker), "5/5");

    // The sixth distinct stored action is past the cut: not on, so limited like the rest.
    EXPECT_EQ(PreviewActionPickerMenu::rowState(stored(), A::maximize, false),
              (PreviewActionPickerMenu::RowState{false, true, "Max", true}));
    EXPECT_EQ(PreviewActionPickerMenu::rowState(stored(), A::close, false),
              (PreviewActionPickerMenu::RowState{true, false, "On", false}));
    QAbstractButton* restore = row(*picker, A::restore);
    ASSERT_NE(restore, nullptr);
    EXPECT_FALSE(restore->isEnabled());
    restore->click();
    settle();
    EXPECT_EQ(stored().size(), 6);

    // Switching one off: the sixth distinct action comes in, the count stays at five.
    row(*picker, A::close)->click();
    settle();
    EXPECT_EQ(stored(), (Actions{A::focus, A::quit, A::minimize, A::hide, A::maximize}));
    EXPECT_EQ(picker->summary(), "5/5");
    EXPECT_FALSE(row(*picker, A::close)->isEnabled());
    EXPECT_TRUE(row(*picker, A::maximize)->isEnabled());

    row(*picker, A::focus)->click();
    settle();
    EXPECT_EQ(picker->summary(), "4/5");
    EXPECT_EQ(badge(*picker), "4/5");
    EXPECT_TRUE(row(*picker, A::restore)->isEnabled());
    EXPECT_EQ(PreviewActionPickerMenu::rowState(stored(), A::restore, false),
              (PreviewActionPickerMenu::RowState{false, false, "", false}));
}

TEST_F(PreviewActionPickerMenuTest, MonochromeButtonsMakeEveryGlyphMonochromeElseOnlyTheLimitedOnesAre) {
    const Actions full{A::focus, A::close, A::quit, A::minimize, A::hide};
    const struct {
        bool monochrome;
        Actions stored;
        int monochromeGlyphs;
    } cases[] = {{false, {}, 0}, {false, full, 19}, {true, {}, 24}, {true, full, 24}};
    for (const auto& c : cases) {
        int count = 0;
        for (const auto& action : varomint::allCases<PreviewAction>())
            count += PreviewActionPickerMenu::rowState(c.stored, action.value, c.monochrome).monochromeGlyph;
        EXPECT_EQ(count, c.monochromeGlyphs) << c.monochrome << " " << c.stored.size();
    }
}

TEST_F(PreviewActionPickerMenuTest, EnablingNewWindowExplainsItAndNothingElseShowsAnAlert) {
    store({});
    auto picker = makePicker();
    picker->toggle(A::focus);
    settle();
    EXPECT_EQ(sim.journal().count("modal.alert"), 0);

    sim.modal().answer(1000);
    picker->toggle(A::newWindow);
    settle();
    const auto alerts = sim.journal().entries("modal.alert");
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].fields.value("message"), platform::Value(QStringLiteral("How New Window Works")));
    EXPECT_EQ(alerts[0].fields.value("style"), platform::Value(int(platform::Alert::Style::informational)));
    EXPECT_EQ(alerts[0].fields.value("buttons"), platform::Value(platform::ValueList{}));
    EXPECT_EQ(stored(), (Actions{A::focus, A::newWindow}));

    picker->toggle(A::newWindow);
    settle();
    EXPECT_EQ(sim.journal().count("modal.alert"), 1);
    EXPECT_EQ(stored(), (Actions{A::focus}));
}

TEST_F(PreviewActionPickerMenuTest, TheButtonOpensAndClosesThePopoverAndAClickElsewhereClosesIt) {
    store({});
    auto picker = makePicker();
    picker->show();
    auto* button = picker->findChild<QAbstractButton*>("chooseActionsButton");
    button->click();
    ASSERT_TRUE(picker->isPickerShown());
    button->click();
    EXPECT_FALSE(picker->isPickerShown());
    EXPECT_EQ(picker->popover(), nullptr);

    picker->setPickerShown(true);
    ASSERT_NE(picker->popover(), nullptr);
    EXPECT_EQ(badge(*picker), "None");
    picker->popover()->hide();
    EXPECT_FALSE(picker->isPickerShown());
}

}  // namespace
}  // namespace settingspreviews_test
