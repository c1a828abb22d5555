#include "tests/VaroMint_Pro/panels/PanelTestSupport.h"

#include "VaroMint_Pro/dock/interaction/AppIconActionsPanelModifier.h"
#include "VaroMint_Pro/dock/interaction/RightClickPanelModifier.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace paneltest;
using namespace varomint;
using Dismiss = AppIconActionsPanelModifier::Dismiss;

namespace {

// Two tiles of a dock window with their frames registered; the panel's content names what
// built it.
class IconActionsPanelRoutingTest : public ::testing::Test, public PanelFixture {
protected:
    IconActionsPanelRoutingTest() {
        dockWindow.setGeometry(0, 0, 1400, 60);
        frames.setWindow(&dockWindow, screen);
        frames.setFrame(QStringLiteral("safari"), {700, 10, 40, 40});
        frames.setFrame(QStringLiteral("mail"), {760, 10, 40, 40});
    }
    RightClickPanelModifier tile(const QString& id, DockExpansionController* expansionController) {
        RightClickPanelModifier::Fields f;
        f.anchorId = id;
        f.expansionController = expansionController;
        f.panelContent = [this, id](std::function<void()> dismiss) {
            lastDismiss = std::move(dismiss);
            return std::make_unique<QLabel>(id);
        };
        return RightClickPanelModifier(std::move(f), coordinator, &frames, screen);
    }
    std::optional<QString> shown() const { return coordinator.currentlyDisplayedID(); }
    void rightClick(RightClickPanelModifier& t) {
        t.presentPanel();
        settle();
        sim.exec().advance(150ms);  // past a morph from the panel shown before
        settle();
    }

    DockExpansionController expansion;
    QWidget dockWindow;
    DockFrameRegistry frames{coordinator};
    std::function<void()> lastDismiss;
};

TEST_F(IconActionsPanelRoutingTest, ARightClickOpensTheTilesPanelAndASecondOneClosesIt) {
    RightClickPanelModifier safari = tile(QStringLiteral("safari"), &expansion);
    RightClickPanelModifier mail = tile(QStringLiteral("mail"), &expansion);
    rightClick(safari);
    EXPECT_EQ(shown(), QStringLiteral("safari-actions")) << "opened at the registered frame, the probe gone";
    rightClick(mail);
    EXPECT_EQ(shown(), QStringLiteral("mail-actions")) << "another tile's panel replaces it";
    rightClick(mail);
    EXPECT_EQ(shown(), std::nullopt);

    rightClick(safari);
    ASSERT_TRUE(lastDismiss);
    lastDismiss();  // a row acted
    settle();
    sim.exec().advance(1s);
    EXPECT_EQ(shown(), std::nullopt);
}

TEST_F(IconActionsPanelRoutingTest, NothingOpensWithoutAnExpansionControllerOrAFrame) {
    RightClickPanelModifier noController = tile(QStringLiteral("safari"), nullptr);
    rightClick(noController);
    EXPECT_EQ(shown(), std::nullopt);
    RightClickPanelModifier noFrame = tile(QStringLiteral("finder"), &expansion);
    rightClick(noFrame);
    EXPECT_EQ(shown(), std::nullopt);
}

// A tile inside a panel opens its application's panel as a child panel: its dismissal closes
// that child panel and the deeper ones, its own child panels go one deeper, and a second right
// click opens it afresh.
TEST_F(IconActionsPanelRoutingTest, AChildPresentationOpensAsAChildPanelThatItsDismissalCloses) {
    RightClickPanelModifier holder = tile(QStringLiteral("safari"), &expansion);
    rightClick(holder);  // the panel holding the tile
    int depthSeen = -1;
    Dismiss dismiss;
    int built = 0;
    DockAppState member;
    member.id = member.key = QStringLiteral("mail");
    const AppIconActionsPanelModifier modifier(
        member, nullptr,
        {.appPanel = [&](const DockAppState&, AppIconActionsPanelModifier::Dismiss d, int depth) {
             depthSeen = depth;
             dismiss = std::move(d);
             ++built;
             return std::make_unique<QLabel>(QStringLiteral("Mail"));
         }});
    modifier.showChildPanel(0, coordinator);
    settle();
    ASSERT_TRUE(coordinator.isChildPanelVisible(0));
    EXPECT_EQ(depthSeen, 1);
    coordinator.showChildPanel(1, false, std::nullopt, std::make_unique<QLabel>(QStringLiteral("deeper")));
    settle();
    ASSERT_TRUE(coordinator.isChildPanelVisible(1));

    modifier.showChildPanel(0, coordinator);  // a second right click
    settle();
    EXPECT_EQ(built, 2);
    EXPECT_TRUE(coordinator.isChildPanelVisible(0));
    EXPECT_FALSE(coordinator.isChildPanelVisible(1)) << "opened afresh";

    dismiss();
    sim.exec().advance(500ms);
    settle();
    EXPECT_FALSE(coordinator.isChildPanelVisible(0));
}

TEST(AppIconActionsPanelModifierTest, TheBulkPanelShowsOnlyForATileInsideAMultipleSelection) {
    DockSelectionState selection;
    const auto app = [](const char* id) {
        DockAppState s;
        s.id = s.key = QString::fromLatin1(id);
        return s;
    };
    QString built;
    qsizetype bulkCount = 0;
    int depthSeen = -1;
    const AppIconActionsPanelModifier::Builders builders{
        .appPanel = [&](const DockAppState& s, auto, int depth) {
            built = QStringLiteral("app ") + s.id;
            depthSeen = depth;
            return std::make_unique<QWidget>();
        },
        .bulkPanel = [&](const QList<DockAppState>& selected, auto) {
            built = QStringLiteral("bulk");
            bulkCount = selected.size();
            return std::make_unique<QWidget>();
        }};
    for (const char* id : {"mail", "safari", "notes"}) selection.toggleApp(QString::fromLatin1(id), app(id));

    (void)AppIconActionsPanelModifier(app("safari"), &selection, builders).panelContent({}, 0);
    EXPECT_EQ(built, QStringLiteral("bulk"));
    EXPECT_EQ(bulkCount, 3);
    EXPECT_EQ(selection.selectedIds().size(), 3) << "the bulk panel keeps the selection";

    (void)AppIconActionsPanelModifier(app("terminal"), &selection, builders).panelContent({}, 2);
    EXPECT_EQ(built, QStringLiteral("app terminal"));
    EXPECT_EQ(depthSeen, 2);
    EXPECT_TRUE(selection.selectedIds().isEmpty()) << "a right click outside the selection ends it";

    selection.toggleApp(QStringLiteral("mail"), app("mail"));
    (void)AppIconActionsPanelModifier(app("mail"), &selection, builders).panelContent({}, 0);
    EXPECT_EQ(built, QStringLiteral("app mail")) << "one selected tile is no bulk";
}

}  // namespace
