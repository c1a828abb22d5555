#include "SwitcherFixture.h"

#include "VaroMint_Pro/switcher/SwitcherSearchMatch.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"

#include <chrono>

namespace switcher_test {
namespace {

using namespace std::chrono_literals;

class SwitcherSearchTest : public SwitcherTest {
protected:
    SwitcherSearchTest() { set(K::windowSwitcherSearchEnabled(), true); }
    void openShown() {
        optionTab();
        sim.exec().advance(100ms);
    }
    QStringList shownApps() {
        QStringList apps;
        for (const WindowPreview& p : c().panelState().previews()) apps.append(p.appName);
        return apps;
    }
};

TEST_F(SwitcherSearchTest, TypingFiltersByNameOrTitleAndSelectsTheFirstMatch) {
    openShown();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->visible) << "the search panel stands beside the switcher panel";
    EXPECT_FALSE(search->editing);

    keys().key(kSlash);
    EXPECT_TRUE(search->editing);
    EXPECT_TRUE(c().searchHoldsSession());
    search->type(QStringLiteral("SAF"));
    EXPECT_EQ(c().panelState().searchQuery(), QStringLiteral("SAF"));
    ASSERT_FALSE(shownApps().isEmpty());
    for (const QString& app : shownApps()) EXPECT_EQ(app, QStringLiteral("Safari"));
    EXPECT_EQ(c().selectedIndex(), 0);
    EXPECT_EQ(c().panelState().selectedWindowId(), c().sessionWindowIDs().first());

    releaseOption();
    EXPECT_TRUE(c().isActive()) << "while the field holds the session, releasing Option does not commit";
    keys().key(kRight);
    const qint64 chosen = *c().selectedWindowID();
    keys().key(kReturn);
    settle();
    EXPECT_FALSE(c().isActive());
    EXPECT_EQ(focusedOnDesktop(), quint32(chosen));
    EXPECT_FALSE(search->visible);
    EXPECT_TRUE(search->fieldText.isEmpty());
}

TEST_F(SwitcherSearchTest, EscapeClearsTheQueryFirstThenEndsTheSession) {
    openShown();
    keys().key(kSlash);
    search->type(QStringLiteral("zzzz"));
    EXPECT_TRUE(c().sessionWindowIDs().isEmpty());
    EXPECT_FALSE(c().selectedWindowID());
    EXPECT_TRUE(c().panelState().previews().isEmpty());

    keys().key(kEscape);
    EXPECT_TRUE(c().isActive());
    EXPECT_TRUE(c().searchQuery().isEmpty());
    EXPECT_FALSE(search->editing);
    EXPECT_EQ(c().sessionWindowIDs().size(), c().currentPreviews().size()) << "the whole list is back";
    EXPECT_EQ(c().selectedIndex(), 0);

    keys().key(kEscape);
    EXPECT_FALSE(c().isActive());
}

TEST_F(SwitcherSearchTest, DeleteAndEscapeEditTheQueryOutsideTheField) {
    openShown();
    keys().key(kSlash);
    search->type(QStringLiteral("in\U0001F600"));
    search->endEditing();
    search->key = false;
    keys().key(kDelete);
    EXPECT_EQ(c().searchQuery(), QStringLiteral("in")) << "a whole character goes";
    EXPECT_EQ(search->fieldText, QStringLiteral("in")) << "the field follows when not being edited";
    keys().key(kEscape);
    EXPECT_TRUE(c().searchQuery().isEmpty());
    EXPECT_TRUE(c().isActive());
}

TEST_F(SwitcherSearchTest, SwitchingSearchOffHidesThePanelAndTheFilterAtTheNextKey) {
    openShown();
    keys().key(kSlash);
    search->type(QStringLiteral("mail"));
    search->editing = false;
    search->key = false;
    set(K::windowSwitcherSearchEnabled(), false);
    keys().key(kTab);
    EXPECT_FALSE(search->visible);
    EXPECT_TRUE(c().searchQuery().isEmpty());
    EXPECT_EQ(c().sessionWindowIDs().size(), c().currentPreviews().size());
    keys().key(kSlash);
    EXPECT_TRUE(c().isActive()) << "the slash key is swallowed, nothing more";
}

TEST_F(SwitcherSearchTest, FocusOnOpenTakesTheFieldOncePerSessionAndFollowsThePanel) {
    set(K::windowSwitcherFocusSearchOnOpen(), true);
    openShown();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->editing);
    EXPECT_TRUE(c().hasAutoFocusedSearch());
    const int placements = search->placements;
    panel.moveFrame(QRectF(100, 100, 500, 300));
    EXPECT_EQ(search->placements, placements + 1);
    releaseOption();
    keys().key(kEscape);
    EXPECT_FALSE(c().isActive());
    panel.moveFrame(QRectF(0, 0, 500, 300));
    EXPECT_EQ(search->placements, placements + 1) << "after the session the panel no longer follows";
}

TEST(SwitcherSearchMatch, TheDocumentedCases) {
    struct Case {
        const char* query;
        const char* text;
        qint64 fuzziness;
        bool matches;
    };
    const Case cases[] = {
        {"tml", "terminal", 1, false}, {"tml", "terminal", 2, false}, {"tml", "terminal", 3, true},
        {"tml", "terminal", 4, true},  {"tml", "terminal", 5, true},  {"ab", "axxxxxab", 3, true},
        {"saf", "safari", 1, true},    {"saf", "safari notes", 1, true}, {"cafe", "café", 1, false},
        {"cafe", "café", 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.query << " / " << c.text << " / " << c.fuzziness);
        EXPECT_EQ(varomint::searchTextMatches(QString::fromUtf8(c.query), QString::fromUtf8(c.text), c.fuzziness),
                  c.matches);
    }
}

}  // namespace
}  // namespace switcher_test
