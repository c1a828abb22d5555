#include "PanelTestSupport.h"

#include "VaroMint_Pro/panels/ChildPanelRecord.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelContentWrapper.h"
#include "VaroMint_Pro/panels/PanelBackgroundAttachment.h"
#include "VaroMint_Pro/panels/PanelBackgroundWindow.h"
#include "VaroMint_Pro/panels/PanelFootprintRetainer.h"
#include "VaroMint_Pro/panels/PanelPresentationState.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QEvent>
#include <QHideEvent>
#include <QPointer>

#include <gtest/gtest.h>

using namespace paneltest;
using namespace varomint;

namespace {

class ChildPanelTest : public ::testing::Test, public PanelFixture {
protected:
    void SetUp() override {
        coordinator.show(showAt(QStringLiteral("main")), content(300, 300));
        settle();
    }
    void openChain(int count) {
        for (int depth = 0; depth < count; ++depth) coordinator.showChildPanel(depth, false, std::nullopt, content(200, 150));
        settle();
    }
    QList<PanelWindow*> childWindows() const {
        QList<PanelWindow*> out;
        for (int i = 0; i < coordinator.childPanelCount(); ++i) out.append(coordinator.childPanel(i).window.get());
        return out;
    }
};

TEST_F(ChildPanelTest, AChainOpensBesideEachParentInDepthOrder) {
    openChain(3);
    ASSERT_EQ(coordinator.childPanelCount(), 3);
    const QRectF main = coordinator.frame();
    EXPECT_EQ(main, QRectF(570, 54, 300, 300));
    // Each child sits 4 to the right of the one before, bottoms aligned with the main panel.
    EXPECT_EQ(coordinator.childPanel(0).window->frame(), QRectF(874, 54, 200, 150));
    EXPECT_EQ(coordinator.childPanel(1).window->frame(), QRectF(1078, 54, 200, 150));
    EXPECT_EQ(coordinator.childPanel(2).window->frame(), QRectF(1282, 54, 200, 150));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(coordinator.isChildPanelVisible(i));
        EXPECT_TRUE(coordinator.childPanel(i).presentationState->isPresentationReady());
        EXPECT_EQ(coordinator.childPanel(i).backgroundAttachment->backgroundWindow().frame(),
                  coordinator.childPanel(i).window->frame());
    }
    // Opening again at depth 1 closes depths 1 and 2 first.
    coordinator.showChildPanel(1, false, std::nullopt, content(120, 80));
    settle();
    EXPECT_EQ(coordinator.childPanelCount(), 2);
    // Too deep: nothing opens.
    coordinator.showChildPanel(4, false, std::nullopt, content());
    EXPECT_EQ(coordinator.childPanelCount(), 2);
}

TEST_F(ChildPanelTest, ClosingFromADepthKeepsTheParents) {
    openChain(3);
    const QList<PanelWindow*> windows = childWindows();
    coordinator.dismissChildPanels(false, 1);
    EXPECT_EQ(coordinator.childPanelCount(), 1);
    EXPECT_TRUE(windows[0]->isOrderedIn());
    EXPECT_FALSE(windows[1]->isOrderedIn());
    EXPECT_FALSE(windows[2]->isOrderedIn());
    coordinator.dismissChildPanels(false, 1);  // at the end of the list: nothing
    EXPECT_EQ(coordinator.childPanelCount(), 1);
}

TEST_F(ChildPanelTest, AnAnimatedCloseLeavesTheListAtOnceAndTheScreenLater) {
    openChain(3);
    QList<QPointer<PanelWindow>> windows;
    for (PanelWindow* w : childWindows()) windows.append(w);
    std::vector<PanelPresentationState*> states;
    for (int i = 1; i < 3; ++i) states.push_back(coordinator.childPanel(i).presentationState.get());
    coordinator.dismissChildPanels(true, 1);
    EXPECT_EQ(coordinator.childPanelCount(), 1);
    for (PanelPresentationState* s : states) EXPECT_TRUE(s->dismissing());
    EXPECT_TRUE(windows[1]->isOrderedIn());
    sim.exec().advance(239ms);
    EXPECT_TRUE(windows[2]->isOrderedIn());
    sim.exec().advance(2ms);
    // Ordered out, and released with their records on the turn after.
    EXPECT_FALSE(windows[1]);
    EXPECT_FALSE(windows[2]);
    EXPECT_TRUE(windows[0]->isOrderedIn());
}

// Calls back when the watched widget hides, as a row that follows its child panel does.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* watched, std::function<void()> onHide) : onHide_(std::move(onHide)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) onHide_();
        return false;
    }

private:
    std::function<void()> onHide_;
};

TEST_F(ChildPanelTest, AChildPanelOpenAsItsCoordinatorGoesHidesOffTheListWhileTheCoordinatorIsWhole) {
    auto owned = std::make_unique<PanelCoordinator>(screenMemory);
    PanelCoordinator* own = owned.get();
    own->show(showAt(QStringLiteral("own")), content(300, 300));
    settle();
    own->showChildPanel(0, false, std::nullopt, content(200, 150));
    settle();
    ASSERT_TRUE(own->isChildPanelVisible(0));
    std::optional<int> listedWhenHidden;
    HideWatcher watcher(own->childPanel(0).window.get(), [&] { listedWhenHidden = own->childPanelCount(); });
    owned.reset();
    ASSERT_TRUE(listedWhenHidden) << "the window hid";
    EXPECT_EQ(*listedWhenHidden, 0);
}

// A content that notes when it leaves the screen and when it goes, as a preview list that
// reads the program's services on its way out does.
class WatchedContent : public FixedContent {
public:
    explicit WatchedContent(QStringList& journal, QString name)
        : FixedContent({200, 150}), journal_(journal), name_(std::move(name)) {}
    ~WatchedContent() override { journal_.append(name_ + QStringLiteral(" gone")); }

protected:
    void hideEvent(QHideEvent* event) override {
        FixedContent::hideEvent(event);
        journal_.append(name_ + QStringLiteral(" hidden"));
    }

private:
    QStringList& journal_;
    QString name_;
};

TEST_F(ChildPanelTest, NoContentOutlivesItsCoordinatorNorWaitsForALaterTurn) {
    QStringList journal;
    auto owned = std::make_unique<PanelCoordinator>(screenMemory);
    owned->show(showAt(QStringLiteral("own")), content(300, 300));
    settle();
    for (int depth = 0; depth < 3; ++depth)
        owned->showChildPanel(depth, false, std::nullopt,
                              std::make_unique<WatchedContent>(journal, QStringLiteral("child %1").arg(depth)));
    settle();
    owned->dismissChildPanels(true, 2);   // still fading
    owned->dismissChildPanels(false, 1);  // off the screen, its content not yet detached
    ASSERT_EQ(owned->childPanelCount(), 1);
    journal.clear();

    owned.reset();
    journal.sort();
    EXPECT_EQ(journal, QStringList({"child 0 gone", "child 0 hidden", "child 1 gone", "child 2 gone", "child 2 hidden"}));
}

TEST_F(ChildPanelTest, TakingDownHidesEveryContentAndDeletesItAtOnce) {
    QStringList journal;
    auto watched = [&](const QString& name) { return std::make_unique<WatchedContent>(journal, name); };
    coordinator.hide(false);
    settle();
    coordinator.show(showAt(QStringLiteral("watched")), watched(QStringLiteral("main")));
    settle();
    coordinator.showChildPanel(0, false, std::nullopt, watched(QStringLiteral("child")));
    settle();
    coordinator.hide(true);  // fading out: both still on the screen
    ASSERT_TRUE(journal.isEmpty()) << journal.join(u',').toStdString();

    coordinator.takeDown();
    for (const QString name : {"main", "child"}) {
        const qsizetype hidden = journal.indexOf(name + QStringLiteral(" hidden"));
        const qsizetype gone = journal.indexOf(name + QStringLiteral(" gone"));
        EXPECT_GE(hidden, 0) << name.toStdString() << " left the screen";
        EXPECT_GT(gone, hidden) << name.toStdString() << " went after it hid";
    }
    EXPECT_FALSE(coordinator.isUp());
    EXPECT_EQ(coordinator.childPanelCount(), 0);
    EXPECT_TRUE(coordinator.window().findChildren<PanelContentWrapper*>().isEmpty());
}

TEST_F(ChildPanelTest, TheInstantStyleClosesAtOnce) {
    openChain(2);
    PanelWindow* second = childWindows()[1];
    setStyle(PanelPresentationStyle::instant);
    coordinator.dismissChildPanels(true, 1);
    EXPECT_FALSE(second->isOrderedIn());
}

TEST_F(ChildPanelTest, HidingClosesEveryChildAndSizeChangesCloseThemToo) {
    openChain(2);
    const QList<PanelWindow*> windows = childWindows();
    coordinator.updateContentSize(PanelAnchorPosition::bottom, 310, 300);
    EXPECT_EQ(coordinator.childPanelCount(), 0);
    for (PanelWindow* w : windows) EXPECT_FALSE(w->isOrderedIn());

    openChain(2);
    coordinator.hide(false);
    EXPECT_EQ(coordinator.childPanelCount(), 0);
    EXPECT_FALSE(coordinator.visibleChildPanelWindows());
}

TEST_F(ChildPanelTest, VisibilityAndFootprintCountOnlyVisibleWindows) {
    EXPECT_FALSE(coordinator.visibleChildPanelWindows());
    EXPECT_FALSE(coordinator.childPanelFootprint());
    openChain(2);
    ASSERT_TRUE(coordinator.visibleChildPanelWindows());
    EXPECT_EQ(coordinator.visibleChildPanelWindows()->size(), 2);
    EXPECT_EQ(coordinator.childPanelFootprint(), QRectF(874, 54, 404, 150));
    childWindows()[0]->orderOut();
    childWindows()[1]->orderOut();
    EXPECT_FALSE(coordinator.visibleChildPanelWindows());  // records exist, none visible
    EXPECT_FALSE(coordinator.isChildPanelVisible(0));
    EXPECT_FALSE(coordinator.isChildPanelVisible(-1));
}

TEST_F(ChildPanelTest, ChildrenFollowThePanelAndKeepTheirSide) {
    // Near the right edge the child goes left and stays there.
    coordinator.updateAnchorRect({1450, 10, 40, 40});
    coordinator.showChildPanel(0, false, std::nullopt, content(400, 150));
    settle();
    ASSERT_EQ(coordinator.childPanel(0).trailsLeft, true);
    const QRectF parent = coordinator.frame();
    EXPECT_EQ(coordinator.childPanel(0).window->frame().x(), parent.x() - 4 - 400);
    coordinator.updateAnchorRect({700, 10, 40, 40});
    sim.exec().advance(400ms);
    EXPECT_EQ(coordinator.childPanel(0).trailsLeft, true);
    EXPECT_EQ(coordinator.childPanel(0).window->frame(), QRectF(570 - 404, 54, 400, 150));
    EXPECT_EQ(coordinator.childPanel(0).footprint.capturedFrame, QRectF(570 - 404, 54, 400, 150));
}

TEST_F(ChildPanelTest, TheFirstFrameUsesTheUsersPadding) {
    Defaults::standard().set(SettingsKeys::dockEdgePadding(), 12.0);
    coordinator.showChildPanel(0, false, 200.0, content(200, 100));
    settle();
    // Opened at the padding from the parent, then placed with the same padding; the source
    // row's centre lies 200 - 54 above the panel's bottom.
    const ChildPanelRecord& r = coordinator.childPanel(0);
    EXPECT_EQ(r.sourceAnchorOffsetY, 146);
    EXPECT_EQ(r.window->frame().x(), coordinator.frame().x() + 300 + 12);
    EXPECT_EQ(r.window->frame().y(), 54 + 146 - 50);
}

TEST(PanelFootprintRetainerTest, TheTwoRules) {
    PanelFootprintRetainer main;
    EXPECT_EQ(main.retain({0, 0, 0, 10}), QRectF(0, 0, 0, 10));  // empty and nothing kept
    EXPECT_EQ(main.retain({0, 0, 100, 100}), QRectF(0, 0, 100, 100));
    EXPECT_EQ(main.retain({50, 50, 100, 20}), QRectF(0, 0, 150, 100));
    EXPECT_EQ(main.retain({0, 0, 0, 0}), QRectF(0, 0, 150, 100));

    // A child that shrinks from 300 x 400 to 200 x 100 at a new origin keeps 300 x 400 there.
    PanelFootprintRetainer child;
    EXPECT_EQ(child.retainLargestSize({10, 10, 0, 400}), QRectF(10, 10, 0, 400));
    EXPECT_FALSE(child.capturedFrame);
    EXPECT_EQ(child.retainLargestSize({10, 10, 300, 400}), QRectF(10, 10, 300, 400));
    EXPECT_EQ(child.retainLargestSize({60, 20, 200, 100}), QRectF(60, 20, 300, 400));
    EXPECT_EQ(child.capturedFrame, QRectF(60, 20, 300, 400));
}

}  // namespace
