#include "VaroMint_Pro/switcher/SwitcherDisplayChoice.h"
#include "VaroMint_Pro/switcher/SwitcherHoverSelectionGate.h"
#include "VaroMint_Pro/switcher/SwitcherInitialSelection.h"
#include "VaroMint_Pro/switcher/SwitcherPanelOrigin.h"
#include "VaroMint_Pro/switcher/SwitcherSearchMatch.h"
#include "VaroMint_Pro/switcher/SwitcherShortcuts.h"

#include <gtest/gtest.h>

using varomint::PreviewPanelPlacementStrategy;
using varomint::SwitcherDirection;
using varomint::SwitcherDisplay;
using varomint::SwitcherPreviewPlacement;

namespace {

// Three displays: index 0 is under the pointer in every case below.
const QList<SwitcherDisplay> kDisplays{
    {"610-41186-0", 1},
    {"4D10-B1E2-771", 5},
    {"Studio Display", 9},
};
constexpr qsizetype kPointerDisplay = 0;

TEST(SwitcherDisplayChoice, EachStrategyFindsItsDisplayOrFallsBackToThePointer) {
    using S = PreviewPanelPlacementStrategy;
    struct Case {
        const char* what;
        S strategy;
        QString pinned;
        QList<SwitcherPreviewPlacement> previews;
        qsizetype display;
    };
    const Case cases[] = {
        {"mouse", S::screenWithMouse, "Studio Display", {{true, 9}}, 0},
        {"focused preview's display", S::screenWithLastActiveWindow, "", {{false, 5}, {true, 9}}, 2},
        {"focused without display takes the first", S::screenWithLastActiveWindow, "",
         {{false, 5}, {true, std::nullopt}}, 1},
        {"none focused takes the first", S::screenWithLastActiveWindow, "", {{false, 9}, {false, 5}}, 2},
        {"neither has a display", S::screenWithLastActiveWindow, "", {{false, std::nullopt}, {true, std::nullopt}}, 0},
        {"no previews", S::screenWithLastActiveWindow, "", {}, 0},
        {"unknown screen number", S::screenWithLastActiveWindow, "", {{true, 42}}, 0},
        {"pinned, connected", S::pinnedToScreen, "4D10-B1E2-771", {}, 1},
        {"pinned, not connected", S::pinnedToScreen, "0-0-0", {{true, 9}}, 0},
        {"pinned, empty key", S::pinnedToScreen, "", {}, 0},
        {"pinned compares whole strings", S::pinnedToScreen, "4D10-B1E2", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(varomint::switcherDisplayIndex(c.strategy, c.pinned, c.previews, kDisplays, kPointerDisplay),
                  c.display);
    }
}

TEST(SwitcherDisplayChoice, AnEmptyPinnedIdentifierNeverMatchesADisplayWithoutOne) {
    const QList<SwitcherDisplay> displays{{"610-41186-0", 1}, {"", 2}};
    EXPECT_EQ(varomint::switcherDisplayIndex(PreviewPanelPlacementStrategy::pinnedToScreen, "", {}, displays, 0), 0);
}

TEST(SwitcherPanelOrigin, OffsetsMoveThePanelFromTheCentreOrTheTop) {
    const QRectF visible(0, 0, 1000, 800);
    const QSizeF panel(400, 300);
    EXPECT_EQ(varomint::switcherPanelOrigin(visible, panel, {10, 10, false}), QPointF(400, 330));
    EXPECT_EQ(varomint::switcherPanelOrigin(visible, panel, {10, 10, true}), QPointF(400, 420));
    EXPECT_EQ(varomint::switcherPanelOrigin(visible, panel, {0, 0, false}), QPointF(300, 250));
    EXPECT_EQ(varomint::switcherPanelOrigin(visible, panel, {-80, -80, true}), QPointF(-500, 1140));
}

TEST(SwitcherPanelOrigin, TheVisibleFramesOriginIsRespected) {
    // A second display to the right and above, with a menu bar eating its top.
    const QRectF visible(1440, 100, 1920, 1055);
    const QSizeF panel(600, 400);
    EXPECT_EQ(varomint::switcherPanelOrigin(visible, panel, {0, 0, false}), QPointF(2100, 427.5));
    EXPECT_EQ(varomint::switcherPanelOrigin(visible, panel, {0, 0, true}), QPointF(2100, 755));
}

TEST(SwitcherInitialSelection, StartIndexSkipsTheFocusedWindow) {
    struct Case {
        const char* what;
        QList<bool> focused;
        SwitcherDirection direction;
        bool startOnSecond;
        qsizetype selected;
    };
    const auto forward = SwitcherDirection::forward;
    const auto backward = SwitcherDirection::backward;
    const Case cases[] = {
        {"empty list", {}, forward, true, 0},
        {"one window", {true}, forward, true, 0},
        {"one window backward", {false}, backward, false, 0},
        {"second window", {true, false, false}, forward, true, 1},
        {"first window", {false, false, false}, forward, false, 0},
        {"focused first, key off", {true, false, false}, forward, false, 1},
        {"focused second, key on", {false, true, false}, forward, true, 0},
        {"backward starts on the last", {true, false, false}, backward, true, 2},
        {"backward ignores the key", {false, false, false}, backward, false, 2},
        {"backward on the focused last", {false, false, true}, backward, true, 0},
        {"no focused window", {false, false}, forward, true, 1},
        {"every entry focused", {true, true}, forward, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(varomint::initialSwitcherSelection(c.focused, c.direction, c.startOnSecond), c.selected);
    }
}

TEST(SwitcherSearchMatch, LevelsWidenTheGapsAllowed) {
    struct Case {
        const char* query;
        const char* text;
        bool l1, l2, l3, l4, l5;
    };
    const Case cases[] = {
        {"", "", true, true, true, true, true},
        {"", "Safari", true, true, true, true, true},
        {"a", "", false, false, false, false, false},
        {"INBOX", "Mail — Inbox (3)", true, true, true, true, true},
        {"xob", "Inbox", false, false, false, false, false},           // letters out of order
        {"abc", "axxbc", false, false, true, true, true},             // two between the first and second
        {"abc", "axbc", false, true, true, true, true},               // one between
        {"abc", "axxxxbc", false, false, false, true, true},          // four between
        {"abc", "axxxxxxbc", false, false, false, false, true},       // six between
        {"mlx", "mail — x", false, false, true, true, true},          // "m a i l" then x
        {"aab", "ab", false, false, false, false, false},             // query longer than text
        {"safari", "Safari", true, true, true, true, true},
        {"sfr", "Safari", false, true, true, true, true},
        {"abc", "a xx bxxx abc", true, true, true, true, true},       // a later start position succeeds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.query << " in " << c.text);
        const QString query = QString::fromUtf8(c.query);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(varomint::searchTextMatches(query, text, 1), c.l1);
        EXPECT_EQ(varomint::searchTextMatches(query, text, 2), c.l2);
        EXPECT_EQ(varomint::searchTextMatches(query, text, 3), c.l3);
        EXPECT_EQ(varomint::searchTextMatches(query, text, 4), c.l4);
        EXPECT_EQ(varomint::searchTextMatches(query, text, 5), c.l5);
    }
}

TEST(SwitcherSearchMatch, LevelsOutsideTheSliderFollowTheNearestRule) {
    EXPECT_TRUE(varomint::searchTextMatches("box", "inbox", 0));
    EXPECT_FALSE(varomint::searchTextMatches("ibx", "inbox", -3));
    EXPECT_TRUE(varomint::searchTextMatches("ax", "a123456789x", 9));
}

TEST(SwitcherSearchMatch, CharactersAreWhatTheUserSees) {
    // "é" written as e plus a combining accent is one character: it neither matches a bare
    // "e" nor counts as a gap of two.
    const QString decomposed = QStringLiteral("Cafe\u0301 Noir");
    EXPECT_FALSE(varomint::searchTextMatches("cafe ", decomposed, 1));
    EXPECT_TRUE(varomint::searchTextMatches(QStringLiteral("cafe\u0301"), decomposed, 1));
    EXPECT_TRUE(varomint::searchTextMatches(QStringLiteral("f "), decomposed, 2));
    // The emoji flag is one character of two code points.
    EXPECT_TRUE(varomint::searchTextMatches(QStringLiteral("ab"), QStringLiteral("a\U0001F1EB\U0001F1F7b"), 2));
}

TEST(SwitcherSearchMatch, CanonicallyEquivalentSpellingsMatchEachOther) {
    const QString precomposed = QStringLiteral("Caf\u00E9");
    const QString decomposed = QStringLiteral("Cafe\u0301");
    for (const qint64 level : {1, 3, 5}) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(varomint::searchTextMatches(precomposed, decomposed + QStringLiteral(" Noir"), level));
        EXPECT_TRUE(varomint::searchTextMatches(decomposed, QStringLiteral("Le ") + precomposed, level));
        // Upper case decomposed against lower case precomposed, and a Hangul syllable against its jamo.
        EXPECT_TRUE(varomint::searchTextMatches(QStringLiteral("\u00E9t\u00E9"), QStringLiteral("E\u0301TE\u0301"), level));
        EXPECT_TRUE(varomint::searchTextMatches(QStringLiteral("\uD55C"), QStringLiteral("\u1112\u1161\u11AB\uAE00"), level));
        EXPECT_FALSE(varomint::searchTextMatches(precomposed, QStringLiteral("Cafe"), level));
    }
    // The switcher keeps a window whose decomposed title the precomposed query spells.
    EXPECT_TRUE(varomint::searchWindowMatches(precomposed, "Safari", decomposed + QStringLiteral(" Noir"), 1));
}

TEST(SwitcherSearchMatch, AWindowMatchesByApplicationNameOrElseTitle) {
    EXPECT_TRUE(varomint::searchWindowMatches("saf", "Safari", QStringLiteral("Apple"), 1));
    EXPECT_TRUE(varomint::searchWindowMatches("app", "Safari", QStringLiteral("Apple"), 1));
    EXPECT_FALSE(varomint::searchWindowMatches("mail", "Safari", QStringLiteral("Apple"), 1));
    EXPECT_FALSE(varomint::searchWindowMatches("x", "Safari", std::nullopt, 5));
    EXPECT_TRUE(varomint::searchWindowMatches("", "Safari", std::nullopt, 3));
}

TEST(SwitcherHoverSelectionGate, HoverSelectsOnlyAfterThePointerHasMoved) {
    varomint::SwitcherHoverSelectionGate gate;
    EXPECT_FALSE(gate.hover({100, 100}));    // records where the pointer stands
    EXPECT_FALSE(gate.hover({100, 100}));    // a card under a still pointer
    EXPECT_FALSE(gate.hover({100, 101}));    // exactly 1 point away is not more than 1
    EXPECT_FALSE(gate.hasMoved());
    EXPECT_TRUE(gate.hover({101, 101}));
    EXPECT_TRUE(gate.hasMoved());
    EXPECT_TRUE(gate.hover({100, 100}));     // from then on every hover selects
}

TEST(SwitcherHoverSelectionGate, AResetStartsOverFromTheGivenPointOrTheNextHover) {
    varomint::SwitcherHoverSelectionGate gate;
    gate.reset(QPointF(0, 0));
    EXPECT_TRUE(gate.hover({2, 0})) << "measured from where the session found the pointer";
    gate.reset(std::nullopt);
    EXPECT_FALSE(gate.hasMoved());
    EXPECT_FALSE(gate.hover({2, 0}));
    EXPECT_FALSE(gate.hover({2.5, 0.5}));
    EXPECT_TRUE(gate.hover({4, 0}));
}

TEST(SwitcherShortcuts, CurrentAppShortcutIsOfferedUnlessLimitedToTheFrontmostApp) {
    const auto names = [](bool limited) {
        QList<QLatin1StringView> out;
        for (const auto definition : varomint::switcherInitializerShortcuts(limited))
            out.append(varomint::shortcutName(definition));
        return out;
    };
    EXPECT_EQ(names(false), (QList<QLatin1StringView>{QLatin1StringView("altTabWindowSwitcher"),
                                                      QLatin1StringView("currentAppAltTabWindowSwitcher")}));
    EXPECT_EQ(names(true), (QList<QLatin1StringView>{QLatin1StringView("altTabWindowSwitcher")}));
}

TEST(SwitcherShortcuts, KeyEventsNeedBothSwitches) {
    EXPECT_TRUE(varomint::switcherHandlesKeyEvents(true, true));
    EXPECT_FALSE(varomint::switcherHandlesKeyEvents(false, true));
    EXPECT_FALSE(varomint::switcherHandlesKeyEvents(true, false));
}

}  // namespace
