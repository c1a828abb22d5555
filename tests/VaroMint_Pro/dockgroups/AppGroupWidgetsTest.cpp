#include "tests/VaroMint_Pro/dockinteraction/FakeMenuBarCommands.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dock/groups/AppGroupActionsPanelView.h"
#include "VaroMint_Pro/dock/groups/AppGroupFanOutView.h"
#include "VaroMint_Pro/dock/groups/AppGroupIcon.h"
#include "VaroMint_Pro/dock/groups/AppGroupMemberDockIconCell.h"
#include "VaroMint_Pro/dock/groups/AppGroupMiniIcon.h"
#include "VaroMint_Pro/dock/groups/AppGroupPendingDropOverlay.h"
#include "VaroMint_Pro/dock/icons/DockHoverStatusLabel.h"
#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"
#include "support/KeptPicture.h"

#include <QImage>
#include <QScrollArea>

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <chrono>

namespace dockgroups_test {
namespace {

using namespace std::chrono_literals;
using quellarix::Quellarix;
using varomint::AppGroupFanOutView;
using varomint::AppGroupIcon;
using varomint::AppGroupMemberDockIconCell;
using varomint::DockConfiguration;
using varomint::DockIconState;
using varomint::DockItem;
using varomint::DockPosition;
using varomint::DockProfile;

DockItem app(const QString& id) { return DockItem::App{id, id.section(QLatin1Char('.'), -1), {}, {}}; }
QList<DockItem> apps(int n) {
    QList<DockItem> items;
    for (int i = 0; i < n; ++i) items << app(QStringLiteral("com.example.app%1").arg(i));
    return items;
}
DockItem group(const QList<DockItem>& members, std::optional<QString> customIcon = std::nullopt) {
    return DockItem::AppGroup{QStringLiteral("G"), QStringLiteral("Work"), members, std::move(customIcon)};
}

TEST(AppGroupMiniIconTest, FourFixedSlotsInsetByTheTilesScale) {
    const auto grid = varomint::AppGroupMiniIcon::layout(QRectF(0, 0, 48, 48), 48);
    EXPECT_DOUBLE_EQ(grid.inset, 4);
    EXPECT_DOUBLE_EQ(grid.cell, 20);
    EXPECT_EQ(grid.cells[0], QRectF(4, 4, 20, 20));   // top-left
    EXPECT_EQ(grid.cells[1], QRectF(24, 4, 20, 20));  // top-right
    EXPECT_EQ(grid.cells[2], QRectF(4, 24, 20, 20));  // bottom-left
    EXPECT_EQ(grid.cells[3], QRectF(24, 24, 20, 20));
    // A wider space keeps the grid square and centred.
    const auto wide = varomint::AppGroupMiniIcon::layout(QRectF(0, 0, 96, 48), 48);
    EXPECT_EQ(wide.cells[0], QRectF(28, 4, 20, 20));
}

TEST(AppGroupPendingDropOverlayTest, TheBadgeIsClampedAndReachesPastTheCorner) {
    for (const auto& [size, diameter] : {std::pair{40.0, 14.0}, {60.0, 15.6}, {100.0, 22.0}})
        EXPECT_NEAR(varomint::AppGroupPendingDropOverlay::badgeDiameter(size), diameter, 1e-9) << size;
    const auto l = varomint::AppGroupPendingDropOverlay::layout(QRectF(0, 0, 100, 100), 100, 2);
    EXPECT_DOUBLE_EQ(l.cornerRadius, 20);
    EXPECT_NEAR(l.badge.right(), 100 + 0.18 * 22, 1e-9);
    EXPECT_NEAR(l.badge.top(), -0.18 * 22, 1e-9);
    // Where the tile cannot draw past its corner the badge moves back inside, whole.
    const auto inside = varomint::AppGroupPendingDropOverlay::layout(QRectF(0, 0, 100, 100), 100, 2, QRectF(0, 0, 100, 100));
    EXPECT_EQ(inside.badge, QRectF(78, 0, 22, 22));
}

class AppGroupWidgetsTest : public ::testing::Test {
protected:
    AppGroupWidgetsTest() {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        DockConfiguration configuration;
        configuration.pinnedItems = {app("com.mail"), app("com.a"), app("com.b"), group(members),
                                     app("com.notes")};
        profiles.setProfiles({DockProfile(QStringLiteral("p"), QStringLiteral("P"), configuration)});
    }
    ~AppGroupWidgetsTest() override { windowLibrary.reset(); }

    AppGroupFanOutView::Services fanOutServices() {
        return {.facade = windowLibrary(), .main = sim.exec().main(), .profiles = profiles};
    }
    std::unique_ptr<AppGroupFanOutView> fanOut(const QList<DockItem>& items, double spacing = 4) {
        return std::make_unique<AppGroupFanOutView>(
            AppGroupFanOutView::Fields{.groupItem = group(items), .items = items, .iconSpacing = spacing,
                                       .profileId = QStringLiteral("p"), .onDismiss = [this] { ++dismissed; }},
            fanOutServices());
    }
    QStringList pins() const {
        QStringList ids;
        for (const DockItem& item : profiles.profiles().front().configuration.pinnedItems) ids << item.id();
        return ids;
    }

    platform::test::SimScope sim;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    varomint::DockProfileManager profiles{varomint::Defaults::standard()};
    const QList<DockItem> members{app("com.x"), app("com.y"), app("com.z")};
    int dismissed = 0;
};

TEST_F(AppGroupWidgetsTest, TheTileNamesItselfByGroupAndSlotAndDrawsOnItsCardUnlessItHasItsOwnIcon) {
    const DockItem g = group(members);
    EXPECT_EQ(AppGroupIcon::tileID(g, 3), g.id() + "-3");
    EXPECT_EQ(AppGroupIcon::tileID(g, 0), g.id() + "-0");
    EXPECT_EQ(AppGroupIcon::tileID(g, std::nullopt), g.id() + "-" + g.id());

    AppGroupIcon::Fields f{.item = g, .items = members, .iconInsetPadding = 5, .cardBackgroundOpacity = 0.7};
    varomint::DockIconInputs in = AppGroupIcon::inputs(f, false, false, {});
    EXPECT_EQ(in.state, DockIconState::running) << "nothing running still draws on the card";
    EXPECT_EQ(in.appearance.indicatorStyle, varomint::RunningAppIndicatorStyle::card);
    EXPECT_DOUBLE_EQ(in.cardBackgroundOpacity, 0.7);
    EXPECT_DOUBLE_EQ(in.iconInsetPadding, 0);
    f.icon.customIconPath = QStringLiteral("/icons/work.png");
    in = AppGroupIcon::inputs(f, true, true, {.hasBadge = true, .notificationCount = 7});
    EXPECT_EQ(in.state, DockIconState::selected);
    EXPECT_DOUBLE_EQ(in.cardBackgroundOpacity, 0);
    EXPECT_DOUBLE_EQ(in.iconInsetPadding, 5);
    EXPECT_TRUE(in.showNotificationBadge);
    EXPECT_EQ(in.notificationCount, 7);

    // Open members lead the grid and the fan-out.
    f.items = apps(5);
    f.runtime.openMemberIDs = {f.items[3].id()};
    const QList<DockItem> order = AppGroupIcon::displayOrder(f);
    EXPECT_EQ(order.first().id(), f.items[3].id());
    EXPECT_EQ(order[1].id(), f.items[0].id());
}

TEST_F(AppGroupWidgetsTest, TheDropOverlayEntersOnASpringAndLeavesTheSameWay) {
    std::unique_ptr<varomint::DockIcon> tile(AppGroupIcon::create(
        {.item = group(members), .items = members},
        {windowLibrary(), sim.exec().main(), profiles, varomint::Defaults::standard(), {}}));
    auto* icon = tile->findChild<AppGroupIcon*>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->overlayProgress(), 0);
    AppGroupIcon::Fields f = icon->fields();
    f.isPendingGroupDrop = true;
    icon->setFields(f);
    sim.exec().advance(50ms);
    EXPECT_GT(icon->overlayProgress(), 0);
    EXPECT_LT(icon->overlayProgress(), 1);
    sim.exec().advance(1s);
    EXPECT_NEAR(icon->overlayProgress(), 1, 1e-3);
    f.isPendingGroupDrop = false;
    icon->setFields(f);
    sim.exec().advance(1s);
    EXPECT_NEAR(icon->overlayProgress(), 0, 1e-3);
}

TEST_F(AppGroupWidgetsTest, TheFanOutIsOneRowUpToEightMembersThenSquareAndScrollsBeyondSixRows) {
    struct Case {
        int members, columns;
        double panelWidth;
        bool scrolls;
    };
    for (const Case c : {Case{8, 8, 372, false}, Case{9, 3, 152, false}, Case{50, 8, 372, true}}) {
        const auto view = fanOut(apps(c.members));
        EXPECT_EQ(view->layout().columns, c.columns) << c.members;
        EXPECT_DOUBLE_EQ(view->layout().panelWidth, c.panelWidth) << c.members;
        EXPECT_EQ(view->cells().size(), c.members);
        EXPECT_EQ(view->findChild<QScrollArea*>() != nullptr, c.scrolls) << c.members;
        // Member i stands in column i % c, row i / c.
        const QWidget* last = view->cells().last();
        const int i = c.members - 1;
        EXPECT_EQ(last->geometry().topLeft(), QPoint(4 + (i % c.columns) * 44, 4 + (i / c.columns) * 44)) << c.members;
    }
    EXPECT_DOUBLE_EQ(fanOut(apps(3), 2)->layout().titleSpacing, 6);
    EXPECT_DOUBLE_EQ(fanOut(apps(3), 12)->layout().titleSpacing, 8);
}

// A member is drawn as the dock draws its tiles, at the fan-out's cell size and never magnified.
TEST_F(AppGroupWidgetsTest, TheMembersTakeTheDocksLookAtTheCellSizeWithoutMagnification) {
    using varomint::DockTileAppearance;
    const DockTileAppearance dock{.iconSize = 64,
                                  .adornmentTextSize = 14,
                                  .dockPosition = DockPosition::left,
                                  .indicatorStyle = varomint::RunningAppIndicatorStyle::dot,
                                  .enableMagnification = true,
                                  .magnificationScale = 2};
    AppGroupFanOutView::Services services = fanOutServices();
    services.cellSize = 50;
    AppGroupFanOutView view(
        {.groupItem = group(members), .items = members, .appearance = dock, .profileId = QStringLiteral("p")}, services);
    const auto* first = qobject_cast<AppGroupMemberDockIconCell*>(view.cells()[0]);
    ASSERT_NE(first, nullptr);
    const DockTileAppearance drawn{.iconSize = 50,
                                   .adornmentTextSize = 14,
                                   .dockPosition = DockPosition::left,
                                   .indicatorStyle = varomint::RunningAppIndicatorStyle::dot,
                                   .enableMagnification = false,
                                   .magnificationScale = 1};
    EXPECT_EQ(first->dockIcon().inputs().appearance, drawn);
}

TEST_F(AppGroupWidgetsTest, TheTitleNamesTheHoveredMemberAndKeepsTheValuesPlaceWithoutOne) {
    const auto view = fanOut(members);
    auto content = view->title().content();
    EXPECT_EQ(content.title, "Work");
    EXPECT_FALSE(content.value.has_value());
    EXPECT_TRUE(content.reservesValueSpace);

    auto* cell = qobject_cast<AppGroupMemberDockIconCell*>(view->cells()[1]);
    ASSERT_NE(cell, nullptr);
    cell->handleHover(true);
    EXPECT_EQ(view->title().content().value, "y");
    EXPECT_TRUE(view->title().content().isActive);
    // Leaving and coming back within 0.06 s keeps the name.
    cell->handleHover(false);
    sim.exec().advance(30ms);
    cell->handleHover(true);
    sim.exec().advance(200ms);
    EXPECT_EQ(view->title().content().value, "y");
    cell->handleHover(false);
    sim.exec().advance(200ms);
    EXPECT_FALSE(view->title().content().value.has_value());
}

// The running applications change while a cell handles an event (its click launched one): the
// cell outlives that event, out of the fan-out, and goes on a later turn.
TEST_F(AppGroupWidgetsTest, ACellReplacedByAChangeOfTheRunningApplicationsOutlivesTheEventItHandles) {
    const auto view = fanOut(members);
    ASSERT_EQ(view->cells().size(), 3);
    const QPointer<QWidget> old = view->cells()[0];
    emit windowLibrary().trackedApplicationsChanged();
    ASSERT_FALSE(old.isNull()) << "deleted under the event that is still running";
    EXPECT_FALSE(view->isAncestorOf(old));
    EXPECT_EQ(view->cells().size(), 3);
    EXPECT_NE(view->cells()[0], old.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
}

TEST_F(AppGroupWidgetsTest, AMemberThatIsNotRunningShowsLaunchingAtOnceOnAClick) {
    int actions = 0;
    AppGroupMemberDockIconCell cell({.item = members[0],
                                     .groupID = QStringLiteral("G"),
                                     .state = {.id = QStringLiteral("S"), .key = QStringLiteral("com.x")},
                                     .onAction = [&actions] { ++actions; }},
                                    {windowLibrary(), sim.exec().main(), {}});
    EXPECT_EQ(cell.cellId(), "group-member-G-S");
    EXPECT_EQ(cell.iconState(), DockIconState::idle);
    cell.handleTap();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(cell.iconState(), DockIconState::launching);
    EXPECT_EQ(cell.dockIcon().inputs().state, DockIconState::launching);

    // The removal entry comes only when it is allowed.
    AppGroupMemberDockIconCell::Fields f{.item = members[0], .allowsRemoveFromGroupAction = true};
    const auto extra = AppGroupMemberDockIconCell::extraActions(f);
    ASSERT_EQ(extra.size(), 1);
    EXPECT_EQ(extra[0].id, "removeFromGroup");
    EXPECT_EQ(extra[0].iconName, "minus.circle");
    EXPECT_TRUE(extra[0].isDestructive);
    f.allowsRemoveFromGroupAction = false;
    EXPECT_TRUE(AppGroupMemberDockIconCell::extraActions(f).isEmpty());
}

// The member's actions panel carries "Remove from Group" in a section of its own, and the row
// runs the fan-out's removal.
TEST_F(AppGroupWidgetsTest, TheMembersActionsPanelCarriesRemoveFromGroup) {
    int removed = 0;
    varomint::AppTileActionsPanel::Services services;
    services.extraActions = AppGroupMemberDockIconCell::extraActions(
        {.item = members[0], .onRemoveFromGroup = [&removed] { ++removed; }});
    const varomint::DockAppState state{.id = QStringLiteral("S"), .key = QStringLiteral("com.x")};
    const auto sections = varomint::AppActionsPanelRows::of(varomint::AppTileActionsPanel::inputsFor(state, services));
    std::optional<varomint::AppActionsPanelRows::Entry> remove;
    for (const auto& section : sections)
        for (const auto& entry : section.entries)
            if (entry.row == varomint::AppActionsPanelRows::Row::extra) remove = entry;
    ASSERT_TRUE(remove.has_value());
    EXPECT_EQ(remove->title, "Remove from Group");
    EXPECT_TRUE(remove->isDestructive);
    EXPECT_TRUE(varomint::AppTileActionsPanel::perform(*remove, state, services));
    EXPECT_EQ(removed, 1);
}

TEST(AppGroupMemberCellTest, TheIconStandsOnTheSideAwayFromTheDocksEdge) {
    const QSizeF cell(60, 60), icon(40, 40);
    EXPECT_EQ(AppGroupMemberDockIconCell::iconFrame(cell, icon, DockPosition::bottom).topLeft(), QPointF(10, 0));
    EXPECT_EQ(AppGroupMemberDockIconCell::iconFrame(cell, icon, DockPosition::top).topLeft(), QPointF(10, 20));
    EXPECT_EQ(AppGroupMemberDockIconCell::iconFrame(cell, icon, DockPosition::left).topLeft(), QPointF(20, 10));
    EXPECT_EQ(AppGroupMemberDockIconCell::iconFrame(cell, icon, DockPosition::right).topLeft(), QPointF(0, 10));
}

TEST_F(AppGroupWidgetsTest, RemovingAMemberTakesItOutAndTheLastOneTakesTheGroup) {
    const auto view = fanOut(members);
    view->removeFromGroup(members[0]);
    const auto groupIn = [this] {
        for (const DockItem& item : profiles.profiles().front().configuration.pinnedItems)
            if (const auto* g = item.as<DockItem::AppGroup>()) return std::optional<QList<DockItem>>(g->items);
        return std::optional<QList<DockItem>>();
    };
    ASSERT_TRUE(groupIn());
    EXPECT_EQ(groupIn()->size(), 2);

    // A member that an earlier change took out of the shown list is left alone.
    view->setItems({members[1], members[2]});
    view->removeFromGroup(members[0]);
    view->removeFromGroup(members[1]);
    view->removeFromGroup(members[2]);
    EXPECT_FALSE(groupIn().has_value());
    EXPECT_EQ(pins(), (QStringList{app("com.mail").id(), app("com.a").id(), app("com.b").id(), app("com.notes").id()}));
}

TEST_F(AppGroupWidgetsTest, TheActionsPanelShowsItsRowsInTwoSections) {
    const auto make = [this](bool removable) {
        return std::make_unique<varomint::AppGroupActionsPanelView>(std::make_unique<varomint::AppGroupActionsPanel>(
            varomint::AppGroupActionsPanel::Fields{.item = group(members),
                                                   .groupItems = members,
                                                   .profileId = QStringLiteral("p"),
                                                   .onRemove = removable ? std::function<void()>([] {}) : nullptr,
                                                   .onDismiss = [] {},
                                                   .onShowContents = {}},
            profiles, varomint::Defaults::standard()));
    };
    const auto full = make(true);
    ASSERT_EQ(full->rows().size(), 4);
    EXPECT_EQ(full->rows()[0]->options().title, "Show Contents");
    EXPECT_FALSE(full->rows()[1]->options().isDestructive);
    EXPECT_TRUE(full->rows()[2]->options().isDestructive);
    EXPECT_EQ(full->rows()[3]->options().title, "Remove from Dock");
    EXPECT_EQ(make(false)->rows().size(), 3);
}

using dockinteraction_test::FakeMenuBarCommands;

class AppGroupMemberHoverTest : public AppGroupWidgetsTest {
protected:
    std::unique_ptr<AppGroupMemberDockIconCell> cell(varomint::MagnificationCoordinator* hoverIntent) {
        return std::make_unique<AppGroupMemberDockIconCell>(
            AppGroupMemberDockIconCell::Fields{
                .item = members[1],
                .groupID = QStringLiteral("G"),
                .state = {.id = QStringLiteral("S"), .key = QStringLiteral("com.y"), .bundleIdentifier = QStringLiteral("com.y"), .pid = 42},
                .hoverState = &hoverState,
                .hoverIntentCoordinator = hoverIntent},
            AppGroupMemberDockIconCell::Services{windowLibrary(), sim.exec().main(), {}, nullptr, std::nullopt,
                                                 &menuBar});
    }
    std::optional<QString> shownName() const {
        return hoverState.itemName();
    }

    varomint::DockHoverStatusState hoverState;
    varomint::MagnificationCoordinator coordinator;
    FakeMenuBarCommands menuBar;
};

// With a hover-intent coordinator the name waits 0.16 s, so a pass over the cell never shows it;
// the generic tile commits its hover on the same delay. The menu bar is read ahead on activation.
TEST_F(AppGroupMemberHoverTest, WithHoverIntentTheNameWaitsForTheEntryDelayAndAPassShowsNothing) {
    const auto c = cell(&coordinator);
    EXPECT_DOUBLE_EQ(c->dockIcon().inputs().hoverCommitDelay, 0.16);
    EXPECT_EQ(c->dockIcon().inputs().hoverIntentCoordinator, &coordinator);

    c->handleHover(true);
    sim.exec().advance(100ms);
    EXPECT_FALSE(shownName()) << "the entry is still pending";
    c->handleHover(false);
    sim.exec().advance(1s);
    EXPECT_FALSE(shownName());
    EXPECT_FALSE(c->isHoverActive());
    EXPECT_TRUE(menuBar.calls.isEmpty());

    c->handleHover(true);
    sim.exec().advance(159ms);
    EXPECT_FALSE(shownName());
    sim.exec().advance(2ms);
    EXPECT_EQ(shownName(), "y");
    EXPECT_EQ(menuBar.calls, QStringList{"prefetch com.y 42"});
    EXPECT_FALSE(coordinator.recentHoverEntryTimes().empty()) << "the entry is registered for sweeps";
}

TEST_F(AppGroupMemberHoverTest, WithoutOneTheNameShowsAtOnceAndTheMenuBarIsOptional) {
    const auto c = cell(nullptr);
    EXPECT_DOUBLE_EQ(c->dockIcon().inputs().hoverCommitDelay, 0);
    c->handleHover(true);
    EXPECT_EQ(shownName(), "y");
    EXPECT_EQ(menuBar.calls, QStringList{"prefetch com.y 42"});

    AppGroupMemberDockIconCell bare({.item = members[0], .groupID = QStringLiteral("G"), .hoverState = &hoverState},
                                    {windowLibrary(), sim.exec().main(), {}});
    bare.handleHover(true);
    EXPECT_EQ(shownName(), "x") << "no menu bar: nothing read, the name still shows";
}

// A cell taken away while its entry is pending leaves the status line as it was.
TEST_F(AppGroupMemberHoverTest, HidingTheCellWithItsEntryPendingChangesNothing) {
    const auto c = cell(&coordinator);
    c->show();
    c->handleHover(true);
    sim.exec().advance(50ms);
    c->hide();
    sim.exec().advance(1s);
    EXPECT_FALSE(shownName());
    EXPECT_FALSE(c->hoverSession().isEntryPending());
    EXPECT_TRUE(menuBar.calls.isEmpty());
}

// The fan-out hands its cells the coordinator it was given; the group tile gives none.
TEST_F(AppGroupMemberHoverTest, TheFanOutPassesItsCoordinatorToItsCells) {
    AppGroupFanOutView::Services services = fanOutServices();
    services.hoverIntentCoordinator = &coordinator;
    services.menuBar = &menuBar;
    AppGroupFanOutView view({.groupItem = group(members), .items = members, .profileId = QStringLiteral("p")},
                            services);
    auto* first = qobject_cast<AppGroupMemberDockIconCell*>(view.cells()[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->fields().hoverIntentCoordinator, &coordinator);
    first->handleHover(true);
    EXPECT_FALSE(view.title().content().value.has_value());
    sim.exec().advance(200ms);
    EXPECT_EQ(view.title().content().value, "x");

    const auto plain = fanOut(members);
    EXPECT_EQ(qobject_cast<AppGroupMemberDockIconCell*>(plain->cells()[0])->fields().hoverIntentCoordinator, nullptr);
}

class AppGroupTileTest : public AppGroupWidgetsTest {
protected:
    std::unique_ptr<varomint::DockIcon> tile(AppGroupIcon::Fields fields, varomint::DockFrameRegistry* registry = nullptr) {
        std::unique_ptr<varomint::DockIcon> t(AppGroupIcon::create(
            std::move(fields), {.facade = windowLibrary(),
                                .main = sim.exec().main(),
                                .profiles = profiles,
                                .defaults = varomint::Defaults::standard(),
                                .environment = {},
                                .frameRegistry = registry}));
        t->resize(t->sizeHint());
        return t;
    }
    static AppGroupIcon& groupIcon(const varomint::DockIcon& t) { return *t.findChild<AppGroupIcon*>(); }
};

// The drop's "+" and the notification badge share the top-trailing corner: the "+" reads above it.
TEST_F(AppGroupTileTest, ThePendingDropBadgeDrawsAboveTheNotificationBadge) {
    const auto t =
        tile({.item = group(members), .items = members, .appearance = {.iconSize = 64}, .isPendingGroupDrop = true});
    sim.exec().advance(1s);
    varomint::DockIconInputs in = t->inputs();
    in.showNotificationBadge = true;
    in.notificationCount = 8;
    t->setInputs(in);
    const QImage image = t->grab().toImage();
    if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
        image.scaled(image.size() * 6).save(dir + QStringLiteral("/group-drop-badge.png"));

    const QRectF plus = varomint::AppGroupPendingDropOverlay::layout(t->layout().core, 64, 0, QRectF(t->rect())).badge;
    EXPECT_TRUE(QRectF(t->rect()).contains(plus)) << "the badge is drawn whole";
    // Inside the "+" circle, off its arms (the face covers the whole tile).
    const QPoint probe = (plus.center() + QPointF(-plus.width() / 4, plus.width() / 4)).toPoint();
    const QColor seen = image.pixelColor(probe);
    const QColor accent = varomint::resolvedAccentColor();
    // The "+" circle is the accent colour; the notification badge is red.
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
    };
    EXPECT_TRUE(near(seen, accent)) << seen.name().toStdString() << " at " << probe.x() << "," << probe.y();
}

// The tile's id carries its slot; a group moved to another slot registers its frame under the
// new id, so its fan-out still finds where to open.
TEST_F(AppGroupTileTest, AGroupMovedToAnotherSlotRegistersItsFrameUnderItsNewId) {
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator panels{screenMemory};
    varomint::DockFrameRegistry registry(panels);
    QWidget window;
    registry.setWindow(&window, std::nullopt);
    const auto t = tile({.item = group(members), .items = members, .pinnedIndex = 3}, &registry);
    t->setParent(&window);
    t->setFrameRegistry(&registry);
    const DockItem g = group(members);
    ASSERT_TRUE(registry.frame(g.id() + "-3").has_value());

    AppGroupIcon::Fields moved = groupIcon(*t).fields();
    moved.pinnedIndex = 5;
    groupIcon(*t).setFields(moved);
    EXPECT_EQ(t->inputs().id, g.id() + "-5");
    EXPECT_TRUE(registry.frame(g.id() + "-5").has_value());
}

}  // namespace
}  // namespace dockgroups_test
