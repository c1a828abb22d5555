#include "tests/VaroMint_Pro/dockprofiles/ProfileStoreTestSupport.h"

#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawer.h"
#include "VaroMint_Pro/dock/view/controls/DockProfileButton.h"
#include "VaroMint_Pro/dock/view/controls/DrawerPointerGuard.h"
#include "VaroMint_Pro/dock/view/controls/DockSettingsButton.h"
#include "VaroMint_Pro/dock/view/controls/SettingsPillContainer.h"
#include "VaroMint_Pro/dock/view/DockUpdateStatus.h"
#include "VaroMint_Pro/dock/view/row/DockRowGeometry.h"
#include "VaroMint_Pro/dock/view/row/DockRowPlan.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollOverlay.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollState.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

#include "Platform/exec/VirtualExecutor.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"
#include "support/KeptPicture.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>

#include <gtest/gtest.h>

using namespace varomint;

namespace {

TEST(DockSettingsButtonTest, CompactShortensOnlyTheExtentAlongTheRow) {
    struct Case {
        DockPosition position;
        bool compact;
        double cardRadius;
        QSizeF glyph, button;
        double cardCorner;
    };
    const Case cases[] = {
        {DockPosition::bottom, true, 20, {15.36, 25.92}, {26.4, 48}, 13.2},
        {DockPosition::right, true, 20, {25.92, 15.36}, {48, 26.4}, 13.2},
        {DockPosition::left, false, 30, {25.92, 25.92}, {48, 48}, 24},
        {DockPosition::bottom, false, 8.64, {25.92, 25.92}, {48, 48}, 8.64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.position) << " compact " << c.compact);
        const auto g = DockSettingsButton::geometry(48, c.position, c.compact, c.cardRadius);
        EXPECT_NEAR(g.glyphFrame.width(), c.glyph.width(), 1e-9);
        EXPECT_NEAR(g.glyphFrame.height(), c.glyph.height(), 1e-9);
        EXPECT_NEAR(g.button.width(), c.button.width(), 1e-9);
        EXPECT_NEAR(g.button.height(), c.button.height(), 1e-9);
        EXPECT_NEAR(g.cardCornerRadius, c.cardCorner, 1e-9);
    }
}

TEST(SettingsPillContainerTest, TheChinBandLiesOnTheEdgeSideAndGoesWhileSuperExpanded) {
    const QSizeF pill(60, 80);
    EXPECT_EQ(SettingsPillContainer::contentRect(pill, DockPosition::bottom, 26, 10), QRectF(17, 0, 26, 70));
    EXPECT_EQ(SettingsPillContainer::contentRect({80, 60}, DockPosition::left, 26, 10), QRectF(10, 17, 70, 26));
    EXPECT_EQ(SettingsPillContainer::contentRect({80, 60}, DockPosition::right, 26, 10), QRectF(0, 17, 70, 26));

    platform::test::SimScope sim;
    DockExpansionController expansion;
    SettingsPillContainer container({.expansionController = &expansion, .showsBackground = true, .chin = 10}, nullptr);
    EXPECT_EQ(container.chinPadding(), 10);
    EXPECT_FALSE(container.showsCard());
    expansion.setState(DockExpansionState::superExpanded);
    EXPECT_EQ(container.chinPadding(), 0);
    EXPECT_TRUE(container.showsCard());
}

// A button in a window of its own on one display, its drawer shown in a real shared panel.
class DockProfileButtonTest : public profiles_test::ProfileStoreFixture {
protected:
    DockProfileButtonTest() {
        storeProfiles({profiles_test::profile("work", "Work"), profiles_test::profile("play", "Play"),
                       profiles_test::profile("home", "Home")});
        manager = makeManager();
        screen.frame = screen.visibleFrame = QRectF(0, 0, 1440, 900);
        window.setGeometry(100, 700, 400, 120);
        registry.setWindow(&window, screen);
    }
    std::optional<ControlPanelDrawerPresenter> drawer(bool withScreen) {
        const DockAnchoredPanel panel({.panels = &panels, .frames = &registry,
                                       .screen = withScreen ? std::optional(screen) : std::nullopt});
        return ControlPanelDrawerPresenter(
            panel,
            [this](const ControlPanelDrawerInputs& inputs) {
                ++drawers;
                closeDrawer = inputs.onDismiss;
                return std::make_unique<QWidget>();
            },
            {.screen = screen});
    }
    // The button registers its frame unless told otherwise.
    std::unique_ptr<DockProfileButton> button(DockProfileButton::Fields fields = {}, bool registered = true,
                                              bool withScreen = true) {
        fields.iconId = "profileButton";
        auto b = std::make_unique<DockProfileButton>(
            fields, DockProfileSelection(*manager, defaults(), "A", [this] { ++haptics; }), drawer(withScreen),
            PagedDockControl::Display{}, &window);
        b->setGeometry(QRect(QPoint(20, 20), b->sizeHint()));
        if (registered) b->setFrameRegistry(&registry);
        return b;
    }
    std::optional<QString> displayed() const { return panels.currentlyDisplayedID(); }

    std::unique_ptr<DockProfileManager> manager;
    platform::Screen screen;
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panels{screenMemory};
    QWidget window;
    DockFrameRegistry registry{panels};
    int haptics = 0, drawers = 0;
    std::function<void()> closeDrawer;
};

TEST_F(DockProfileButtonTest, AClickTogglesTheDrawerAndADismissalClosesIt) {
    using namespace std::chrono_literals;
    auto b = button();
    b->release();  // the end of a click on the tile
    EXPECT_TRUE(b->isPanelOpen());
    EXPECT_TRUE(b->fields().isActive) << "the open drawer gives the tile its active look";
    EXPECT_EQ(displayed(), "profileButton");
    EXPECT_EQ(drawers, 1);
    EXPECT_EQ(panels.currentAnchorRect(), registry.screenFrame("profileButton"));
    b->release();
    EXPECT_FALSE(b->isPanelOpen());
    sim.exec().advance(1s);
    EXPECT_FALSE(displayed());

    b->togglePanel();
    closeDrawer();  // the drawer asked to be closed
    sim.exec().advance(1s);
    EXPECT_FALSE(b->isPanelOpen());
    EXPECT_FALSE(b->fields().isActive);

    // Another button of the same id finds the drawer shown: it is only marked open.
    b->togglePanel();
    auto twin = button();
    twin->togglePanel();
    EXPECT_TRUE(twin->isPanelOpen());
    EXPECT_EQ(drawers, 3);
}

TEST_F(DockProfileButtonTest, WithoutAnAnchorOrAPanelScreenTheDrawerStaysClosed) {
    auto unregistered = button({}, false);
    unregistered->togglePanel();
    EXPECT_FALSE(unregistered->isPanelOpen());
    auto noScreen = button({}, true, false);
    noScreen->togglePanel();
    EXPECT_FALSE(noScreen->isPanelOpen());
    EXPECT_EQ(drawers, 0);
    EXPECT_FALSE(displayed());
}

TEST_F(DockProfileButtonTest, PagingWrapsAroundAndSettlesForThisDisplay) {
    using namespace std::chrono_literals;
    auto b = button({.activeProfileId = "gone", .profileButtonMode = ProfileButtonMode::inline_});
    EXPECT_EQ(b->activeIndex(), 0);
    DockScrollRouter router;
    b->setScrollRouter(&router);
    b->activateHover();
    const auto notch = [&](double dy) {
        ScrollEvent wheel;
        wheel.scrollingDeltaY = dy;
        router.route(wheel, DockPosition::bottom, [](const ScrollInput&) {});
        sim.exec().advance(400ms);
    };
    notch(1);  // back from the first profile: the last
    EXPECT_EQ(b->selection().displayProfileIndex(), 2);
    EXPECT_EQ(defaults().get(SettingsKeys::displayProfileMapping()), (QMap<QString, QString>{{"A", "home"}}));
    notch(-1);
    EXPECT_EQ(b->selection().displayProfileIndex(), 0);
    EXPECT_EQ(haptics, 2);
}

TEST_F(DockProfileButtonTest, AButtonGoneWhilePagingSettlesOnThePreviewFirst) {
    auto b = button({.profileButtonMode = ProfileButtonMode::inline_});
    DockScrollRouter router;
    b->setScrollRouter(&router);
    b->activateHover();
    ScrollEvent wheel;
    wheel.scrollingDeltaY = -1;
    router.route(wheel, DockPosition::bottom, [](const ScrollInput&) {});
    ASSERT_TRUE(b->pagerState().isActive());
    b.reset();  // the row rebuilt mid-gesture
    EXPECT_EQ(defaults().get(SettingsKeys::displayProfileMapping()), (QMap<QString, QString>{{"A", "play"}}));
    EXPECT_FALSE(router.overlayOwner);
}

TEST_F(DockProfileButtonTest, OnlyTheInlineModeShowsTheIndicatorAndOnlyThePanelModePagesInAPicker) {
    auto panel = button({.profileButtonMode = ProfileButtonMode::panel, .showProfileButtonIndicator = true});
    EXPECT_FALSE(panel->fields().showsIndicator);
    EXPECT_TRUE(panel->fields().showsPanel);
    auto inlineButton = button({.profileButtonMode = ProfileButtonMode::inline_, .showProfileButtonIndicator = true});
    EXPECT_TRUE(inlineButton->fields().showsIndicator);
    EXPECT_FALSE(inlineButton->fields().showsPanel);
    EXPECT_TRUE(inlineButton->drawsIndicator());
}

// Holds a button as the dock's picture keepers do, counting the drawing changes it reports.
class DrawingCounter : public QWidget, public DrawingChangeListener {
public:
    using QWidget::QWidget;
    void drawingChanged() override { ++changes; }
    int changes = 0;
};

// The dock keeps a picture of the button between its changes: every change of its drawing is
// told, and nothing else is.
TEST_F(DockProfileButtonTest, TheButtonSaysWhenItsDrawingChanges) {
    for (const bool indicator : {false, true}) {
        SCOPED_TRACE(indicator ? "with the indicator" : "without");
        DrawingCounter holder(&window);
        auto b = button({.profileButtonMode = ProfileButtonMode::inline_, .showProfileButtonIndicator = indicator});
        b->setParent(&holder);
        EXPECT_TRUE(everyViewReportsDrawingChanges(*b));
        DockMagnificationState magnification;
        b->setMagnificationState(&magnification);
        const auto told = [&](const std::function<void()>& change) {
            const int before = holder.changes;
            change();
            return holder.changes > before;
        };

        EXPECT_TRUE(told([&] { b->hoverState().setHovered(true); }));
        EXPECT_TRUE(told([&] { sim.exec().advance(std::chrono::milliseconds(100)); })) << "the card's hover spring";
        EXPECT_TRUE(told([&] { b->setActive(true); }));
        EXPECT_EQ(told([&] { magnification.setExpansions(12, 0); }), indicator) << "the indicator's length";

        // Another profile chosen for this display elsewhere: the row tells the button.
        const int other = indicator ? 1 : 2;
        ASSERT_TRUE(DockProfileSelection(*manager, defaults(), "A", {}).commitProfile(other));
        EXPECT_TRUE(told([&] { b->currentIndexChanged(); }));
        EXPECT_EQ(b->liveIndex(), other);
        EXPECT_FALSE(told([&] { b->currentIndexChanged(); })) << "the profile it shows already";
        b.reset();
    }
}

TEST_F(DockProfileButtonTest, InTheSlotTheRowGivesItTheInlineIndicatorAndTheTileBothShow) {
    for (const bool indicator : {false, true}) {
        SCOPED_TRACE(indicator ? "with the indicator" : "without");
        DockSettings settings;
        settings.showProfileButton = true;
        settings.profileButtonMode = ProfileButtonMode::inline_;
        settings.showProfileButtonIndicator = indicator;
        const DockRowPlan plan = DockRowPlan::assemble(settings, {.iconSize = 48, .hasLeadingContent = true});
        const auto slot = std::find_if(plan.leading.begin(), plan.leading.end(), [](const DockRowSlot& s) {
            return s.kind == DockRowSlot::Kind::profileButton;
        });
        ASSERT_NE(slot, plan.leading.end());
        auto b = button({.iconSize = 48, .profileButtonMode = ProfileButtonMode::inline_,
                         .showProfileButtonIndicator = indicator});
        b->resize(DockRowGeometry::slotSize(*slot, plan, true).toSize());
        const QRectF tile = b->tileRect();
        // Within the half point the row's rounding to whole points takes.
        EXPECT_GE(tile.left() - PagedDockControl::indicatorLead(b->drawsIndicator()), -0.5);
        EXPECT_LE(tile.right(), b->width() + 0.5);
        EXPECT_EQ(tile.width(), DockRowPlan::settingsPillLengthFor(48, true));
    }
}

TEST_F(DockProfileButtonTest, ThePanelModePagesInThePickerAnchoredAtTheButton) {
    using namespace std::chrono_literals;
    auto b = button({.profileButtonMode = ProfileButtonMode::panel});
    DockScrollRouter router;
    b->setScrollRouter(&router);
    b->activateHover();
    ScrollEvent wheel;
    wheel.scrollingDeltaY = -1;
    router.route(wheel, DockPosition::bottom, [](const ScrollInput&) {});
    EXPECT_EQ(displayed(), "profileButton-pagedPicker");
    EXPECT_EQ(panels.currentAnchorRect(), registry.screenFrame("profileButton"));
    EXPECT_EQ(b->liveIndex(), 0) << "the tile keeps its profile while the picker previews";
    sim.exec().advance(400ms);
    EXPECT_EQ(b->selection().displayProfileIndex(), 1);
}

// The dot takes the accent colour: the one chosen in the settings, else the system's.
// An update status whose dot is a plain widget of its own.
class OfferedUpdate final : public varomint::DockUpdateStatus {
public:
    varomint::UpdateOverlayLook::Phase updatePhase() const override { return varomint::UpdateOverlayLook::Phase::idle; }
    double updateProgress() const override { return 0; }
    bool isUpdateAvailable() const override { return true; }
    varomint::DockProgressFillView* makeProgressFill(varomint::DockPosition, double, QWidget*) const override {
        return nullptr;
    }
    QWidget* makeNotificationDot(QWidget* parent) const override {
        auto* dot = new QWidget(parent);
        dot->setObjectName(QStringLiteral("offered-dot"));
        return dot;
    }
};

// The status's dot sits in the tile's top trailing corner, 2 points in, over the tile; without
// an update waiting there is none.
TEST_F(DockProfileButtonTest, TheUpdateStatusDotSitsInTheTilesTopTrailingCorner) {
    OfferedUpdate update;
    auto b = button({.compactProfileButton = false, .updateAvailable = true, .updateStatus = &update});
    const QRectF tile = b->tileRect();
    EXPECT_EQ(b->updateDotRect(), QRectF(tile.right() - 10, tile.top() + 2, 8, 8));
    (void)b->grab();  // laid out as when shown
    const auto* dot = b->findChild<QWidget*>(QStringLiteral("offered-dot"));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->geometry(), b->updateDotRect().toAlignedRect());
    EXPECT_EQ(b->children().constLast(), dot) << "drawn over the tile";
    auto none = button({.compactProfileButton = false, .updateAvailable = false, .updateStatus = &update});
    EXPECT_EQ(none->findChild<QWidget*>(QStringLiteral("offered-dot")), nullptr);
}

TEST_F(DockProfileButtonTest, WhileThePointerIsOnItTheDocksScrollInputPagesItsProfiles) {
    using namespace std::chrono_literals;
    auto b = button({.profileButtonMode = ProfileButtonMode::inline_});
    DockScrollRouter router;
    b->setScrollRouter(&router);
    pointer::enter(*b, QPointF(5, 5));
    EXPECT_EQ(router.overlayOwner, QStringLiteral("profileButtonScroll"));
    ScrollEvent down;
    down.scrollingDeltaY = -1;  // a wheel notch down over a bottom dock
    bool dockTookIt = false;
    EXPECT_TRUE(router.route(down, DockPosition::bottom, [&](const ScrollInput&) { dockTookIt = true; }));
    EXPECT_FALSE(dockTookIt);
    EXPECT_TRUE(b->pager().state().isActive());
    EXPECT_EQ(b->pager().state().currentIndex(), 1);
    sim.exec().advance(310ms);
    EXPECT_EQ(b->selection().displayProfileIndex(), 1) << "committed once the wheel was still";
    pointer::leave(*b);
    EXPECT_FALSE(router.overlayOwner);
}

// Renders, light and dark, the button at rest with its update dot, open, paging in place with
// its indicator, the picker while paging in the panel mode, and the drawer, side by side on a
// dock-coloured ground, to VAROMINT_TEST_PICTURES; each is drawn on its ground.
TEST_F(DockProfileButtonTest, RendersThePagingButtonItsPickerAndTheDrawerInBothSchemes) {
    using namespace std::chrono_literals;
    QList<DockProfile> profiles{profiles_test::profile("work", "Work"), profiles_test::profile("play", "Play"),
                                profiles_test::profile("home", "Home")};
    profiles[0].icon = QStringLiteral("laptopcomputer");
    profiles[1].icon = QStringLiteral("music.note");
    profiles[2].icon = QStringLiteral("house");
    storeProfiles(profiles);
    manager = makeManager();
    const QString folder = varomint::test::pictureFolder();
    const QPalette saved = QApplication::palette();
    for (const bool dark : {false, true}) {
        if (dark) {
            QPalette palette;
            palette.setColor(QPalette::Window, QColor(30, 30, 32));
            palette.setColor(QPalette::WindowText, Qt::white);
            QApplication::setPalette(palette);
        }
        const QColor ground = dark ? QColor(40, 40, 44) : QColor(226, 226, 230);
        const DockProfileButton::Fields base{.iconSize = 64, .cardRadius = 16, .compactProfileButton = false,
                                             .cardBackgroundOpacity = 1};
        // Each drawn as soon as it shows its state: a later panel replaces an earlier one.
        QList<QImage> parts;
        const auto draw = [&](QWidget& w) {
            QImage part(w.size(), QImage::Format_ARGB32_Premultiplied);
            part.fill(ground);
            w.render(&part, {}, {}, QWidget::DrawChildren);  // the dock window is see-through
            int drawn = 0;
            for (int py = 0; py < part.height(); ++py)
                for (int px = 0; px < part.width(); ++px) drawn += part.pixelColor(px, py) != ground;
            EXPECT_GT(drawn, 50) << w.metaObject()->className() << (dark ? " dark" : " light");
            parts.append(part);
        };
        DockProfileButton::Fields rest = base;
        rest.updateAvailable = true;
        auto atRest = button(rest);
        draw(*atRest);
        auto open = button(base);
        open->togglePanel();
        ASSERT_TRUE(open->fields().isActive);
        draw(*open);
        DockProfileButton::Fields inlineFields = base;
        inlineFields.profileButtonMode = ProfileButtonMode::inline_;
        inlineFields.showProfileButtonIndicator = true;
        auto paging = button(inlineFields);
        DockScrollRouter router;
        paging->setScrollRouter(&router);
        paging->hoverState().setHovered(true);
        paging->activateHover();
        ScrollEvent wheel;
        wheel.scrollingDeltaY = -1;
        router.route(wheel, DockPosition::bottom, [](const ScrollInput&) {});
        ASSERT_NE(paging->liveIndex(), paging->selection().displayProfileIndex()) << "previewing in place";
        draw(*paging);
        paging->deactivateHover();
        DockProfileButton::Fields panelFields = base;
        panelFields.profileButtonMode = ProfileButtonMode::panel;
        auto panelPaging = button(panelFields);
        panelPaging->setScrollRouter(&router);
        panelPaging->activateHover();
        router.route(wheel, DockPosition::bottom, [](const ScrollInput&) {});
        EXPECT_EQ(panelPaging->pagerState().currentIndex(), (panelPaging->selection().displayProfileIndex() + 1) % 3);
        auto picker = panelPaging->makePickerContent();  // the picker while paging
        picker->adjustSize();
        draw(*picker);
        ControlPanelDrawer drawer({}, {.profiles = manager.get()});
        drawer.adjustSize();
        draw(drawer);

        int width = 0, height = 0;
        for (const QImage& part : parts) {
            width += part.width() + 16;
            height = std::max(height, part.height());
        }
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(ground);
        int x = 0;
        for (const QImage& part : parts) {
            QPainter(&image).drawImage(x, 0, part);
            x += part.width() + 16;
        }
        if (!folder.isEmpty())
            image.save(QStringLiteral("%1/profile-button-%2.png").arg(folder, dark ? "dark" : "light"));
        open->togglePanel();
        sim.exec().advance(1s);
    }
    QApplication::setPalette(saved);
}

TEST(DrawerPointerGuardTest, HoldsUntilThePointerReachesThePanelOrTheButtonGrownBy15Points) {
    struct Case {
        const char* what;
        QPointF pointer;
        bool holds;
    };
    const QRectF panel(100, 200, 300, 200), button(200, 100, 40, 40);
    const Case cases[] = {
        {"far from both", {600, 600}, true},
        {"in the panel", {150, 250}, false},
        {"14 points beside the button", {254, 120}, false},
        {"16 points beside the button", {256, 120}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointF at = c.pointer;
        const DrawerPointerGuard guard([&at] { return at; }, [&] { return std::optional(panel); },
                                       [&] { return std::optional(button); });
        EXPECT_EQ(guard(), c.holds);
        at = {600, 600};
        EXPECT_EQ(guard(), c.holds) << "once reached, never again";
    }
    QPointF at(600, 600);
    const DrawerPointerGuard none([&at] { return at; }, [] { return std::optional<QRectF>(); },
                                  [] { return std::optional<QRectF>(); });
    EXPECT_TRUE(none()) << "a panel and a button not on screen are not reached";
}

}  // namespace
