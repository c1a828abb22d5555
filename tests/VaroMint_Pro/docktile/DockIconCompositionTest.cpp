#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/icons/DockIconInteraction.h"
#include "VaroMint_Pro/dock/icons/DockIconLayout.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHostView.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationNearestSignal.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "support/WindowPicture.h"
#include "support/KeptPicture.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QScreen>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

namespace varomint {
namespace {

using namespace std::chrono_literals;

DockIconLayout layoutOf(const DockIconInputs& in) { return DockIconLayout::of(in, DockIconDerivedValues::of(in, false, false, 0)); }

TEST(DockIconLayout, TheIndicatorAndTheDotsSitOnTheScreenEdgeSide) {
    struct Case {
        DockPosition position;
        QRectF strip;
        QPointF core;
        QPointF dots;
    };
    const Case cases[] = {
        {DockPosition::bottom, QRectF(0, 48, 48, 6), QPointF(0, 0), QPointF(24, 48)},
        {DockPosition::top, QRectF(0, 0, 48, 6), QPointF(0, 6), QPointF(24, 6)},
        {DockPosition::left, QRectF(0, 0, 6, 48), QPointF(6, 0), QPointF(6, 24)},
        {DockPosition::right, QRectF(48, 0, 6, 48), QPointF(0, 0), QPointF(48, 24)},
    };
    for (const auto& c : cases) {
        DockIconInputs in;
        in.appearance.dockPosition = c.position;
        in.appearance.indicatorStyle = RunningAppIndicatorStyle::dot;
        const auto l = layoutOf(in);
        EXPECT_TRUE(l.indicatorShown);
        EXPECT_EQ(l.indicatorStrip, c.strip) << int(c.position);
        EXPECT_EQ(l.core.topLeft(), c.core) << int(c.position);
        EXPECT_EQ(l.dotsCenter, c.dots) << int(c.position);
    }
    DockIconInputs card;
    card.appearance.dockPosition = DockPosition::top;
    const auto l = layoutOf(card);
    EXPECT_EQ(l.tileSize, QSizeF(48, 50));
    EXPECT_EQ(l.core, QRectF(0, 2, 48, 48));
    EXPECT_EQ(l.dotsCenter, QPointF(24, 2));

    DockIconInputs labelled;
    labelled.appearance.indicatorStyle = RunningAppIndicatorStyle::dot;
    labelled.indicatorLabel = QStringLiteral("Notes");
    EXPECT_FALSE(layoutOf(labelled).indicatorShown);
    EXPECT_EQ(layoutOf(labelled).tileSize, QSizeF(48, 48));
}

TEST(DockIconLayout, TheLabelGoesAboveTheFaceOnlyOnATopDock) {
    DockIconInputs in{};
    in.appearance.indicatorStyle = RunningAppIndicatorStyle::none;
    in.indicatorLabel = QStringLiteral("Notes");
    in.appearance.adornmentTextSize = 12;  // band 15
    auto l = layoutOf(in);
    EXPECT_EQ(l.iconArea, QRectF(7.5, 0, 33, 33));
    EXPECT_EQ(l.label, QRectF(0, 33, 48, 15));
    in.appearance.dockPosition = DockPosition::top;
    l = layoutOf(in);
    EXPECT_EQ(l.label, QRectF(0, 0, 48, 15));
    EXPECT_EQ(l.iconArea, QRectF(7.5, 15, 33, 33));
    EXPECT_EQ(l.badgeTopTrailing, QPointF(40.5, 15));

    DockIconInputs padded;
    padded.appearance.dockPosition = DockPosition::right;
    padded.iconInsetPadding = 4;
    padded.iconScale = 0.5;
    EXPECT_EQ(layoutOf(padded).iconContent, QRectF(14, 14, 20, 20));
}

// Clicks reach the tile's behaviour: a click ends a pending hover activation, a long press runs
// the long-press action instead of the tap, and a hidden tile has no hover or armed press left.
TEST(DockIconWidget, PressesHoverAndHiding) {
    platform::test::SimScope sim;
    DockIconHoverSuppression suppression;
    int taps = 0, longPresses = 0, middle = 0, deactivated = 0;
    DockIconInputs in;
    in.id = QStringLiteral("tile");
    in.hoverToActivate = true;
    in.hoverActivateDelay = 0.3;
    in.longPressDelay = 0.3;
    in.onTap = [&] { ++taps; };
    in.onLongPress = [&] { ++longPresses; };
    in.onMiddleClick = [&] { ++middle; };
    in.onHoverDeactivated = [&] { ++deactivated; };
    DockIconEnvironment env;
    env.suppression = &suppression;
    QWidget host;
    auto* tile = new DockIcon(std::move(in), {}, {}, std::move(env), &host);
    host.show();
    auto send = [&](QEvent::Type type, Qt::MouseButton button) {
        QMouseEvent event(type, QPointF(10, 10), QPointF(10, 10), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QCoreApplication::sendEvent(tile, &event);
    };
    tile->interaction().handleHover(true);
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_TRUE(tile->interaction().isPressed());
    send(QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_FALSE(tile->interaction().isPressed());
    EXPECT_EQ(taps, 1);
    sim.exec().advance(1s);
    EXPECT_EQ(longPresses, 0);  // the click took the hover's activation

    send(QEvent::MouseButtonPress, Qt::LeftButton);
    sim.exec().advance(300ms);
    send(QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(taps, 1);

    send(QEvent::MouseButtonPress, Qt::MiddleButton);
    EXPECT_EQ(middle, 1);

    send(QEvent::MouseButtonPress, Qt::LeftButton);
    host.hide();
    EXPECT_EQ(deactivated, 1);
    EXPECT_FALSE(tile->interaction().hoverState().isHovered());
    sim.exec().advance(1s);
    EXPECT_EQ(longPresses, 1);
}

// A tile's changes between evaluations as they are drawn: the label band folds, the badge comes
// and goes, the dimming eases in and out, each over a few frames rather than at once.
class DockIconMotionTest : public ::testing::Test {
protected:
    DockIconMotionTest() { host.resize(200, 120); }
    DockIcon* make(DockIconInputs in) {
        DockIconEnvironment env;
        env.suppression = &suppression;
        auto* tile = new DockIcon(
            std::move(in),
            [](QPainter& p, const QRectF& rect, double) { p.fillRect(rect, QColor(10, 132, 255)); }, {},
            std::move(env), &host);
        tile->move(20, 20);
        tile->show();
        host.show();
        return tile;
    }
    static QImage picture(DockIcon& tile) { return tile.grab().toImage().convertToFormat(QImage::Format_ARGB32); }
    // Pixels of the tile's drawing that differ from `without`: where its badge is drawn.
    static int changedPixels(DockIcon& tile, const QImage& without) {
        const QImage image = picture(tile);
        int changed = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) changed += image.pixel(x, y) != without.pixel(x, y);
        return changed;
    }
    void advance(platform::Duration d) { sim.exec().advance(d); }

    platform::test::SimScope sim;
    DockIconHoverSuppression suppression;
    QWidget host;
};

TEST_F(DockIconMotionTest, TheLabelBandFoldsAwayOnASpringWhileHoveredOrNearest) {
    DockIconInputs in;
    in.id = QStringLiteral("tile");
    in.appearance.indicatorStyle = RunningAppIndicatorStyle::none;
    in.indicatorLabel = QStringLiteral("Notes");
    in.appearance.adornmentTextSize = 12;  // band 15
    in.collapseLabelWhenMagnified = true;
    DockIcon* tile = make(in);
    EXPECT_EQ(tile->layout().iconArea.width(), 33);

    struct Step {
        const char* what;
        bool hovered;
        bool nearest;
        double band;
    };
    const Step steps[] = {{"hovered", true, false, 0}, {"left", false, false, 15}, {"nearest", false, true, 0},
                          {"no longer nearest", false, false, 15}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const double from = tile->transitions().labelBand();
        tile->interaction().hoverState().setHovered(s.hovered);
        tile->nearestSignal().setValue(s.nearest);
        EXPECT_EQ(tile->derived().labelBand, s.band);
        EXPECT_EQ(tile->transitions().labelBand(), from) << "not at once";
        advance(50ms);
        const double mid = tile->transitions().labelBand();
        EXPECT_GT(mid, std::min(from, s.band));
        EXPECT_LT(mid, std::max(from, s.band));
        EXPECT_EQ(tile->layout().iconArea.width(), 48 - mid) << "the face grows as the band folds";
        advance(1s);
        EXPECT_NEAR(tile->transitions().labelBand(), s.band, 1e-3);
    }
    EXPECT_EQ(tile->layout().iconArea.width(), 33);

    // Without the setting the label stays where it is.
    in.collapseLabelWhenMagnified = false;
    tile->setInputs(in);
    tile->interaction().hoverState().setHovered(true);
    advance(1s);
    EXPECT_EQ(tile->transitions().labelBand(), 15);

    // A tile that starts running loses its band on the same spring.
    in.state = DockIconState::running;
    tile->setInputs(in);
    EXPECT_EQ(tile->transitions().labelBand(), 15);
    advance(1s);
    EXPECT_NEAR(tile->transitions().labelBand(), 0, 1e-3);
}

TEST_F(DockIconMotionTest, ABadgeScalesAndFadesInAndOutButANewCountJustShows) {
    DockIconInputs in;
    in.id = QStringLiteral("tile");
    in.appearance.iconSize = 56;
    DockIcon* tile = make(in);
    const QImage plain = picture(*tile);

    in.notificationCount = 4;
    tile->setInputs(in);
    EXPECT_EQ(changedPixels(*tile, plain), 0) << "it comes in, not at once";
    advance(60ms);
    const int entering = changedPixels(*tile, plain);
    EXPECT_GT(tile->transitions().badgePresence(), 0);
    EXPECT_LT(tile->transitions().badgePresence(), 1);
    advance(1s);
    const int shown = changedPixels(*tile, plain);
    EXPECT_GT(entering, 0);
    EXPECT_LT(entering, shown);

    in.notificationCount = 7;
    tile->setInputs(in);
    EXPECT_FALSE(tile->transitions().isAnimating());
    EXPECT_EQ(tile->transitions().badgeCount(), 7);

    // Going, it keeps its number until it is gone.
    in.notificationCount.reset();
    tile->setInputs(in);
    advance(60ms);
    EXPECT_GT(changedPixels(*tile, plain), 0);
    EXPECT_EQ(tile->transitions().badgeCount(), 7);
    advance(1s);
    EXPECT_EQ(changedPixels(*tile, plain), 0);
}

TEST_F(DockIconMotionTest, DimmingEasesWithTheMinimizedStateAndTheOpacityOnly) {
    DockIconInputs in;
    in.id = QStringLiteral("tile");
    in.state = DockIconState::running;
    in.hasRunningApp = true;
    in.dimMinimizedIcons = true;
    in.minimizedIconDimOpacity = 0.5;
    DockIcon* tile = make(in);
    const auto dim = [&] { return DockTileLookEffect::of(*tile).layer(DockTileLookEffect::Layer::dim); };
    EXPECT_EQ(dim(), DockTileLook{});

    in.allMinimized = true;
    tile->setInputs(in);
    EXPECT_EQ(tile->derived().cardState, DockCardState::openMinimized);
    EXPECT_EQ(dim().opacity, 1) << "not at once";
    advance(125ms);
    EXPECT_GT(dim().opacity, 0.5);
    EXPECT_LT(dim().opacity, 1);
    EXPECT_LT(dim().brightness, 0);
    EXPECT_GT(dim().brightness, -0.2);
    advance(200ms);
    EXPECT_DOUBLE_EQ(dim().opacity, 0.5);
    EXPECT_DOUBLE_EQ(dim().brightness, -0.2);

    in.minimizedIconDimOpacity = 0.2;
    tile->setInputs(in);
    advance(125ms);
    EXPECT_GT(dim().opacity, 0.2);
    EXPECT_LT(dim().opacity, 0.5);
    advance(200ms);
    EXPECT_DOUBLE_EQ(dim().opacity, 0.2);

    // Turning the setting off changes neither key: the tile brightens at once.
    in.dimMinimizedIcons = false;
    tile->setInputs(in);
    EXPECT_EQ(dim(), DockTileLook{});
}

// Pictures on their way: badges entering, labels folding and tiles dimming, each stopped at the
// start, partway and at the end.
TEST_F(DockIconMotionTest, PicturesPartway) {
    const QString folder = varomint::test::pictureFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "VAROMINT_TEST_PICTURES names the folder for the pictures";
    host.resize(12 + 3 * 68, 3 * 76 + 12);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(226, 226, 230));
    host.setPalette(palette);
    host.setAutoFillBackground(true);
    std::vector<DockIcon*> badges, labels, dims;
    for (int column = 0; column < 3; ++column) {
        DockIconInputs in;
        in.id = QStringLiteral("tile%1").arg(column);
        in.appearance.iconSize = 56;
        in.clipIcon = true;
        in.state = DockIconState::running;
        in.hasRunningApp = true;
        in.windowCount = 2;
        badges.push_back(make(in));
        badges.back()->move(12 + 68 * column, 10);
        DockIconInputs labelled = in;
        labelled.id += QStringLiteral("-label");
        labelled.state = DockIconState::idle;
        labelled.appearance.indicatorStyle = RunningAppIndicatorStyle::none;
        labelled.indicatorLabel = QStringLiteral("Notes");
        labelled.collapseLabelWhenMagnified = true;
        labels.push_back(make(labelled));
        labels.back()->move(12 + 68 * column, 86);
        in.dimMinimizedIcons = true;
        in.id += QStringLiteral("-dim");
        dims.push_back(make(in));
        dims.back()->move(12 + 68 * column, 162);
    }
    const platform::Duration partway[] = {0ms, 90ms, 1s};
    for (int column = 2; column >= 0; --column) {
        DockIconInputs in = badges[column]->inputs();
        in.notificationCount = 12;
        badges[column]->setInputs(in);
        labels[column]->interaction().hoverState().setHovered(true);
        in = dims[column]->inputs();
        in.allMinimized = true;
        dims[column]->setInputs(in);
        advance(partway[column]);  // the columns started earlier are settled by then
    }
    ASSERT_TRUE(host.grab().toImage().scaled(host.width() * 3, host.height() * 3).save(folder + "/d-badge-label-mid.png"));
}

TEST(DockIconCrossfade, TheKeyIsTheStateTheCardAndTheIconContent) {
    platform::test::SimScope sim;
    DockIconHoverSuppression suppression;
    DockIconEnvironment env;
    env.suppression = &suppression;
    DockIconInputs in;
    in.state = DockIconState::running;
    DockIcon tile(in, {}, {}, env);
    EXPECT_EQ(tile.contentCrossfadeKey(), QVariant(QVariantList{int(DockIconState::running), int(DockCardState::running)}));
    in.iconContentID = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    tile.setInputs(in);
    EXPECT_EQ(tile.contentCrossfadeKey(), QVariant(QVariantList{int(DockIconState::running), int(DockCardState::running),
                                                                QStringList{QStringLiteral("a"), QStringLiteral("b")}}));
}

// The tile's widget, hovered through its interaction, drawn in its main states, light and dark.
TEST(DockIconPictures, MainStatesLightAndDark) {
    platform::test::SimScope sim;
    DockIconHoverSuppression suppression;
    const QPalette saved = QApplication::palette();
    struct Column {
        const char* name;
        DockIconState state;
        RunningAppIndicatorStyle style;
        int windows;
        bool hovered;
        bool badge;
        bool dim;
        QColor color;
    };
    using S = RunningAppIndicatorStyle;
    const Column columns[] = {
        {"Notes", DockIconState::idle, S::card, 0, false, false, false, QColor(255, 204, 0)},
        {"Mail", DockIconState::running, S::card, 3, false, true, false, QColor(10, 132, 255)},
        {"Safari", DockIconState::focused, S::card, 2, true, false, false, QColor(52, 199, 89)},
        {"Music", DockIconState::running, S::card, 1, false, false, true, QColor(255, 45, 85)},
        {"Terminal", DockIconState::running, S::dot, 2, false, false, false, QColor(60, 60, 64)},
        {"Maps", DockIconState::focused, S::dot, 1, true, true, false, QColor(90, 200, 250)},
        {"Books", DockIconState::launching, S::dot, 0, false, false, false, QColor(255, 149, 0)},
        {"Files", DockIconState::idle, S::none, 0, false, false, false, QColor(88, 86, 214)},
    };
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        SCOPED_TRACE(scheme == ColorScheme::dark ? "dark" : "light");
        if (scheme == ColorScheme::dark) {
            QPalette dark;
            dark.setColor(QPalette::Window, QColor(30, 30, 32));
            dark.setColor(QPalette::WindowText, Qt::white);
            QApplication::setPalette(dark);
        }
        QWidget host;
        host.setFixedSize(12 + 8 * 68, 84);
        QPalette palette;
        palette.setColor(QPalette::Window, scheme == ColorScheme::dark ? QColor(40, 40, 44) : QColor(226, 226, 230));
        host.setPalette(palette);
        host.setAutoFillBackground(true);
        std::vector<DockIcon*> tiles;
        int x = 12;
        for (const Column& c : columns) {
            DockIconInputs in;
            in.id = QString::fromLatin1(c.name);
            in.name = in.id;
            in.state = c.state;
            in.appearance.indicatorStyle = c.style;
            in.windowCount = c.windows;
            in.hasRunningApp = c.state != DockIconState::idle;
            in.appearance.iconSize = 56;
            in.iconInsetPadding = 4;
            in.clipIcon = true;
            in.showNotificationBadge = c.badge;
            if (c.badge) in.notificationCount = 4;
            in.dimMinimizedIcons = c.dim;
            in.allMinimized = c.dim;
            if (c.style == S::none) in.indicatorLabel = QStringLiteral("Files");
            DockIconEnvironment env;
            env.suppression = &suppression;
            const QColor color = c.color;
            auto* tile = new DockIcon(
                std::move(in),
                [color](QPainter& p, const QRectF& rect, double) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(color);
                    p.drawPath(geometry::continuousRoundedRect(rect, rect.width() * 0.2237));
                },
                {}, std::move(env), &host);
            tile->move(x, 10);
            x += 68;
            tiles.push_back(tile);
        }
        host.show();
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (columns[i].hovered) tiles[i]->interaction().handleHover(true);
        sim.exec().advance(1s);
        const QImage image = host.grab().toImage();
        const QString name = QStringLiteral("docktile-%1").arg(scheme == ColorScheme::dark ? "dark" : "light");
        varomint::test::keepPicture(image, name);
        // Enlarged, to look at the dots, the badge and the strokes.
        varomint::test::keepPicture(image.copy(76, 0, 340, 84).scaled(1020, 252), name + QStringLiteral("-zoom"));

        // The dimmed tile is drawn at its dim opacity; the hovered ones are hovered.
        EXPECT_DOUBLE_EQ(DockTileLookEffect::of(*tiles[3]).look().opacity, 0.5);
        EXPECT_TRUE(tiles[2]->interaction().hoverState().isHovered());
        EXPECT_GT(tiles[1]->dotClusterSize(), 0);
        EXPECT_EQ(tiles[0]->dotClusterSize(), 0);
        EXPECT_EQ(tiles[4]->size(), QSize(56, 62));
        host.hide();
        EXPECT_FALSE(tiles[2]->interaction().hoverState().isHovered());
    }
    QApplication::setPalette(saved);
}

// The screen-edge side on each dock edge: label, indicator and card dots, light only.
TEST(DockIconPictures, EveryDockEdge) {
    platform::test::SimScope sim;
    DockIconHoverSuppression suppression;
    QWidget host;
    host.setFixedSize(12 + 4 * 3 * 70, 90);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(226, 226, 230));
    host.setPalette(palette);
    host.setAutoFillBackground(true);
    int x = 12;
    for (const DockPosition position : {DockPosition::bottom, DockPosition::top, DockPosition::left, DockPosition::right}) {
        for (const auto style : {RunningAppIndicatorStyle::dot, RunningAppIndicatorStyle::card, RunningAppIndicatorStyle::none}) {
            DockIconInputs in;
            in.id = QStringLiteral("t%1").arg(x);
            in.appearance.dockPosition = position;
            in.appearance.indicatorStyle = style;
            in.appearance.iconSize = 56;
            in.state = style == RunningAppIndicatorStyle::none ? DockIconState::idle : DockIconState::running;
            in.hasRunningApp = true;
            in.windowCount = 3;
            in.clipIcon = true;
            if (style == RunningAppIndicatorStyle::none) in.indicatorLabel = QStringLiteral("Label");
            DockIconEnvironment env;
            env.suppression = &suppression;
            auto* tile = new DockIcon(
                std::move(in),
                [](QPainter& p, const QRectF& rect, double) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(10, 132, 255));
                    p.drawPath(geometry::continuousRoundedRect(rect, rect.width() * 0.2237));
                },
                {}, std::move(env), &host);
            tile->move(x, 12);
            x += 70;
        }
    }
    host.show();
    sim.exec().advance(1s);
    varomint::test::keepPicture(host.grab().toImage(), QStringLiteral("docktile-edges"));
}

}  // namespace
}  // namespace varomint

namespace varomint {
namespace {

// The dock keeps a tile's picture between frames until the tile's views say their drawing
// changed: after each change, and partway through its animation, the window shows what a
// fresh rendering of the tile shows.
TEST(DockIconKeptPicture, EqualsAFreshRenderingThroughEveryChange) {
    platform::test::SimScope sim;
    DockIconHoverSuppression suppression;
    QWidget window;
    window.resize(160, 160);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    auto* host = new MagnificationLayerHostView(&window);
    host->setContentReportsDrawingChanges(true);
    DockIconInputs in;
    in.id = QStringLiteral("tile");
    in.state = DockIconState::running;
    in.appearance.indicatorStyle = RunningAppIndicatorStyle::dot;
    DockIconEnvironment env;
    env.suppression = &suppression;
    auto* tile = new DockIcon(
        in, [](QPainter& p, const QRectF& rect, double) { p.fillRect(rect, QColor(10, 132, 255)); }, {},
        std::move(env));
    host->setRootView(tile, false);
    host->setGeometry(40, 40, 56, 62);
    window.show();
    const auto shown = [&] { return varomint::test::shownPicture(window); };

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"hovered", [&] { tile->interaction().hoverState().setHovered(true); }},
        {"a badge", [&] {
             in.notificationCount = 3;
             tile->setInputs(in);
         }},
        {"focused", [&] {
             in.state = DockIconState::focused;
             tile->setInputs(in);
         }},
        {"a label", [&] {
             in.indicatorLabel = QStringLiteral("Notes");
             in.appearance.adornmentTextSize = 12;
             tile->setInputs(in);
         }},
        {"dimmed", [&] { DockTileLookEffect::of(*tile).setLayer(DockTileLookEffect::Layer::dim, {.opacity = 0.4}); }},
        {"launching", [&] {
             in.state = DockIconState::launching;
             tile->setInputs(in);
         }},
    };
    for (const Step& step : steps) {
        const QImage before = shown();
        step.change();
        QImage kept;
        for (const platform::Duration d : {platform::Duration(40ms), platform::Duration(1s)}) {
            sim.exec().advance(d);
            kept = shown();
            host->invalidateContentPicture();
            EXPECT_EQ(kept, shown()) << step.what << " after " << d.count() / 1000000 << " ms";
        }
        EXPECT_NE(kept, before) << step.what << " shows";
    }
}

}  // namespace
}  // namespace varomint
