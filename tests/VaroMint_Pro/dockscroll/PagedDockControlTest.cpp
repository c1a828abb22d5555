#include "VaroMint_Pro/dock/view/controls/PagedDockControl.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollOverlay.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollPickerView.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollState.h"
#include "VaroMint_Pro/dock/motion/scroll/ScrollEvent.h"
#include "VaroMint_Pro/dock/motion/scroll/IndicatorStrip.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/view/DockFrameStore.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"
#include "support/KeptPicture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace std::chrono_literals;

namespace varomint {
namespace {

// A tile over three items on the display at the origin, its picker shown through a fake panel.
struct PagedControlTest : ::testing::Test {
    platform::test::SimScope sim;
    DockScrollRouter router;
    int current = 2;
    int count = 3;
    QPointF pointer{10, 10};
    std::optional<QString> displayed;
    std::vector<int> previews, commits;
    int actions = 0, haptics = 0, shows = 0, hides = 0;
    std::unique_ptr<QWidget> picker;
    std::function<bool()> holds;

    std::unique_ptr<PagedDockControl> make(bool showsPanel, int items = 3, bool styled = false,
                                           const std::function<void(PagedDockControl::Fields&)>& adjust = {}) {
        count = items;
        PagedDockControl::Fields f;
        f.iconId = "profile";
        for (int i = 0; i < items; ++i) f.items.append({QString::number(i), "star", QString::number(i), {}});
        f.showsPanel = showsPanel;
        f.showsIndicator = true;
        // Every item has a user image when styled; it loads.
        f.profileButtonIconStyling = styled;
        if (styled)
            for (auto& item : f.items) item.customIconPath = QStringLiteral("icon.png");
        f.loadImage = [styled](const QString&) {
            QImage image(8, 8, QImage::Format_ARGB32);
            image.fill(Qt::blue);
            return styled ? std::optional<QImage>(image) : std::nullopt;
        };
        if (adjust) adjust(f);
        PagedDockControl::Callbacks c{[this] { return count; },
                                      [this] { return current; },
                                      [this](int i) { previews.push_back(i); },
                                      [this](int i) {
                                          commits.push_back(i);
                                          current = i;
                                      },
                                      [this] { ++actions; },
                                      [this] { ++haptics; }};
        PagedDockControl::Picker p{[this] { return displayed; },
                                   [](const QString&) { return std::optional<QRectF>(QRectF(0, 0, 48, 48)); },
                                   [] { return true; },
                                   [this](const QString& id, const QString&, const QRectF&, std::unique_ptr<QWidget> content,
                                          std::function<bool()> panelHolds, std::function<void()>) {
                                       ++shows;
                                       displayed = id;
                                       picker = std::move(content);
                                       holds = std::move(panelHolds);
                                   },
                                   [this] {
                                       ++hides;
                                       displayed.reset();
                                   }};
        PagedDockControl::Display d{[] { return std::optional<QRectF>(QRectF(0, 0, 1000, 800)); },
                                    [this] { return pointer; }};
        auto control = std::make_unique<PagedDockControl>(f, c, p, d, PagedDockControl::Paging{"profileButtonScroll", 35, false});
        control->setScrollRouter(&router);
        return control;
    }
    void wheel(double y) {
        ScrollEvent e;
        e.scrollingDeltaY = y;
        router.route(e, DockPosition::bottom, [](const ScrollInput&) {});
    }
};

TEST_F(PagedControlTest, OneItemClaimsNoScrollDrawsNoIndicatorAndDoesNotCycle) {
    auto control = make(false, 1);
    control->activateHover();
    EXPECT_FALSE(control->pager().isRegistered());
    EXPECT_FALSE(control->drawsIndicator());
    control->setCycleGeneration(1);
    EXPECT_TRUE(commits.empty());
}

TEST_F(PagedControlTest, WithoutAPanelTheTileShowsThePreviewAndCommitsOnce) {
    auto control = make(false);
    control->activateHover();
    ASSERT_TRUE(control->pager().isRegistered());
    wheel(1);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(control->liveIndex(), previews[0]);
    EXPECT_NE(control->liveIndex(), 2);
    EXPECT_EQ(shows, 0);
    sim.exec().advance(3s);
    EXPECT_EQ(commits, (std::vector<int>{previews[0]}));
    control->deactivateHover();
    EXPECT_FALSE(control->pager().isRegistered());
    EXPECT_EQ(control->scrollStretch(), 1);
}

TEST_F(PagedControlTest, WithAPanelTheTileKeepsItsIconAndOnlyItsOwnPickerIsHidden) {
    auto control = make(true);
    control->activateHover();
    wheel(1);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(displayed, "profile-pagedPicker");
    EXPECT_EQ(control->liveIndex(), 2);
    EXPECT_TRUE(previews.empty());
    displayed = "someoneElse";
    sim.exec().advance(3s);
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(hides, 0);
}

TEST_F(PagedControlTest, ACycleCommitsTheNextItemAndClearsTheHighlightAfterTheDelay) {
    auto control = make(true);
    control->setCycleGeneration(0);  // no change: nothing
    EXPECT_TRUE(commits.empty());
    control->setCycleGeneration(1);
    EXPECT_EQ(commits, (std::vector<int>{0}));
    EXPECT_EQ(haptics, 1);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(control->pagerState().isActive());
    EXPECT_EQ(control->pagerState().currentIndex(), 0);
    sim.exec().advance(1s);
    control->setCycleGeneration(2);  // a second cycle keeps the picker until 1.5 s after it
    sim.exec().advance(1s);
    EXPECT_TRUE(control->pagerState().isActive());
    EXPECT_EQ(hides, 0);
    sim.exec().advance(600ms);
    EXPECT_FALSE(control->pagerState().isActive());
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(commits, (std::vector<int>{0, 1}));

    pointer = {-50, 10};  // on another display
    control->setCycleGeneration(3);
    EXPECT_EQ(commits.size(), 2u);
}

TEST_F(PagedControlTest, APressScalesTheTileAndItsReleaseRunsTheAction) {
    auto control = make(false);
    control->press();
    sim.exec().advance(40ms);
    const double midway = control->drawnScale().width();
    EXPECT_LT(midway, 1) << "the press springs in";
    EXPECT_GT(midway, 0.92);
    sim.exec().advance(1s);
    EXPECT_NEAR(control->drawnScale().width(), 0.92, 1e-3);
    EXPECT_NEAR(control->drawnScale().height(), 0.92, 1e-3);
    control->release();
    EXPECT_EQ(actions, 1);
    sim.exec().advance(1s);
    EXPECT_NEAR(control->drawnScale().width(), 1, 1e-3);
    // An application-style icon is not pressed in, but its click still acts.
    auto styled = make(false, 3, true);
    ASSERT_TRUE(styled->showsStyledCustomIcon());
    styled->press();
    EXPECT_FALSE(styled->isPressed());
    styled->release();
    EXPECT_EQ(actions, 2);
    // At its own size the tile reacts 20 points beyond its drawn frame.
    control->resize(control->sizeHint());
    EXPECT_EQ(control->tileRect().top(), 20);
    EXPECT_GE(control->sizeHint().height(), 48 + 40);
}

// A styled image shows as a tile of the dock's look, name size included, at the control's own
// size and edge.
TEST_F(PagedControlTest, AStyledImageIsATileOfTheDocksLookAtTheControlsSizeAndEdge) {
    auto styled = make(false, 3, true, [](PagedDockControl::Fields& f) {
        f.iconSize = 40;
        f.dockPosition = DockPosition::left;
        f.applicationIcon.appearance = {.iconSize = 64,
                                        .adornmentTextSize = 15,
                                        .dockPosition = DockPosition::bottom,
                                        .indicatorStyle = RunningAppIndicatorStyle::dot,
                                        .enableMagnification = true,
                                        .magnificationScale = 1.6};
    });
    styled->resize(styled->sizeHint());
    styled->show();  // the icon is made for the laid-out tile
    ASSERT_NE(styled->applicationIcon(), nullptr);
    const DockTileAppearance shown = styled->applicationIcon()->inputs().appearance;
    EXPECT_EQ(shown, (DockTileAppearance{.iconSize = 40,
                                         .adornmentTextSize = 15,
                                         .dockPosition = DockPosition::left,
                                         .indicatorStyle = RunningAppIndicatorStyle::dot,
                                         .enableMagnification = false,  // no coordinator to magnify it
                                         .magnificationScale = 1.6}));
}

TEST_F(PagedControlTest, WithTheDocksHoverSuppressionThePointerStillActivatesTheTileAfterItsDelay) {
    DockIconHoverSuppression suppression;
    auto control = make(false);
    control->setHoverSuppression(suppression);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(control.get(), &enter);
    sim.exec().advance(20ms);
    EXPECT_FALSE(control->pager().isRegistered()) << "not before the enter delay";
    sim.exec().advance(30ms);
    EXPECT_TRUE(control->hoverState().isHovered());
    EXPECT_TRUE(control->pager().isRegistered());
    pointer::leave(*control);
    sim.exec().advance(100ms);
    EXPECT_FALSE(control->pager().isRegistered());
}

TEST_F(PagedControlTest, TheTooltipNamesTheLiveItemAtTheTileAndTheTileReportsItsFrame) {
    QWidget window;
    auto control = make(false);
    control->setParent(&window);
    control->setGeometry(QRect(QPoint(30, 10), control->sizeHint()));
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator panels{screenMemory};
    DockFrameRegistry registry(panels);
    control->setFrameRegistry(&registry);
    EXPECT_EQ(registry.frame("profile"), control->tileRect().translated(30, 10));
    EXPECT_FALSE(control->tooltip());

    int changes = 0;
    QObject::connect(control.get(), &PagedDockControl::tooltipChanged, [&] { ++changes; });
    control->hoverState().setHovered(true);
    control->activateHover();
    ASSERT_TRUE(control->tooltip());
    EXPECT_EQ(control->tooltip()->name, "2");
    EXPECT_EQ(control->tooltip()->anchor, control->tileRect().translated(30, 10));
    EXPECT_EQ(control->tooltip()->maxScale, 1);
    wheel(1);  // paging in place: the tooltip follows the previewed item
    EXPECT_EQ(control->tooltip()->name, QString::number(control->liveIndex()));
    EXPECT_GE(changes, 2);
}

TEST_F(PagedControlTest, GivenOnlyItsTileSizeTheTileFillsTheWidget) {
    auto control = make(false, 1);  // no indicator
    control->resize(48, 48);
    EXPECT_EQ(control->tileRect(), QRectF(0, 0, 48, 48));
}

// The indicator is attached before the tile in its own lane, as wide as the gap or the strip:
// leading in a horizontal dock, on top in a vertical one, centred on the tile's side.
TEST_F(PagedControlTest, TheIndicatorTakesItsLaneBeforeTheTile) {
    for (const DockPosition position : {DockPosition::bottom, DockPosition::left}) {
        SCOPED_TRACE(int(position));
        auto control = make(false, 3, false, [position](PagedDockControl::Fields& f) { f.dockPosition = position; });
        PagedDockControl& placed = *control;
        const bool horizontal = position == DockPosition::bottom;
        const double lane = std::max(PagedDockControl::kIndicatorGap, IndicatorStrip::kPageThickness);
        EXPECT_EQ(PagedDockControl::indicatorLead(true), lane);
        EXPECT_EQ(placed.sizeHint(), horizontal ? QSize(48 + int(lane) + 40, 48 + 40) : QSize(48 + 40, 48 + int(lane) + 40));
        placed.resize(placed.sizeHint());
        const QRectF tile = placed.tileRect();
        EXPECT_EQ(tile, horizontal ? QRectF(20 + lane, 20, 48, 48) : QRectF(20, 20 + lane, 48, 48));
        ASSERT_TRUE(placed.indicatorRect());
        const QRectF strip = *placed.indicatorRect();
        EXPECT_EQ(strip.center(), horizontal ? QPointF(tile.left() - lane / 2, tile.center().y())
                                             : QPointF(tile.center().x(), tile.top() - lane / 2));
        EXPECT_EQ(horizontal ? strip.height() : strip.width(), 48) << "an icon long";
    }
}

// The page indicator fits inside the dock background's rounded ends when its bars are fitted
// to the dock: 4 points from the end of a dock of radius 10 it loses 4 points, 10 or more points
// in it loses nothing; with the bars not fitted it keeps its length.
TEST_F(PagedControlTest, ThePageIndicatorIsShortenedAtTheDocksRoundedEnds) {
    DockFrameStore store;
    struct Case {
        double fromEnd;
        bool fitted;
        double length;
    };
    for (const Case& c : {Case{4, true, 44}, Case{10, true, 48}, Case{30, true, 48}, Case{4, false, 48}}) {
        QWidget window;
        auto control = make(false, 3, false, [&](PagedDockControl::Fields& f) {
            f.dockBackgroundRadius = 10;
            f.sizeBarsInsideDockContainer = c.fitted;
            f.dockFrameStore = &store;
        });
        control->setParent(&window);
        control->resize(control->sizeHint());
        control->move(80, 10);
        ASSERT_TRUE(control->indicatorRect());
        const QPointF centre = control->indicatorRect()->center() + QPointF(80, 10);
        store.setFrame(QRectF(centre.x() - c.fromEnd, 0, 600, 80));
        EXPECT_DOUBLE_EQ(control->indicatorAvailableLength(), c.length) << c.fromEnd << " " << c.fitted;
    }
}

// A new item slides the indicator's segment there on its spring instead of jumping.
TEST_F(PagedControlTest, TheIndicatorSegmentSlidesToANewItem) {
    auto control = make(false, 3);
    control->resize(control->sizeHint());
    control->grab();
    const auto offset = [&] { return control->indicatorLayout()->segmentOffset; };
    EXPECT_DOUBLE_EQ(control->indicatorPosition(), 2);
    const double atLast = offset();
    current = 0;
    control->grab();
    EXPECT_DOUBLE_EQ(control->indicatorPosition(), 2) << "not there at once";
    sim.exec().advance(60ms);
    EXPECT_GT(control->indicatorPosition(), 0);
    EXPECT_LT(control->indicatorPosition(), 2);
    EXPECT_LT(offset(), atLast);
    sim.exec().advance(1s);
    EXPECT_DOUBLE_EQ(control->indicatorPosition(), 0);
    EXPECT_DOUBLE_EQ(offset(), control->indicatorLayout()->inset);
}

// The card behind the symbol lights up on the cards' hover spring and dims on it again; drawn
// half-way it stands between its rest and its lit look.
TEST_F(PagedControlTest, TheCardLightsUpAndDimsOnTheHoverSpring) {
    auto control = make(false, 3, false, [](PagedDockControl::Fields& f) { f.cardBackgroundRadius = 12; });
    control->resize(control->sizeHint());
    const QString folder = varomint::test::pictureFolder();
    // The card's fill beside the glyph, with the shot saved for a look.
    const auto cardAt = [&](const char* name) {
        QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(226, 226, 230));
        control->render(&image);
        if (!folder.isEmpty()) image.save(QStringLiteral("%1/paged-card-%2.png").arg(folder, QString::fromLatin1(name)));
        const QRectF tile = control->tileRect();
        return image.pixelColor(QPointF(tile.left() + 6, tile.center().y()).toPoint());
    };
    const auto lightness = [](const QColor& c) { return c.lightnessF(); };
    const QColor rest = cardAt("rest");
    const auto midway = [&](double from, double to, const char* name) {
        sim.exec().advance(50ms);
        const double at = control->cardHoverProgress();
        // (within the frames the animation takes to start)
        const double progress = (at - from) / (to - from);
        EXPECT_LE(progress, DockCardBackground::kHoverSpring.value(0.05) + 1e-9);
        EXPECT_GE(progress, DockCardBackground::kHoverSpring.value(0.05 - 2.0 / 60));
        EXPECT_GT(at, std::min(from, to));
        EXPECT_LT(at, std::max(from, to));
        const QColor drawn = cardAt(name);
        sim.exec().advance(1s);
        EXPECT_EQ(control->cardHoverProgress(), to);
        return drawn;
    };
    EXPECT_EQ(control->cardHoverProgress(), 0);
    control->hoverState().setHovered(true);
    const QColor lighting = midway(0, 1, "lighting");
    const QColor lit = cardAt("lit");
    ASSERT_NE(lightness(lit), lightness(rest)) << "hover changes the card";
    EXPECT_GT(std::abs(lightness(lighting) - lightness(rest)), 0.002);
    EXPECT_GT(std::abs(lightness(lighting) - lightness(lit)), 0.002);
    control->hoverState().setHovered(false);
    midway(1, 0, "dimming");
    EXPECT_EQ(cardAt("rest-again"), rest);
}

TEST_F(PagedControlTest, ThePickerHighlightsThePreviewAndHoldsWhileHoveredOrPaging) {
    auto control = make(true);
    control->activateHover();
    wheel(1);
    ASSERT_TRUE(picker && holds);
    auto* view = dynamic_cast<PagedScrollPickerView*>(picker.get());
    ASSERT_TRUE(view);
    const int first = view->selectedRow();
    EXPECT_EQ(first, control->pagerState().currentIndex());
    EXPECT_NE(first, 2) << "the previewed item, not the committed one";
    EXPECT_TRUE(holds()) << "paging goes on";
    sim.exec().advance(3s);
    EXPECT_FALSE(holds()) << "neither hovered nor paging";
    control->hoverState().setHovered(true);
    EXPECT_TRUE(holds());
}

// Renders the tile with its indicator, at rest, hovered and pressed, light and dark, to the
// folder named by VAROMINT_TEST_PICTURES; the glyph and the indicator are drawn in every one.
TEST_F(PagedControlTest, RendersItsGlyphAndIndicatorInBothSchemes) {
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
        auto control = make(false);
        control->resize(control->sizeHint());
        for (const int look : {0, 1, 2}) {
            if (look == 1) control->hoverState().setHovered(true);
            if (look == 2) {
                control->press();
                sim.exec().advance(1s);
            }
            QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(ground);
            control->render(&image);
            if (!folder.isEmpty())
                image.save(QStringLiteral("%1/paged-control-%2-%3.png").arg(folder, dark ? "dark" : "light").arg(look));
            const auto drawn = [&](const QRectF& r) {
                for (int y = int(r.top()); y < int(r.bottom()); ++y)
                    for (int x = int(r.left()); x < int(r.right()); ++x)
                        if (image.pixelColor(x, y) != ground) return true;
                return false;
            };
            const QRectF tile = control->tileRect();
            EXPECT_TRUE(drawn(tile.adjusted(12, 12, -12, -12))) << look;
            ASSERT_TRUE(control->indicatorRect());
            EXPECT_TRUE(drawn(*control->indicatorRect())) << look;
        }
        control->release();
    }
    QApplication::setPalette(saved);
}

}  // namespace
}  // namespace varomint
