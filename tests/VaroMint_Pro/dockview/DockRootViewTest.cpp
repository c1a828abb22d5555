#include "DockRootViewFixture.h"

#include "VaroMint_Pro/app/DockUpdateViews.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/icons/DockIconInteraction.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/view/row/DockRowIds.h"
#include "VaroMint_Pro/dock/view/row/DragToAppTarget.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/dock/view/modifiers/UpdateOverlayModifier.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"

#include "Platform/bundle/Constants.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimInput.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include "VaroMint_Pro/dock/view/row/RemovedTileGhost.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include <functional>

namespace dockview_test {
namespace {

TEST_F(DockRootViewTest, AnApplicationLaunchedAppearsInTheRunningSectionAndLeavesWhenItQuits) {
    pin({app(QStringLiteral("com.apple.mail"), QStringLiteral("Mail")), app(QStringLiteral("com.example.Notes"), QStringLiteral("Notes"))});
    DockRootView& view = show();
    const QString editor = QStringLiteral("com.example.Editor_4242");
    EXPECT_FALSE(runningIds(view).contains(editor));
    EXPECT_FALSE(runningIds(view).contains(QStringLiteral("com.apple.mail_412")));  // pinned
    const int lengthBefore = view.sizeHint().width();

    platform::sim::ApplicationState application;
    application.pid = 4242;
    application.bundleIdentifier = QStringLiteral("com.example.Editor");
    application.name = QStringLiteral("Editor");
    ASSERT_TRUE(desk().launchApplication(application));
    advance(3s);
    settle();
    sim.processQtEvents();
    EXPECT_TRUE(runningIds(view).contains(editor)) << runningIds(view).join(u' ').toStdString();
    ASSERT_TRUE(view.row());
    EXPECT_TRUE(view.row()->tile(editor));
    EXPECT_GT(view.sizeHint().width(), lengthBefore);
    // Keyboard navigation counts it.
    ASSERT_TRUE(nav.screenData().contains(QStringLiteral("main")));
    EXPECT_EQ(nav.screenData()[QStringLiteral("main")].data.itemCount, int(view.rules().navigableIconCount()));
    picture(QStringLiteral("running-launched"));

    ASSERT_TRUE(desk().terminateApplication(4242));
    advance(3s);
    settle();
    sim.processQtEvents();
    EXPECT_FALSE(runningIds(view).contains(editor));
    EXPECT_FALSE(view.row()->tile(editor));
    EXPECT_EQ(view.sizeHint().width(), lengthBefore);
}

// On the simulated desktop a quitting application's tile fades out shrinking toward the edge on
// the lists' spring, while a starting one fades in; at rest nothing of either transition is left.
TEST_F(DockRootViewTest, RunningTilesFadeInAndOutAsApplicationsStartAndQuit) {
    pin({app(QStringLiteral("com.apple.mail"), QStringLiteral("Mail"))});
    DockRootView& view = show();
    advance(2s);
    picture(QStringLiteral("running-before"));
    const QString editor = QStringLiteral("com.example.Editor_4343");
    platform::sim::ApplicationState application;
    application.pid = 4343;
    application.bundleIdentifier = QStringLiteral("com.example.Editor");
    application.name = QStringLiteral("Editor");
    ASSERT_TRUE(desk().launchApplication(application));
    const auto stepUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i) {
            advance(10ms);
            sim.processQtEvents();
        }
        return done();
    };
    ASSERT_TRUE(stepUntil([&] { return view.row()->tile(editor) && view.row()->change().isEntering(editor); }));
    picture(QStringLiteral("running-entering"));
    // The new tile is drawn faded in as far as the change has come.
    auto* entering = qobject_cast<AppStateIconView*>(MagnificationContainer::contentOf(view.row()->tile(editor)));
    ASSERT_TRUE(entering);
    const auto shownOpacity = [&] { return DockTileLookEffect::of(entering->dockIcon()).look().opacity; };
    EXPECT_LT(shownOpacity(), 1);
    ASSERT_TRUE(stepUntil([&] { return !view.row()->change().isRunning(); }));
    EXPECT_TRUE(view.row()->tile(editor));
    EXPECT_DOUBLE_EQ(shownOpacity(), 1);
    picture(QStringLiteral("running-after-launch"));
    const QPoint stood = view.row()->tile(editor)->mapTo(view.row(), QPoint());

    ASSERT_TRUE(desk().terminateApplication(4343));
    ASSERT_TRUE(stepUntil([&] { return !view.row()->change().ghosts().isEmpty(); }));
    EXPECT_FALSE(view.row()->tile(editor));
    advance(50ms);
    sim.processQtEvents();
    picture(QStringLiteral("running-leaving"));
    // The picture stays where the tile stood in the row while the row around it shrinks.
    ASSERT_EQ(view.row()->change().ghosts().size(), 1);
    EXPECT_EQ(view.row()->change().ghosts().front()->mapTo(view.row(), QPoint()), stood);
    ASSERT_TRUE(stepUntil([&] { return !view.row()->change().isRunning(); }));
    EXPECT_TRUE(view.row()->findChildren<RemovedTileGhost*>().isEmpty());
}

// The program's update, halfway through its download, with the fill the program draws.
class DownloadingUpdate : public DockUpdateStatus {
public:
    UpdateOverlayLook::Phase updatePhase() const override { return UpdateOverlayLook::Phase::downloading; }
    double updateProgress() const override { return 0.8; }
    bool isUpdateAvailable() const override { return false; }
    DockProgressFillView* makeProgressFill(DockPosition position, double, QWidget* parent) const override {
        return new DockProgressFill(position, parent);
    }
};

// A dock that updates is dimmed, shut to the pointer and filled as far as the update has come.
TEST_F(DockRootViewTest, AnUpdatingDockIsDimmedUnderItsProgress) {
    pin({app(QStringLiteral("com.apple.mail"), QStringLiteral("Mail"))});
    DownloadingUpdate update;
    DockRootView& view = show(QRectF(0, 0, 1512, 204), DockPosition::bottom, &update);
    advance(2s);
    ASSERT_TRUE(container->updateOverlay());
    EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_NEAR(container->updateOverlay()->shownOpacity(), 0.3, 1e-3);
    auto* fill = qobject_cast<DockProgressFill*>(container->updateOverlay()->progressFill());
    ASSERT_TRUE(fill);
    // The fill moves on its own short animation.
    advance(400ms);
    EXPECT_NEAR(fill->shownProgress(), 0.4, 1e-6);
    picture(QStringLiteral("updating"));
}

// The fill's steps run on the platform clock: half way at half the time, there at 0.25 s, and a
// new progress carries on from where the fill stands.
TEST_F(DockRootViewTest, TheProgressFillMovesLinearlyOnThePlatformClock) {
    QWidget parent;
    DockProgressFill fill(DockPosition::bottom, &parent);
    fill.setProgress(0.8);
    settle();
    EXPECT_NEAR(fill.shownProgress(), 0, 0.05);
    advance(125ms);
    EXPECT_NEAR(fill.shownProgress(), 0.4, 0.05);
    fill.setProgress(0.2);
    advance(125ms);
    EXPECT_NEAR(fill.shownProgress(), 0.3, 0.05);
    advance(150ms);
    EXPECT_DOUBLE_EQ(fill.shownProgress(), 0.2);
}

TEST_F(DockRootViewTest, TheRunningSectionHiddenForTheProfileLeavesTheRowAndKeyboardNavigation) {
    pin({app(QStringLiteral("com.apple.mail"), QStringLiteral("Mail"))});
    DockRootView& view = show();
    const QUuid generation = view.navRegistrationGeneration();
    ASSERT_GT(nav.screenData()[QStringLiteral("main")].data.itemCount, 1);
    advance(1s);  // the first lists' slide is over
    ASSERT_FALSE(container->magnificationCoordinator().isStructuralSlideActive());
    const int lengthBefore = view.sizeHint().width();

    DockViewInputs inputs = view.inputs();
    inputs.settings.runningAppsExcludedProfileIds = {QStringLiteral("test")};
    view.setInputs(inputs);
    EXPECT_EQ(view.runningAppsVisible(), false);
    // Magnification waits for the slide; navigation counts Mail alone, under the same registration.
    EXPECT_TRUE(container->magnificationCoordinator().isStructuralSlideActive());
    EXPECT_EQ(nav.screenData()[QStringLiteral("main")].data.itemCount, 1);
    EXPECT_EQ(nav.screenData()[QStringLiteral("main")].generation, generation);
    EXPECT_EQ(view.rules().contentCounts().iconCount, 1);
    // The row shrinks on the running section's spring.
    EXPECT_EQ(view.sizeHint().width(), lengthBefore);
    advance(1s);
    EXPECT_LT(view.sizeHint().width(), lengthBefore);
    EXPECT_FALSE(container->magnificationCoordinator().isStructuralSlideActive());

    // Navigation activates what it counts; an index beyond it does nothing.
    view.activateNavigableIcon(5);
    EXPECT_EQ(expansion.lastActivationTime(), 0);
}

TEST_F(DockRootViewTest, APinnedDragPausesMagnificationUntilTheListsFollowTheProfile) {
    pin({app(QStringLiteral("com.apple.mail"), QStringLiteral("Mail")), app(QStringLiteral("com.example.Notes"), QStringLiteral("Notes"))});
    DockRootView& view = show();
    const auto dragReorder = MagnificationPauseReason::of(MagnificationPauseReason::Kind::dragReorder);
    DockKeyboardNavCoordinator& coordinator = view.profileEditor()->coordinator();
    ASSERT_TRUE(coordinator.registeredIDs().contains(QStringLiteral("app:com.example.Notes")));
    coordinator.beginDrag(QStringLiteral("app:com.example.Notes"));
    EXPECT_TRUE(container->magnificationCoordinator().pauseReasons().contains(dragReorder));
    coordinator.endDrag();
    EXPECT_TRUE(container->magnificationCoordinator().pauseReasons().contains(dragReorder));  // until stored
    advance(300ms);
    EXPECT_FALSE(container->magnificationCoordinator().pauseReasons().contains(dragReorder));

    // The row reports something dragged over it from outside: magnification pauses for the file
    // drag, the dock counting as one drag target among the others, and resumes a moment after the
    // last target was left.
    const auto fileDrag = MagnificationPauseReason::of(MagnificationPauseReason::Kind::fileDrag);
    MagnificationCoordinator& magnification = container->magnificationCoordinator();
    emit view.row()->dropTargetedChanged(true);
    EXPECT_TRUE(magnification.pauseReasons().contains(fileDrag));
    magnification.beginFileDrag();  // a tile takes the drag too
    emit view.row()->dropTargetedChanged(false);
    advance(200ms);
    EXPECT_TRUE(magnification.pauseReasons().contains(fileDrag)) << "the tile's drag still holds the pause";
    magnification.endFileDrag();
    advance(149ms);
    EXPECT_TRUE(magnification.pauseReasons().contains(fileDrag));
    advance(2ms);
    EXPECT_FALSE(magnification.pauseReasons().contains(fileDrag));

    // A view torn down mid-drag lifts the pause and ends the drag.
    coordinator.beginDrag(QStringLiteral("app:com.example.Notes"));
    window.reset();
    settle();
}

// Sends one drag event of `type` with `urls` at `at` in the pinned drop area; answers whether it was taken.
bool sendDrag(QWidget* area, QEvent::Type type, QPoint at, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    if (type == QEvent::Drop) {
        QDropEvent e(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area, &e);
        return e.isAccepted();
    }
    if (type == QEvent::DragEnter) {
        QDragEnterEvent e(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area, &e);
        return e.isAccepted();
    }
    QDragMoveEvent e(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &e);
    return e.isAccepted();
}

TEST_F(DockRootViewTest, AFileDroppedBetweenThePinnedTilesIsPinnedThereAndTheDockSeesTheDrag) {
    pin({app(QStringLiteral("com.apple.mail"), QStringLiteral("Mail")), app(QStringLiteral("com.example.Notes"), QStringLiteral("Notes"))});
    DockRootView& view = show();
    QWidget* area = view.row()->pinnedDropAreaHost();
    // The pinned section reports its frame for the drops' geometry.
    const std::optional<QRectF> areaFrame = view.profileEditor()->frameRegistry()->frame(dockrow::kPinnedDropAreaFrame);
    ASSERT_TRUE(areaFrame);
    const QString path = sim.sandbox() + QStringLiteral("/report.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QList<QUrl> urls{QUrl::fromLocalFile(path)};
    const auto frame = [&](int i) { return *view.profileEditor()->frameRegistry()->frame(dockrow::pinnedItemFrameId(i)); };
    // Between the two tiles, in the area's coordinates.
    const QPointF between = (frame(0).center() + frame(1).center()) / 2;
    const QPoint at = (between - areaFrame->topLeft()).toPoint();
    const auto fileDrag = MagnificationPauseReason::of(MagnificationPauseReason::Kind::fileDrag);

    EXPECT_TRUE(sendDrag(area, QEvent::DragEnter, at, urls));
    EXPECT_TRUE(sendDrag(area, QEvent::DragMove, at, urls));
    EXPECT_TRUE(view.profileEditor()->dropState().isPreview());
    advance(500ms);
    picture(QStringLiteral("outside-drop"));
    EXPECT_TRUE(container->magnificationCoordinator().pauseReasons().contains(fileDrag));
    EXPECT_TRUE(sendDrag(area, QEvent::Drop, at, urls));
    settle();
    sim.processQtEvents();
    advance(150ms);  // the pause lifts once no drag target is left
    EXPECT_FALSE(container->magnificationCoordinator().pauseReasons().contains(fileDrag));
    QStringList pinned;
    for (const DockItem& item : profiles.activeProfile().configuration.pinnedItems) pinned << item.id();
    EXPECT_EQ(pinned, (QStringList{QStringLiteral("app:com.apple.mail"), QStringLiteral("file:") + path,
                                   QStringLiteral("app:com.example.Notes")}));
}

// A file resting on a running application's tile springs its App Expos\u00e9 through the system
// Dock's item, which is asked off the main queue.
TEST_F(DockRootViewTest, AFileRestingOnARunningTileSpringsItsExposeThroughTheSystemDock) {
    sim.bundles().addBundle(platform::Bundle(QStringLiteral("/Applications/Safari.app"),
                                             {{QString(platform::kCFBundleIdentifierKey), QStringLiteral("com.apple.Safari")}}));
    defaults().set(K::dockExternalDropBehavior(), DockExternalDropBehavior::dragToAppExpose);
    DockRootView& view = show();
    const DockIconLists& lists = view.iconLists().lists();
    std::optional<QRectF> safari;
    for (const DragToAppTarget::Candidate& c : DragToAppTarget::candidates(lists.pinned, lists.running))
        if (c.state.bundleIdentifier == QStringLiteral("com.apple.Safari"))
            safari = view.profileEditor()->frameRegistry()->screenFrame(c.frameKey);
    ASSERT_TRUE(safari);
    sim.input().moveTo(safari->center());
    const QString path = sim.sandbox() + QStringLiteral("/report.txt");
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
    EXPECT_TRUE(sendDrag(view.row()->pinnedDropAreaHost(), QEvent::DragEnter, {}, {QUrl::fromLocalFile(path)}));
    advance(700ms);
    settle();
    const auto shown = desk().journal().entries(QStringLiteral("dock.showExpose"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].fields.value(QStringLiteral("bundleIdentifier")), platform::Value(QStringLiteral("com.apple.Safari")));
}

TEST_F(DockRootViewTest, AnotherProfileShownIsAProfileChangeAnEditOnlyANewRow) {
    DockProfile home(QStringLiteral("home"), QStringLiteral("Home"), DockConfiguration{{app(QStringLiteral("com.apple.mail"), QStringLiteral("Mail"))}});
    DockProfile work(QStringLiteral("work"), QStringLiteral("Work"), DockConfiguration{});
    profiles.setProfiles({home, work});
    profiles.setActiveProfile(home.id);
    DockRootView& view = show();
    MagnificationCoordinator& magnification = container->magnificationCoordinator();
    ASSERT_EQ(magnification.deadZoneSuppressedUntil, 0);

    home.configuration.pinnedItems.append(app(QStringLiteral("com.example.Notes"), QStringLiteral("Notes")));
    profiles.setProfiles({home, work});
    settle();
    EXPECT_EQ(magnification.deadZoneSuppressedUntil, 0);  // an edit
    EXPECT_EQ(view.inputs().dockConfig, home.configuration);

    profiles.setActiveProfile(work.id);
    settle();
    EXPECT_GT(magnification.deadZoneSuppressedUntil, 0);  // the profile change resets magnification
    EXPECT_EQ(view.inputs().dockConfig, work.configuration);
}

TEST_F(DockRootViewTest, AViewGoneLeavesTheNewerRegistrationOfItsDisplay) {
    pin({app(QStringLiteral("com.apple.mail"), QStringLiteral("Mail"))});
    show();
    const QUuid first = static_cast<DockRootView*>(container->dockView())->navRegistrationGeneration();
    ASSERT_EQ(nav.screenData()[QStringLiteral("main")].generation, first);
    // A second window for the same display, then the first one goes.
    auto older = std::move(window);
    show();
    const QUuid second = static_cast<DockRootView*>(container->dockView())->navRegistrationGeneration();
    EXPECT_NE(first, second);
    older.reset();
    ASSERT_TRUE(nav.screenData().contains(QStringLiteral("main")));
    EXPECT_EQ(nav.screenData()[QStringLiteral("main")].generation, second);
    window.reset();
    EXPECT_FALSE(nav.screenData().contains(QStringLiteral("main")));
}

// Two profiles; the dock's window on the main display with the profile button first in its row.
class DockRootViewControlsTest : public DockRootViewTest {
protected:
    DockProfileButton& button() {
        DockProfile home(QStringLiteral("home"), QStringLiteral("Home"),
                         DockConfiguration{{app(QStringLiteral("com.apple.mail"), QStringLiteral("Mail"))}});
        DockProfile work(QStringLiteral("work"), QStringLiteral("Work"), DockConfiguration{});
        profiles.setProfiles({home, work});
        profiles.setActiveProfile(home.id);
        defaults().set(K::showProfileButton(), true);
        DockRootView& view = show();
        auto* b = view.row()->findChild<DockProfileButton*>();
        EXPECT_TRUE(b);
        return *b;
    }
    QRectF buttonFrame() { return container->frameRegistry().screenFrame(QStringLiteral("profileButton")).value_or(QRectF()); }
};

TEST_F(DockRootViewControlsTest, TheKeyboardOpensTheDrawerAtTheButtonUntilThePointerHasReachedItAndClosesItASecondTime) {
    button();
    const QRectF frame = buttonFrame();
    ASSERT_FALSE(frame.isEmpty());
    sim.input().moveTo(frame.center() + QPointF(400, 300));
    nav.openControlPanelDrawer(QStringLiteral("main"));
    EXPECT_EQ(panel.currentlyDisplayedID(), QStringLiteral("profileButton"));
    EXPECT_EQ(panel.currentAnchorRect(), frame);
    ASSERT_TRUE(panel.shouldValidate());
    EXPECT_TRUE(panel.shouldValidate()()) << "the pointer has reached neither drawer nor button";
    sim.input().moveTo(frame.topLeft() - QPointF(10, 10));  // within 15 points of the button
    EXPECT_FALSE(panel.shouldValidate()());
    sim.input().moveTo(frame.center() + QPointF(400, 300));
    EXPECT_FALSE(panel.shouldValidate()()) << "once reached, pointer tracking may dismiss it";

    nav.openControlPanelDrawer(QStringLiteral("main"));
    advance(1s);
    EXPECT_FALSE(panel.currentlyDisplayedID());
}

TEST_F(DockRootViewControlsTest, TheCycleShortcutMovesThisDisplayToTheNextProfile) {
    DockProfileButton& b = button();
    sim.input().moveTo(buttonFrame().center());
    ASSERT_EQ(b.selection().displayProfileIndex(), 0);
    nav.cycleProfile();
    settle();
    EXPECT_EQ(defaults().get(K::displayProfileMapping()).value(QStringLiteral("main")), QStringLiteral("work"));
    EXPECT_EQ(profiles.activeProfileId(), QStringLiteral("home")) << "for this display alone";
}

TEST_F(DockRootViewControlsTest, TheButtonFollowsARenamedProfile) {
    button();
    QList<DockProfile> renamed = profiles.profiles();
    renamed[1].name = QStringLiteral("Office");
    profiles.setProfiles(renamed);
    settle();
    auto* b = static_cast<DockRootView*>(container->dockView())->row()->findChild<DockProfileButton*>();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->fields().items.value(1).name, QStringLiteral("Office"));
}

TEST_F(DockRootViewControlsTest, TheProfileButtonShowsTheProfilesNameAsTheDocksTooltip) {
    DockProfileButton& b = button();
    std::optional<TooltipData> shown;
    QObject::connect(container->dockView(), &DockView::tooltipChanged, [&](const std::optional<TooltipData>& t) { shown = t; });
    b.hoverState().setHovered(true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name, QStringLiteral("Home"));
    b.hoverState().setHovered(false);
    EXPECT_FALSE(shown);
}

// An icon's tooltip comes before a control's, whichever was hovered first.
TEST_F(DockRootViewControlsTest, AHoveredIconsTooltipComesBeforeTheProfileButtons) {
    DockProfileButton& b = button();
    auto* row = static_cast<DockRootView*>(container->dockView())->row();
    DockIcon* mail = nullptr;
    for (DockIcon* icon : row->findChildren<DockIcon*>())
        if (icon->inputs().id.contains(QStringLiteral("com.apple.mail"))) mail = icon;
    ASSERT_TRUE(mail);
    std::optional<TooltipData> shown;
    QObject::connect(container->dockView(), &DockView::tooltipChanged, [&](const std::optional<TooltipData>& t) { shown = t; });
    DockIconHoverState& icon = mail->interaction().hoverState();
    const struct {
        DockIconHoverState& hovered;
        bool inside;
        QString shown;
    } steps[] = {{b.hoverState(), true, QStringLiteral("Home")},
                 {icon, true, QStringLiteral("Mail")},
                 {b.hoverState(), false, QStringLiteral("Mail")},
                 {b.hoverState(), true, QStringLiteral("Mail")},
                 {icon, false, QStringLiteral("Home")}};
    for (const auto& step : steps) {
        step.hovered.setHovered(step.inside);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->name, step.shown);
    }
}

// The whole dock at each edge with a few and with many pinned items: the row fits its icons to
// the room it has and never takes more.
struct EdgeCase {
    DockPosition edge;
    int items;
    bool forceIdeal;  // the ideal size: too many items scroll behind the row's masks
};

class DockRootViewEdges : public DockRootViewTest, public ::testing::WithParamInterface<EdgeCase> {};

INSTANTIATE_TEST_SUITE_P(Edges, DockRootViewEdges,
                         ::testing::Values(EdgeCase{DockPosition::bottom, 5, false}, EdgeCase{DockPosition::bottom, 40, false},
                                           EdgeCase{DockPosition::bottom, 40, true}, EdgeCase{DockPosition::left, 5, false},
                                           EdgeCase{DockPosition::left, 40, false}, EdgeCase{DockPosition::left, 40, true},
                                           EdgeCase{DockPosition::right, 5, false}, EdgeCase{DockPosition::right, 40, true}),
                         [](const auto& paramInfo) {
                             return std::string(paramInfo.param.edge == DockPosition::bottom ? "bottom"
                                                : paramInfo.param.edge == DockPosition::left ? "left"
                                                                                        : "right") +
                                    std::to_string(paramInfo.param.items) + (paramInfo.param.forceIdeal ? "ideal" : "");
                         });

TEST_P(DockRootViewEdges, TheRowFitsItsRoom) {
    const EdgeCase c = GetParam();
    QList<DockItem> items;
    for (int i = 0; i < c.items; ++i)
        items.append(app(QStringLiteral("com.example.App%1").arg(i), QStringLiteral("App %1").arg(i)));
    items.insert(2, DockItem(DockItem::Separator{.id = QStringLiteral("sep")}));
    pin(items);
    defaults().set(K::forceIdealIconSize(), c.forceIdeal);
    const bool horizontal = c.edge == DockPosition::bottom;
    const QRectF frame = horizontal ? QRectF(0, 0, 1512, 204) : QRectF(c.edge == DockPosition::left ? 0 : 1308, 0, 204, 982);
    DockRootView& view = show(frame, c.edge);
    const DockViewRules rules = view.rules();
    const double along = horizontal ? view.width() : view.height();
    EXPECT_LE(along, rules.availableRowLength + 0.5);
    EXPECT_GT(along, 0);
    if (c.items == 5 || c.forceIdeal) EXPECT_EQ(rules.effectiveIconSize(), rules.settings.appearance.iconSize);
    else EXPECT_LT(rules.effectiveIconSize(), rules.settings.appearance.iconSize);
    picture(QStringLiteral("dock-%1-%2%3")
                .arg(horizontal ? QStringLiteral("bottom") : c.edge == DockPosition::left ? QStringLiteral("left") : QStringLiteral("right"))
                .arg(c.items)
                .arg(c.forceIdeal ? QStringLiteral("-ideal") : QString()));
}

TEST(KeyboardEntryTarget, NumbersThatNameNoWindowOrProcessAreRefusedNotNarrowed) {
    using T = KeyboardEntryTarget;
    const struct {
        qint64 id;
        std::optional<T::Target> target;
        std::optional<quint32> actionWindow;
    } cases[] = {
        {0, T::Window{0}, std::nullopt},
        {1, T::Window{1}, 1u},
        {4294967295LL, T::Window{4294967295u}, 4294967295u},
        {4294967296LL, std::nullopt, std::nullopt},  // beyond 32 bits: not window 0
        {-412, T::Application{412}, std::nullopt},
        {-2147483647LL, T::Application{2147483647}, std::nullopt},
        {-2147483648LL, std::nullopt, std::nullopt},  // its negation is no 32-bit process id
        {std::numeric_limits<qint64>::min(), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(T::of(c.id), c.target) << c.id;
        EXPECT_EQ(T::actionWindow(c.id), c.actionWindow) << c.id;
    }
}

}  // namespace
}  // namespace dockview_test
