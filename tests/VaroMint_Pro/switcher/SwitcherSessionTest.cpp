#include "SwitcherFixture.h"

#include "VaroMint_Pro/settingsvalues/WindowSwitcherPreviewTiming.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"

#include <chrono>

namespace switcher_test {
namespace {

using varomint::WindowCycleActivationMode;
using varomint::WindowSwitcherPreviewTiming;

TEST_F(SwitcherTest, OptionTabOpensOnAllWindowsCyclesAndReleaseFocusesTheChoice) {
    const QList<qint64> expected = expectedList();
    ASSERT_GE(expected.size(), 3);
    const int before = delivered();

    optionTab();
    ASSERT_TRUE(c().isActive());
    EXPECT_EQ(c().sessionWindowIDs(), expected);
    EXPECT_EQ(c().selectedIndex(), 1) << "the session starts on the second window";
    EXPECT_EQ(panel.shows, 0) << "fast tap: no panel yet";
    EXPECT_TRUE(router->keyMonitor().isEnabled()) << "the session holds the key tap";

    sim.exec().advance(std::chrono::milliseconds(100));
    EXPECT_EQ(panel.shows, 1);
    EXPECT_EQ(panel.displayed, QStringLiteral("window-switcher"));
    EXPECT_EQ(c().panelState().previews().size(), expected.size());
    EXPECT_EQ(c().panelState().selectedWindowId(), expected[1]);

    keys().key(kTab);
    keys().key(kTab);
    EXPECT_EQ(c().selectedIndex(), 3 % expected.size());
    keys().pressModifier(kLeftShift);
    keys().key(kTab);
    keys().releaseModifier(kLeftShift);
    EXPECT_EQ(c().selectedIndex(), 2 % expected.size()) << "Shift-Tab moves back without a back key";
    EXPECT_EQ(delivered(), before) << "no key of the session reached the frontmost application";

    const qint64 chosen = *c().selectedWindowID();
    releaseOption();
    EXPECT_FALSE(c().isActive());
    EXPECT_FALSE(panel.displayed);
    EXPECT_TRUE(panel.lastHideAnimated);
    EXPECT_EQ(focusedOnDesktop(), quint32(chosen));
    EXPECT_FALSE(router->keyMonitor().isEnabled()) << "the hold ends with the session";
    EXPECT_EQ(c().panelState().previews().size(), 0);
}

TEST_F(SwitcherTest, TheCurrentApplicationShortcutListsOnlyTheFrontmostApplication) {
    sim.platform().shortcuts().setShortcut(QStringLiteral("currentAppAltTabWindowSwitcher"),
                                           platform::Shortcut{50, platform::kCarbonOptionKey});
    keys().pressModifier(kLeftOption);
    keys().key(50);
    settle();
    ASSERT_TRUE(c().isActive());
    EXPECT_TRUE(c().sessionRestrictsToCurrentApp());
    EXPECT_EQ(QSet<qint64>(c().sessionWindowIDs().begin(), c().sessionWindowIDs().end()),
              (QSet<qint64>{kInbox, kDraft}));
    releaseOption();

    set(K::windowSwitcherLimitToFrontmostApp(), true);
    keys().pressModifier(kLeftOption);
    keys().key(50);
    settle();
    EXPECT_FALSE(c().isActive()) << "with the limit on, the current-app shortcut is not matched";
}

TEST_F(SwitcherTest, ThirtyPressesASecondEachAdvanceOnce) {
    const QList<qint64> expected = expectedList();
    optionTab();
    ASSERT_TRUE(c().isActive());
    const qsizetype n = expected.size();
    qsizetype index = c().selectedIndex();
    for (int press = 0; press < 60; ++press) {
        sim.exec().advance(std::chrono::microseconds(33'333));
        keys().key(kTab);
        index = (index + 1) % n;
        ASSERT_EQ(c().selectedIndex(), index) << "press " << press;
    }
    EXPECT_EQ(c().selectedWindowID(), expected[index]);
}

TEST_F(SwitcherTest, AQuickTapSwitchesWithoutAPanel) {
    const QList<qint64> expected = expectedList();
    optionTab();
    releaseOption();
    sim.exec().advance(std::chrono::milliseconds(200));
    EXPECT_EQ(panel.shows, 0);
    EXPECT_EQ(focusedOnDesktop(), quint32(expected[1]));
}

TEST_F(SwitcherTest, ReleasingBeforeTheListArrivesCommitsItsInitialSelection) {
    const QList<qint64> expected = expectedList();
    keys().pressModifier(kLeftOption);
    keys().key(kTab);
    ASSERT_TRUE(c().pendingShortcutDefinition());
    keys().releaseModifier(kLeftOption);
    EXPECT_TRUE(c().shouldActivateWhenReady());
    settle();
    EXPECT_FALSE(c().isActive());
    EXPECT_EQ(panel.shows, 0);
    EXPECT_EQ(focusedOnDesktop(), quint32(expected[1]));

    set(K::windowCycleActivationMode(), WindowCycleActivationMode::onConfirmation);
    keys().pressModifier(kLeftOption);
    keys().key(kTab);
    keys().releaseModifier(kLeftOption);
    settle();
    EXPECT_TRUE(c().isActive()) << "with confirmation the early release is ignored";
    keys().key(kReturn);
    settle();
    EXPECT_FALSE(c().isActive());
}

TEST_F(SwitcherTest, ConfirmationModeWaitsForReturnAndEscapeSwitchesNothing) {
    set(K::windowCycleActivationMode(), WindowCycleActivationMode::onConfirmation);
    set(K::windowSwitcherPreviewTiming(), WindowSwitcherPreviewTiming::immediate);
    const quint32 front = focusedOnDesktop();
    optionTab();
    EXPECT_EQ(panel.shows, 1) << "immediate timing shows the panel with the list";
    releaseOption();
    EXPECT_TRUE(c().isActive());
    keys().key(kEscape);
    settle();
    EXPECT_FALSE(c().isActive());
    EXPECT_EQ(focusedOnDesktop(), front);

    optionTab();
    releaseOption();
    keys().key(kRight);
    const qint64 chosen = *c().selectedWindowID();
    keys().key(kReturn);
    settle();
    EXPECT_FALSE(c().isActive());
    EXPECT_EQ(focusedOnDesktop(), quint32(chosen));
}

TEST_F(SwitcherTest, BackKeysAsAKeyAndAsAModifier) {
    const QList<qint64> expected = expectedList();
    const qsizetype n = expected.size();
    sim.platform().shortcuts().setShortcut(QStringLiteral("windowCycleBackKey"), platform::Shortcut{50, 0});
    keys().pressModifier(kLeftOption);
    keys().pressModifier(kLeftShift);
    keys().key(kTab);
    settle();
    EXPECT_EQ(c().selectedIndex(), 1) << "with a back key, Shift never reverses the start";
    keys().key(kTab);
    EXPECT_EQ(c().selectedIndex(), 2 % n) << "and Shift-Tab moves forward";
    keys().key(50);
    EXPECT_EQ(c().selectedIndex(), 1);
    releaseOption();
    keys().releaseAllModifiers();

    sim.platform().shortcuts().setShortcut(QStringLiteral("windowCycleBackKey"), platform::Shortcut{kRightShift, 0});
    optionTab();
    keys().pressModifier(kRightShift);
    EXPECT_EQ(c().selectedIndex(), 0);
    keys().releaseModifier(kRightShift);
    EXPECT_EQ(c().selectedIndex(), 0) << "releasing the back key does nothing";
    EXPECT_TRUE(c().isActive());
}

TEST_F(SwitcherTest, OptionShiftTabStartsOnTheLastEntry) {
    const QList<qint64> expected = expectedList();
    keys().pressModifier(kLeftOption);
    keys().pressModifier(kLeftShift);
    keys().key(kTab);
    settle();
    EXPECT_EQ(c().selectedIndex(), expected.size() - 1);
}

TEST_F(SwitcherTest, OtherModifiersRightOnlyAndDisabledSwitchesStartNoSession) {
    keys().pressModifier(kLeftOption);
    keys().pressModifier(59);  // Control
    keys().key(kTab);
    settle();
    EXPECT_FALSE(c().isActive());
    keys().releaseAllModifiers();

    sim.platform().shortcuts().setModifierKeySide(platform::ModifierKeySide::rightOnly);
    optionTab(kLeftOption);
    EXPECT_FALSE(c().isActive());
    releaseOption(kLeftOption);
    optionTab(kRightOption);
    EXPECT_TRUE(c().isActive());
    releaseOption(kRightOption);

    sim.platform().shortcuts().setModifierKeySide(platform::ModifierKeySide::both);
    {
        auto recording = sim.platform().shortcuts().pause();
        optionTab();
        EXPECT_FALSE(c().isActive()) << "a shortcut recorder is recording";
        releaseOption();
    }
    optionTab();
    ASSERT_TRUE(c().isActive());
    set(K::enableAltTabWindowSwitcher(), false);
    const int before = delivered();
    keys().key(kTab);
    EXPECT_FALSE(c().isActive()) << "switched off: the next key ends the session";
    EXPECT_EQ(delivered(), before + 1) << "and passes on";
}

// The session holds the keyboard: keys it does not use reach no application either, until it
// ends. Refused, it says so once in the debug log and runs as before.
TEST_F(SwitcherTest, TheSessionHoldsTheKeyboardAndSaysOnceWhenItCannot) {
    constexpr std::uint16_t kA = 0;
    ASSERT_FALSE(keys().isHeld());
    const int before = delivered();
    optionTab();
    ASSERT_TRUE(c().isActive());
    EXPECT_TRUE(keys().isHeld());
    keys().key(kA);
    EXPECT_EQ(delivered(), before) << "a letter typed during the session reached the frontmost application";
    releaseOption();
    EXPECT_FALSE(keys().isHeld());
    keys().key(kA);
    EXPECT_EQ(delivered(), before + 1) << "after the session keys go to the application again";
    EXPECT_TRUE(logLines(QStringLiteral("[Switcher] keyboard not held")).isEmpty());

    sim.faults().on(QStringLiteral("input.holdKeyboard")).fail();
    for (int session = 0; session < 2; ++session) {
        optionTab();
        ASSERT_TRUE(c().isActive()) << "the session runs without the hold";
        EXPECT_FALSE(keys().isHeld());
        keys().key(kTab);
        EXPECT_EQ(c().selectedIndex(), 2);
        releaseOption();
    }
    EXPECT_EQ(logLines(QStringLiteral("[Switcher] keyboard not held")).size(), 1);
}

TEST_F(SwitcherTest, AWindowClosingDuringASessionLeavesItConsistent) {
    const QList<qint64> expected = expectedList();
    optionTab();
    sim.exec().advance(std::chrono::milliseconds(100));
    const qint64 selected = *c().selectedWindowID();
    const qint64 other = expected[0] == selected ? expected[2] : expected[0];
    ASSERT_TRUE(sim.desktop().closeWindow(quint32(other)));
    sim.exec().advance(std::chrono::seconds(1));
    EXPECT_FALSE(c().sessionWindowIDs().contains(other));
    EXPECT_EQ(c().sessionWindowIDs().size(), expected.size() - 1);
    EXPECT_EQ(c().selectedWindowID(), selected) << "the selection stays on its window";
    EXPECT_EQ(c().panelState().selectedWindowId(), selected);
    EXPECT_EQ(c().panelState().previews().size(), expected.size() - 1);

    ASSERT_TRUE(sim.desktop().closeWindow(quint32(selected)));
    sim.exec().advance(std::chrono::seconds(1));
    ASSERT_TRUE(c().isActive());
    ASSERT_TRUE(c().selectedWindowID());
    EXPECT_FALSE(c().sessionWindowIDs().contains(selected));
    EXPECT_LT(c().selectedIndex(), c().sessionWindowIDs().size());
    const qint64 remaining = *c().selectedWindowID();
    releaseOption();
    EXPECT_EQ(focusedOnDesktop(), quint32(remaining));
}

TEST_F(SwitcherTest, TheLastWindowClosingEndsTheSession) {
    sim.desktop().setWindowMinimized(kDraft, false);
    advance(std::chrono::seconds(2));
    sim.platform().shortcuts().setShortcut(QStringLiteral("currentAppAltTabWindowSwitcher"),
                                           platform::Shortcut{50, platform::kCarbonOptionKey});
    keys().pressModifier(kLeftOption);
    keys().key(50);
    settle();
    sim.exec().advance(std::chrono::milliseconds(100));
    ASSERT_EQ(c().sessionWindowIDs().size(), 2);
    ASSERT_TRUE(sim.desktop().closeWindow(kInbox));
    sim.exec().advance(std::chrono::seconds(1));
    EXPECT_TRUE(c().isActive());
    ASSERT_TRUE(sim.desktop().closeWindow(kDraft));
    sim.exec().advance(std::chrono::seconds(1));
    EXPECT_FALSE(c().isActive());
    EXPECT_FALSE(panel.displayed);
}

}  // namespace
}  // namespace switcher_test
