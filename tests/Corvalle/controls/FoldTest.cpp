#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsDisclosure.h"
#include "Corvalle/controls/SettingsFoldBody.h"
#include "Corvalle/controls/SettingsFoldState.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/shell/SettingsNewBadgeDot.h"
#include "Corvalle/shell/SettingsSearchMarks.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "support/PointerEvents.h"

#include <QAccessible>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <chrono>

namespace corvalle {
namespace {

using Ids = QSet<QString>;
using namespace std::chrono_literals;

bool hiddenFromAccessibility(QWidget& widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    return face && face->state().invisible;
}

TEST(FoldRules, RevealOnlyOpensForAChildTarget) {
    const Ids children{QStringLiteral("general.a"), QStringLiteral("general.b")};
    EXPECT_TRUE(revealsScrollTarget(QStringLiteral("general.a"), false, children));
    EXPECT_FALSE(revealsScrollTarget(QStringLiteral("general.c"), false, children));
    EXPECT_FALSE(revealsScrollTarget(std::nullopt, false, children));
    EXPECT_FALSE(revealsScrollTarget(QStringLiteral("general.a"), true, children));  // already open

    EXPECT_TRUE(showsFoldedNewDot(false, Ids{QStringLiteral("general.b")}, children));
    EXPECT_FALSE(showsFoldedNewDot(true, Ids{QStringLiteral("general.b")}, children));
    EXPECT_FALSE(showsFoldedNewDot(false, std::nullopt, children));  // no registry, no dot
    EXPECT_FALSE(showsFoldedNewDot(false, Ids{QStringLiteral("other")}, children));
}

TEST(FoldStateTest, ATargetWaitingForTheIdsOpensWhenTheyArriveAndTheUserMayFoldAgain) {
    auto expanded = localValue(false);
    SettingsFoldState state(expanded);
    state.setScrollTarget(QStringLiteral("dock.size"));
    EXPECT_FALSE(state.isExpanded());
    state.setChildTargetIds({QStringLiteral("dock.size")});
    EXPECT_TRUE(expanded->value());
    state.setExpanded(false);  // the user folds it while the target still names the child
    state.setChildTargetIds({QStringLiteral("dock.size")});
    state.setScrollTarget(QStringLiteral("dock.size"));
    EXPECT_FALSE(state.isExpanded());
    state.setScrollTarget(std::nullopt);
    state.setScrollTarget(QStringLiteral("dock.size"));  // a new request opens it again
    EXPECT_TRUE(state.isExpanded());
}

class FoldWidgetTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;

    // Content with two marked rows, one of them inside a nested widget.
    static QWidget* content() {
        auto* box = new QWidget;
        auto* layout = new QVBoxLayout(box);
        auto* a = new QLabel(QStringLiteral("A"));
        settings_search::markSearchTarget(*a, QStringLiteral("p.a"));
        auto* nest = new QWidget;
        auto* b = new QLabel(QStringLiteral("B"), nest);
        settings_search::markSearchTarget(*b, QStringLiteral("p.b"));
        layout->addWidget(a);
        layout->addWidget(nest);
        return box;
    }
};

TEST_F(FoldWidgetTest, AdvancedSectionStartsFoldedYetKnowsItsTargets) {
    SettingsAdvancedSection section(QStringLiteral("Advanced"), std::nullopt, true, true, 24, content());
    section.resize(400, 300);
    section.show();
    EXPECT_FALSE(section.foldState()->isExpanded());
    EXPECT_EQ(section.foldState()->childTargetIds(), (Ids{QStringLiteral("p.a"), QStringLiteral("p.b")}));
    EXPECT_EQ(section.body()->height(), 0);
    EXPECT_TRUE(settings_search::isNewBadgeSuppressed(*section.body()->content()));
    EXPECT_FALSE(section.body()->content()->isEnabled());  // out of the focus chain while folded
    EXPECT_EQ(section.button()->title(), QStringLiteral("Show"));

    section.foldState()->setNewItemIds(Ids{QStringLiteral("p.b")});
    EXPECT_TRUE(section.showsHeaderDot());
    section.foldState()->setScrollTarget(QStringLiteral("p.b"));
    EXPECT_TRUE(section.foldState()->isExpanded());
    EXPECT_EQ(section.button()->title(), QStringLiteral("Hide"));
    EXPECT_FALSE(section.showsHeaderDot());
    EXPECT_FALSE(settings_search::isNewBadgeSuppressed(*section.body()->content()));
    EXPECT_TRUE(section.body()->content()->isEnabled());

    section.button()->click();
    EXPECT_FALSE(section.foldState()->isExpanded());
}

TEST_F(FoldWidgetTest, DisclosureHeaderClickTogglesTheCallersFlag) {
    auto expanded = localValue(false);
    SettingsDisclosure disclosure(expanded, 12, new QLabel(QStringLiteral("Apps")), content());
    disclosure.resize(300, 200);
    disclosure.show();
    QWidget* header = disclosure.header();
    const QPointF at(20, 10);
    pointer::press(*header, at);
    EXPECT_TRUE(disclosure.isHeaderPressed());
    pointer::release(*header, at);
    EXPECT_TRUE(expanded->value());
    EXPECT_FALSE(disclosure.body()->isFolded());

    // A press that strays more than 10 points is no click.
    pointer::press(*header, at);
    const QPointF away(40, 10);
    pointer::move(*header, away, Qt::LeftButton);
    EXPECT_FALSE(disclosure.isHeaderPressed());
    pointer::release(*header, at);
    EXPECT_TRUE(expanded->value());

    expanded->setValue(false);  // the caller folds it
    EXPECT_TRUE(disclosure.body()->isFolded());
}

TEST_F(FoldWidgetTest, AClickOpensTheBodyAndTurnsTheChevronOnSpringsWhileARevealOpensAtOnce) {
    auto expanded = localValue(false);
    SettingsDisclosure disclosure(expanded, 12, new QLabel(QStringLiteral("Apps")), content());
    disclosure.resize(300, 300);
    disclosure.show();
    const int natural = disclosure.body()->content()->sizeHint().height();
    ASSERT_GT(natural, 20);
    QWidget* header = disclosure.header();
    const QPointF at(20, 10);
    pointer::press(*header, at);
    sim.exec().advance(50ms);
    EXPECT_GT(disclosure.pressAmount(), 0.5);  // the ground shrinks in on the press spring
    EXPECT_GT(disclosure.groundAmount(), 0.3);
    pointer::release(*header, at);
    EXPECT_EQ(disclosure.chevronTurn(), 0);
    sim.exec().advance(67ms);
    EXPECT_GT(disclosure.chevronTurn(), 20);
    EXPECT_LT(disclosure.chevronTurn(), 89);
    EXPECT_GT(disclosure.body()->maximumHeight(), 0);
    EXPECT_LT(disclosure.body()->maximumHeight(), natural);
    sim.exec().advance(1s);
    EXPECT_EQ(disclosure.chevronTurn(), 90);
    EXPECT_EQ(disclosure.pressAmount(), 0);
    EXPECT_EQ(disclosure.body()->maximumHeight(), QWIDGETSIZE_MAX);

    expanded->setValue(false);
    sim.exec().advance(1s);
    disclosure.foldState()->setScrollTarget(QStringLiteral("p.a"));
    EXPECT_EQ(disclosure.body()->maximumHeight(), QWIDGETSIZE_MAX);  // no spring for a reveal
    EXPECT_LT(disclosure.chevronTurn(), 1);
    sim.exec().advance(1s);
    EXPECT_EQ(disclosure.chevronTurn(), 90);
}

TEST_F(FoldWidgetTest, TheOwnerFoldsTheCardOnItsSpringOrAtOnce) {
    auto expanded = localValue(true);
    SettingsDisclosure disclosure(expanded, 12, new QLabel(QStringLiteral("Apps")), content());
    disclosure.resize(300, 300);
    disclosure.show();
    sim.exec().advance(1s);
    const int natural = disclosure.body()->content()->sizeHint().height();
    disclosure.setExpanded(false, kFoldSpring);
    EXPECT_FALSE(expanded->value());
    sim.exec().advance(67ms);
    EXPECT_GT(disclosure.body()->maximumHeight(), 0);  // still on its way
    EXPECT_LT(disclosure.body()->maximumHeight(), natural);
    sim.exec().advance(1s);
    EXPECT_EQ(disclosure.body()->maximumHeight(), 0);

    disclosure.setExpanded(true, std::nullopt);
    EXPECT_EQ(disclosure.body()->maximumHeight(), QWIDGETSIZE_MAX);
    disclosure.setExpanded(false, std::nullopt);
    EXPECT_EQ(disclosure.body()->maximumHeight(), 0);
}

TEST_F(FoldWidgetTest, ASummaryThatAsksToGrowTakesTheHeaderUpToTheChevron) {
    for (const bool grows : {false, true}) {
        auto* summary = new QLabel(QStringLiteral("Apps"));
        if (grows) summary->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        SettingsDisclosure disclosure(localValue(false), 12, summary, content());
        disclosure.resize(300, 200);
        disclosure.show();
        sim.processQtEvents();
        if (grows) EXPECT_GT(summary->width(), 200);
        else EXPECT_LT(summary->width(), 100);
    }
}

TEST_F(FoldWidgetTest, FoldedContentIsHiddenFromAccessibilityOnceTheFoldEnds) {
    SettingsAdvancedSection section(QStringLiteral("Advanced"), std::nullopt, true, true, 24, content());
    section.resize(400, 300);
    section.show();
    QWidget& inside = *section.body()->content();
    EXPECT_TRUE(hiddenFromAccessibility(inside));
    EXPECT_EQ(section.foldState()->childTargetIds(), (Ids{QStringLiteral("p.a"), QStringLiteral("p.b")}));
    section.button()->click();
    EXPECT_FALSE(hiddenFromAccessibility(inside));
    sim.exec().advance(1s);
    section.button()->click();
    sim.exec().advance(50ms);
    EXPECT_FALSE(hiddenFromAccessibility(inside));  // still drawn while it shrinks
    EXPECT_GT(section.body()->maximumHeight(), 0);
    sim.exec().advance(1s);
    EXPECT_TRUE(hiddenFromAccessibility(inside));
    EXPECT_EQ(section.body()->maximumHeight(), 0);
    EXPECT_EQ(section.foldState()->childTargetIds(), (Ids{QStringLiteral("p.a"), QStringLiteral("p.b")}));
}

}  // namespace
}  // namespace corvalle
