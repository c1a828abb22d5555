#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/filetray/footer/FooterRunningAppsList.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneEmptyHint.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneRunningAppsView.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneScrollableStrip.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/sim/SimLocalizer.h"
#include "support/PointerEvents.h"

#include <QCoreApplication>

#include <memory>

namespace footerstrip_test {
namespace {

using namespace std::chrono_literals;
using varomint::DockItem;
using varomint::DockPosition;
using varomint::FooterRunningAppsAlignment;
using varomint::FooterZoneRunningAppsView;
namespace Keys = varomint::SettingsKeys;

class FooterZoneRunningAppsViewTest : public docklaunch_test::DockDeskTest {
protected:
    FooterZoneRunningAppsViewTest() { startTracking(); }

    std::unique_ptr<FooterZoneRunningAppsView> page(FooterZoneRunningAppsView::Inputs inputs = {}) {
        inputs.hoverState = &hover;
        auto view = std::make_unique<FooterZoneRunningAppsView>(
            std::move(inputs),
            FooterZoneRunningAppsView::Services{.facade = &facade(),
                                                .main = &platform::Platform::current().executor().main()});
        view->resize(600, 56);
        return view;
    }
    // The shown applications' names, in order.
    static QStringList names(const QList<varomint::FooterRunningApp>& apps) {
        QStringList out;
        for (const auto& app : apps) out.append(app.state.name);
        return out;
    }

    varomint::DockHoverStatusState hover;
};

TEST_F(FooterZoneRunningAppsViewTest, ThePageListsTheRunningApplicationsWithWindowsInTheChosenOrderOnceItIsShown) {
    defaults().set(Keys::runningAppSortOrder(), varomint::RunningAppSortOrder::alphabetical);
    auto view = page();
    EXPECT_TRUE(view->apps().isEmpty());  // nothing before it comes on screen
    view->show();
    EXPECT_EQ(names(view->visibleApps()), (QStringList{"Mail", "Safari", "Terminal"}));
    ASSERT_EQ(view->strip().tiles().size(), 3);
    // One dock tile each, scoped to the footer, in the list's order.
    for (int i = 0; i < 3; ++i) {
        auto* tile = qobject_cast<varomint::AppStateIconView*>(view->strip().tiles()[i].data());
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->fields().state.id, view->visibleApps()[i].state.id);
        EXPECT_TRUE(tile->iconId().startsWith(QStringLiteral("footer-running-")));
        EXPECT_EQ(tile->width(), 48);  // one icon along the dock
        EXPECT_EQ(view->strip().tileRect(i).x(), 4 + i * 50);
    }
    EXPECT_EQ(view->emptyHint(), nullptr);

    // A change of the order reloads.
    defaults().set(Keys::runningAppSortOrder(), varomint::RunningAppSortOrder::processStartTime);
    EXPECT_EQ(view->visibleApps().size(), 3);
}

TEST_F(FooterZoneRunningAppsViewTest, HiddenWindowlessAndUnidentifiedApplicationsStayOff) {
    defaults().set(Keys::runningAppSortOrder(), varomint::RunningAppSortOrder::alphabetical);
    platform::sim::ApplicationState nameless;
    nameless.pid = 990001;
    nameless.name = QStringLiteral("Nameless");
    platform::sim::WindowState window;
    window.id = 990002;
    window.title = QStringLiteral("Untitled");
    window.frame = QRectF(10, 10, 300, 200);
    window.subrole = QStringLiteral("AXStandardWindow");
    window.spaces = {1};
    nameless.windows = {window};
    ASSERT_TRUE(desk().launchApplication(nameless));
    advance(3s);
    settle();

    struct Case {
        const char* name;
        QSet<QString> hidden;
        bool windowless;
        QStringList shown;
    };
    const Case cases[] = {
        {"windows only", {}, false, {"Mail", "Safari", "Terminal"}},
        {"hidden", {"com.apple.Safari"}, false, {"Mail", "Terminal"}},
        {"windowless too", {}, true, {"Finder", "Mail", "Safari", "Terminal", "TextEdit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        defaults().set(Keys::hiddenRunningApps(), c.hidden);
        auto view = page({.showWindowlessRunningApps = c.windowless});
        view->show();
        EXPECT_EQ(names(view->visibleApps()), c.shown);
    }
}

TEST_F(FooterZoneRunningAppsViewTest, PinnedApplicationsLeaveThePageOnlyWhenAskedAndGroupMembersCount) {
    const DockItem mail(DockItem::App{"com.apple.mail", "Mail", std::nullopt, std::nullopt});
    const DockItem group(DockItem::AppGroup{"g1", "Work", {DockItem(DockItem::App{"com.apple.Terminal", "Terminal",
                                                                                   std::nullopt, std::nullopt})},
                                            std::nullopt});
    struct Case {
        const char* name;
        bool hidePinned;
        QList<DockItem> pinned;
        QStringList shown;
    };
    const Case cases[] = {
        {"off", false, {mail, group}, {"Mail", "Safari", "Terminal"}},
        {"nothing pinned", true, {}, {"Mail", "Safari", "Terminal"}},
        {"pinned and in a group", true, {mail, group}, {"Safari"}},
    };
    defaults().set(Keys::runningAppSortOrder(), varomint::RunningAppSortOrder::alphabetical);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        defaults().set(Keys::hidePinnedAppsInOpenApps(), c.hidePinned);
        auto view = page({.dockConfig = {.pinnedItems = c.pinned}});
        view->show();
        EXPECT_EQ(names(view->visibleApps()), c.shown);
        EXPECT_EQ(view->strip().tiles().size(), c.shown.size());
    }
    // The setting applies at once, without a reload.
    defaults().set(Keys::hidePinnedAppsInOpenApps(), false);
    auto view = page({.dockConfig = {.pinnedItems = {mail}}});
    view->show();
    EXPECT_EQ(view->strip().tiles().size(), 3);
    defaults().set(Keys::hidePinnedAppsInOpenApps(), true);
    EXPECT_EQ(view->strip().tiles().size(), 2);
}

TEST_F(FooterZoneRunningAppsViewTest, WithNothingToShowThePageHintsNoRunningAppsWithItsSymbol) {
    sim.localizer().setTranslation(QStringLiteral("No running apps"), QStringLiteral("Aucune app"),
                                   QStringLiteral("Running apps footer page empty state hint"));
    defaults().set(Keys::hiddenRunningApps(),
                   QSet<QString>{"com.apple.mail", "com.apple.Safari", "com.apple.Terminal"});
    auto view = page({.pageSymbol = QStringLiteral("app.dashed")});
    view->show();
    EXPECT_TRUE(view->visibleApps().isEmpty());
    ASSERT_NE(view->emptyHint(), nullptr);
    EXPECT_EQ(view->emptyHint()->message(), QStringLiteral("Aucune app"));
    EXPECT_EQ(view->emptyHint()->systemImage(), QStringLiteral("app.dashed"));
    EXPECT_TRUE(view->emptyHint()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_DOUBLE_EQ(view->emptyHint()->symbolPointSize(), 48 * 0.3);
    EXPECT_DOUBLE_EQ(view->emptyHint()->spacing(), 6);

    // Moved to a left dock: the hint stacks its symbol over its message.
    view->setInputs({.appearance = {.dockPosition = DockPosition::left},
                     .hoverState = &hover,
                     .pageSymbol = QStringLiteral("app.dashed")});
    ASSERT_NE(view->emptyHint(), nullptr);
    EXPECT_DOUBLE_EQ(view->emptyHint()->spacing(), 4);

    // An application that qualifies at the next reload takes the hint's place.
    defaults().set(Keys::hiddenRunningApps(), QSet<QString>{});
    view->reloadApps();
    EXPECT_EQ(view->emptyHint(), nullptr);
}

TEST_F(FooterZoneRunningAppsViewTest, AReloadThatFindsTheSameListChangesNothing) {
    auto view = page();
    view->show();
    const int changes = view->listChangeCount();
    QPointer<QWidget> first = view->strip().tiles().value(0);
    view->reloadApps();
    view->reloadApps();
    EXPECT_EQ(view->listChangeCount(), changes);
    EXPECT_EQ(view->strip().tiles().value(0), first);

    // An application whose windows all closed leaves at the next reload.
    ASSERT_TRUE(desk().closeWindow(docklaunch_test::kStartPage));
    ASSERT_TRUE(desk().closeWindow(docklaunch_test::kDocumentation));
    advance(3s);
    settle();
    view->reloadApps();
    EXPECT_FALSE(names(view->visibleApps()).contains(QStringLiteral("Safari")));
    EXPECT_GT(view->listChangeCount(), changes);
}

TEST_F(FooterZoneRunningAppsViewTest, AlignmentDecidesWhereAShortRowSitsAndAppliesAtOnce) {
    struct Case {
        FooterRunningAppsAlignment alignment;
        double fraction;
    };
    const Case cases[] = {{FooterRunningAppsAlignment::leading, 0},
                          {FooterRunningAppsAlignment::center, 0.5},
                          {FooterRunningAppsAlignment::trailing, 1}};
    auto view = page();
    view->show();
    // Three tiles: 4 + 3 * 48 + 2 * 2 + 4 = 156 of 600.
    for (const Case& c : cases) {
        defaults().set(Keys::footerRunningAppsAlignment(), c.alignment);
        EXPECT_DOUBLE_EQ(view->strip().configuration().leadingSlackFraction, c.fraction);
        EXPECT_DOUBLE_EQ(view->strip().leadingSlack(), c.fraction * (600 - 156));
    }
    // A row that overflows starts at the leading end.
    view->resize(100, 56);
    EXPECT_TRUE(view->strip().isOverflowing());
    EXPECT_DOUBLE_EQ(view->strip().leadingSlack(), 0);
}

TEST_F(FooterZoneRunningAppsViewTest, TilesAreFooterTilesWithoutMagnificationGesturesOrBounce) {
    auto view = page({.showBackgrounds = false, .cardBackgroundOpacity = 0.8});
    view->show();
    ASSERT_FALSE(view->visibleApps().isEmpty());
    const varomint::AppStateIconFields fields = view->appTileFields(view->visibleApps().first());
    EXPECT_EQ(fields.idScope, QStringLiteral("footer-running-"));
    EXPECT_EQ(fields.keyboardIndex, -1);
    EXPECT_FALSE(fields.pinnedIndex);
    EXPECT_FALSE(fields.appearance.enableMagnification);
    EXPECT_FALSE(fields.enableIconGestures);
    EXPECT_FALSE(fields.enableBounceAnimation);
    EXPECT_FALSE(fields.hoverToActivate);
    EXPECT_TRUE(fields.dimMinimizedIcons);
    EXPECT_DOUBLE_EQ(fields.minimizedIconDimOpacity, 0.6);
    EXPECT_DOUBLE_EQ(fields.cardBackgroundOpacity, 0);
    EXPECT_FALSE(fields.magnificationCoordinator);

    view->setInputs({.showBackgrounds = true, .cardBackgroundOpacity = 0.8, .hoverState = &hover});
    EXPECT_DOUBLE_EQ(view->appTileFields(view->visibleApps().first()).cardBackgroundOpacity, 0.8);
    EXPECT_NE(view->strip().background(), nullptr);
}

// A tile is drawn at the dock's size, name size, edge and indicator even while the dock magnifies.
TEST_F(FooterZoneRunningAppsViewTest, TilesTakeTheDocksLookButNeverMagnify) {
    using varomint::DockTileAppearance;
    using varomint::RunningAppIndicatorStyle;
    auto view = page({.appearance = {.iconSize = 56,
                                     .adornmentTextSize = 13,
                                     .dockPosition = DockPosition::right,
                                     .indicatorStyle = RunningAppIndicatorStyle::dot,
                                     .enableMagnification = true,
                                     .magnificationScale = 2}});
    view->show();
    ASSERT_FALSE(view->visibleApps().isEmpty());
    const DockTileAppearance drawn{.iconSize = 56,
                                   .adornmentTextSize = 13,
                                   .dockPosition = DockPosition::right,
                                   .indicatorStyle = RunningAppIndicatorStyle::dot,
                                   .enableMagnification = false,
                                   .magnificationScale = 1};
    EXPECT_EQ(view->appTileFields(view->visibleApps().first()).appearance, drawn);
}

TEST_F(FooterZoneRunningAppsViewTest, HoveringATileNamesItAndLeavingThePageEmptiesTheLabel) {
    auto view = page();
    view->show();
    const varomint::FooterRunningApp app = view->visibleApps().first();
    varomint::AppStateIconView* tile = view->tile(app.id());
    ASSERT_NE(tile, nullptr);
    pointer::enter(*tile, QPointF(5, 5));
    EXPECT_EQ(hover.itemName(), app.state.name);
    EXPECT_EQ(hover.itemID(), app.state.id);

    // Leaving clears after the grace; a page switch clears at once.
    pointer::leave(*tile);
    EXPECT_TRUE(hover.hasPendingClear());
    view->hide();
    EXPECT_FALSE(hover.itemName());
    EXPECT_FALSE(hover.hasPendingClear());

    // Hovered and then hidden, with no leave at all.
    view->show();
    view->handleHover(app, true);
    view->hide();
    EXPECT_FALSE(hover.itemName());
}

TEST_F(FooterZoneRunningAppsViewTest, AReloadsNewTilesGrowAndFadeInUnlessTheAnimationSpeedAllowsNoAnimation) {
    using varomint::DockTileLookEffect;
    struct Case {
        double speed;
        bool animates;
    };
    for (const Case& c : {Case{1, true}, Case{4, false}}) {
        SCOPED_TRACE(c.speed);
        defaults().set(Keys::globalAnimationSpeed(), c.speed);
        auto view = page();
        view->show();
        ASSERT_FALSE(view->visibleApps().isEmpty());
        const auto look = [&] {
            return DockTileLookEffect::of(view->tile(view->visibleApps().first().id())->dockIcon())
                .layer(DockTileLookEffect::Layer::rowTransition);
        };
        if (c.animates) {
            EXPECT_DOUBLE_EQ(look().opacity, 0);
            EXPECT_DOUBLE_EQ(look().scale, 0.92);
            advance(1s);
        }
        EXPECT_EQ(look(), varomint::DockTileLook{});
    }
}

TEST_F(FooterZoneRunningAppsViewTest, AReloadsLeavingTilesShrinkAndFadeOutPastInputUnlessTheAnimationSpeedAllowsNoAnimation) {
    using varomint::DockTileLookEffect;
    struct Case {
        double speed;
        bool animates;
    };
    for (const Case& c : {Case{1, true}, Case{4, false}}) {
        SCOPED_TRACE(c.speed);
        defaults().set(Keys::globalAnimationSpeed(), c.speed);
        auto view = page();
        view->show();
        advance(1s);
        QString safariId;
        for (const auto& app : view->visibleApps())
            if (app.state.name == QStringLiteral("Safari")) safariId = app.id();
        QPointer<varomint::AppStateIconView> safari = view->tile(safariId);
        ASSERT_TRUE(safari);
        const QPoint centre = safari->mapTo(view.get(), safari->rect().center());

        defaults().set(Keys::hiddenRunningApps(), QSet<QString>{QStringLiteral("com.apple.Safari")});
        view->reloadApps();
        // Off the list and the layout at once, whatever is still drawn.
        EXPECT_EQ(view->tile(safariId), nullptr);
        EXPECT_EQ(view->strip().tiles().size(), 2);
        if (c.animates) {
            ASSERT_TRUE(safari);
            EXPECT_EQ(view->leavingTiles(), QList<varomint::AppStateIconView*>{safari.data()});
            advance(100ms);
            const varomint::DockTileLook look =
                DockTileLookEffect::of(safari->dockIcon()).layer(DockTileLookEffect::Layer::rowTransition);
            EXPECT_GT(look.opacity, 0);
            EXPECT_LT(look.opacity, 1);
            EXPECT_NEAR(look.scale, 0.92 + 0.08 * look.opacity, 1e-9);
            // Clicks and drops reach what lies beneath, never the leaving tile, even were it on top.
            safari->parentWidget()->raise();
            const QWidget* hit = view->childAt(centre);
            EXPECT_TRUE(!hit || (hit != safari && !safari->isAncestorOf(hit)));
            advance(1s);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(safari);
        EXPECT_TRUE(view->leavingTiles().isEmpty());
        defaults().set(Keys::hiddenRunningApps(), QSet<QString>{});
    }
}

TEST_F(FooterZoneRunningAppsViewTest, ATileLeavingDuringItsEntranceFadesOutFromWhereItGot) {
    auto view = page();
    view->show();
    advance(1s);
    defaults().set(Keys::hiddenRunningApps(), QSet<QString>{QStringLiteral("com.apple.Safari")});
    view->reloadApps();
    advance(1s);
    defaults().set(Keys::hiddenRunningApps(), QSet<QString>{});
    view->reloadApps();
    QString safariId;
    for (const auto& app : view->visibleApps())
        if (app.state.name == QStringLiteral("Safari")) safariId = app.id();
    QPointer<varomint::AppStateIconView> safari = view->tile(safariId);
    ASSERT_TRUE(safari);
    advance(50ms);
    const auto look = [&] {
        return varomint::DockTileLookEffect::of(safari->dockIcon())
            .layer(varomint::DockTileLookEffect::Layer::rowTransition);
    };
    const double reached = look().opacity;
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1);
    defaults().set(Keys::hiddenRunningApps(), QSet<QString>{QStringLiteral("com.apple.Safari")});
    view->reloadApps();
    ASSERT_TRUE(safari);
    EXPECT_EQ(view->leavingTiles(), QList<varomint::AppStateIconView*>{safari.data()});
    EXPECT_DOUBLE_EQ(look().opacity, reached);  // no jump back to full before fading
    advance(50ms);
    EXPECT_LT(look().opacity, reached);
    advance(1s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(safari);
    defaults().set(Keys::hiddenRunningApps(), QSet<QString>{});
}

}  // namespace
}  // namespace footerstrip_test
