#include "fixtures/TestPictures.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/view/DockFrameStore.h"
#include "VaroMint_Pro/dock/motion/scroll/IndicatorStrip.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/widgets/stack/MagnificationAwareCountdownIndicator.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackDotsPageIndicator.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackPageIndicator.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

using Dots = WidgetStackDotsPageIndicator;

TEST(DotsPageIndicator, CountAndHighlight) {
    const struct {
        qint64 count, active, dots, highlighted;
    } cases[] = {{0, 0, 1, 0}, {-2, 3, 1, 0}, {3, 7, 3, 2}, {3, -1, 3, 0}, {4, 1, 4, 1}};
    for (const auto& c : cases) {
        const Dots::Fields f{c.count, c.active};
        EXPECT_EQ(Dots::dotCount(f), c.dots) << c.count << " " << c.active;
        EXPECT_EQ(Dots::highlightedIndex(f), c.highlighted) << c.count << " " << c.active;
    }
}

TEST(DotsPageIndicator, RowOnASideDockColumnOnABottomDock) {
    // Three 4-point dots 4 apart run 20 points, centred in a 48 x 6 lane.
    const Dots::Fields side{3, 0, true, 48, 4, 4};
    EXPECT_EQ(Dots::frameSize(side), QSizeF(48, 6));
    EXPECT_EQ(Dots::dotRects(side), (QList<QRectF>{{14, 1, 4, 4}, {22, 1, 4, 4}, {30, 1, 4, 4}}));
    const Dots::Fields bottom{3, 0, false, 48, 4, 4};
    EXPECT_EQ(Dots::frameSize(bottom), QSizeF(6, 48));
    EXPECT_EQ(Dots::dotRects(bottom), (QList<QRectF>{{1, 14, 4, 4}, {1, 22, 4, 4}, {1, 30, 4, 4}}));
}

TEST(DotsPageIndicator, TheFillMovesOnASpring) {
    platform::test::SimScope sim;
    Dots dots({3, 0, false, 48, 4, 4});
    EXPECT_EQ(dots.emphasis(), (QList<double>{1, 0, 0}));
    dots.setFields({3, 2, false, 48, 4, 4});
    sim.exec().advance(30ms);
    EXPECT_GT(dots.emphasis()[2], 0);
    EXPECT_LT(dots.emphasis()[2], 1);
    sim.exec().advance(2s);
    EXPECT_EQ(dots.emphasis(), (QList<double>{0, 0, 1}));
}

TEST(BarStrip, LengthFollowsMagnificationAndTheDockFrame) {
    platform::test::SimScope sim;
    MagnificationCoordinator coordinator;
    DockFrameStore frames;
    QWidget window;
    window.resize(200, 200);
    MagnificationAwareCountdownIndicator::Fields fields;
    fields.count = 3;
    fields.iconSize = 30;
    fields.magnificationCoordinator = &coordinator;
    fields.dockFrameStore = &frames;
    MagnificationAwareCountdownIndicator strip(fields, &window);
    strip.setGeometry(100, 20, 3, 60);

    EXPECT_EQ(strip.availableLength(), 60);
    coordinator.state().setMagnifying(true);
    EXPECT_EQ(strip.availableLength(), 30);
    coordinator.state().setPaused(true);
    EXPECT_EQ(strip.availableLength(), 60);
    coordinator.state().setPaused(false);
    coordinator.state().setMagnifying(false);

    // Fitted inside the dock only when asked to: a strip 4 points from the dock's rounded end
    // (radius 10) loses 2 points at each end, one 10 or more points from it nothing.
    frames.setFrame(QRectF(0, 0, 105.5, 200));
    fields.dockBackgroundRadius = 10;
    strip.setFields(fields);
    EXPECT_EQ(strip.availableLength(), 60);
    fields.sizeBarsInsideDockContainer = true;
    strip.setFields(fields);
    EXPECT_DOUBLE_EQ(strip.availableLength(), 56);
    frames.setFrame(QRectF(0, 0, 111.5, 200));
    EXPECT_DOUBLE_EQ(strip.availableLength(), 60);
    // Its centre outside the dock's frame: not shortened.
    frames.setFrame(QRectF(0, 100, 105.5, 100));
    EXPECT_DOUBLE_EQ(strip.availableLength(), 60);
}

// The stack's strip is the dock's one page strip: the same track and segment as a paging dock
// control's at the same length and page.
TEST(BarStrip, DrawsAsTheDocksPageStrip) {
    platform::test::SimScope sim;
    for (const qint64 page : {0, 2, 3}) {
        MagnificationAwareCountdownIndicator bar({.count = 4, .activeIndex = page});
        bar.resize(3, 40);
        sim.exec().advance(2s);
        QImage drawn(bar.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        bar.render(&drawn);
        QImage expected(bar.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter p(&expected);
            const varomint::IndicatorStrip strip{.count = 4, .activeIndex = int(page)};
            const varomint::ColorScheme scheme = varomint::systemColorScheme();
            strip.paint(p, QRectF(0, 0, 3, 40), 40, strip.layOut(40).segmentOffset, varomint::primaryColor(scheme),
                        varomint::secondaryColor(scheme));
        }
        EXPECT_EQ(drawn, expected) << page;
    }
}

TEST(BarStrip, TheThumbSpringsToTheActivePage) {
    platform::test::SimScope sim;
    MagnificationAwareCountdownIndicator strip({.count = 3});
    EXPECT_EQ(strip.thumbPosition(), 0);
    strip.setFields({.count = 3, .activeIndex = 2});
    sim.exec().advance(30ms);
    EXPECT_GT(strip.thumbPosition(), 0);
    EXPECT_LT(strip.thumbPosition(), 2);
    sim.exec().advance(2s);
    EXPECT_EQ(strip.thumbPosition(), 2);
}

class PageIndicator : public ::testing::Test {
protected:
    WidgetStackPageIndicator::Fields fields(WidgetStackPageIndicatorStyle style, bool enabled = true) {
        WidgetStackPageIndicator::Fields f;
        f.style = style;
        f.count = 3;
        f.activeIndex = 1;
        f.hoverState = &hover;
        f.isEnabled = enabled;
        return f;
    }

    platform::test::SimScope sim;
    DockIconHoverState hover;
};

TEST_F(PageIndicator, DrawsTheStyleChosen) {
    WidgetStackPageIndicator indicator(fields(WidgetStackPageIndicatorStyle::bar));
    ASSERT_TRUE(indicator.barStrip());
    EXPECT_FALSE(indicator.dots());
    EXPECT_EQ(indicator.barStrip()->fields().count, 3);

    indicator.setFields(fields(WidgetStackPageIndicatorStyle::dots));
    EXPECT_FALSE(indicator.barStrip());
    ASSERT_TRUE(indicator.dots());
    EXPECT_EQ(indicator.dots()->fields().dotSize, 4);
    EXPECT_EQ(indicator.dots()->fields().dotSpacing, 4);
    EXPECT_EQ(indicator.dots()->fields().activeIndex, 1);

    indicator.setFields(fields(WidgetStackPageIndicatorStyle::none, false));
    EXPECT_FALSE(indicator.barStrip());
    EXPECT_FALSE(indicator.dots());
}

TEST_F(PageIndicator, OpaqueOnlyWhileEnabledAndHovered) {
    for (const auto style : {WidgetStackPageIndicatorStyle::bar, WidgetStackPageIndicatorStyle::dots}) {
        WidgetStackPageIndicator enabled(fields(style));
        WidgetStackPageIndicator disabled(fields(style, false));
        enabled.show();
        disabled.show();
        hover.setHovered(false);
        EXPECT_EQ(enabled.visibleOpacity(), 0);
        hover.setHovered(true);
        EXPECT_EQ(enabled.visibleOpacity(), 1);
        EXPECT_EQ(disabled.visibleOpacity(), 0);
        QWidget* drawing = enabled.barStrip() ? static_cast<QWidget*>(enabled.barStrip()) : enabled.dots();
        QWidget* hidden = disabled.barStrip() ? static_cast<QWidget*>(disabled.barStrip()) : disabled.dots();
        EXPECT_TRUE(drawing->isVisible());
        EXPECT_FALSE(hidden->isVisible());
        // Invisible, it keeps its size.
        EXPECT_EQ(disabled.sizeHint(), enabled.sizeHint());
        hover.setHovered(false);
        EXPECT_FALSE(drawing->isVisible());
    }
}

TEST_F(PageIndicator, LetsPointerInputThrough) {
    QWidget tile;
    int presses = 0;
    struct Tile : QObject {
        int* presses;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonPress) ++*presses;
            return false;
        }
    } filter;
    filter.presses = &presses;
    tile.installEventFilter(&filter);
    tile.resize(60, 60);
    hover.setHovered(true);
    auto* indicator = new WidgetStackPageIndicator(fields(WidgetStackPageIndicatorStyle::bar), &tile);
    indicator->setGeometry(0, 0, 60, 60);
    tile.show();
    EXPECT_EQ(tile.childAt(30, 30), nullptr);
    EXPECT_TRUE(indicator->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(indicator->barStrip()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// The pictures: the active page's mark stands out most from the dock behind it.
TEST_F(PageIndicator, Pictures) {
    hover.setHovered(true);
    const struct {
        const char* name;
        WidgetStackPageIndicatorStyle style;
        bool vertical;
        QSize size;
    } shots[] = {
        {"bar-bottom", WidgetStackPageIndicatorStyle::bar, false, {8, 48}},
        {"bar-side", WidgetStackPageIndicatorStyle::bar, true, {48, 8}},
        {"dots-bottom", WidgetStackPageIndicatorStyle::dots, false, {6, 48}},
        {"dots-side", WidgetStackPageIndicatorStyle::dots, true, {48, 6}},
    };
    for (const auto& shot : shots) {
        QWidget backdrop;
        backdrop.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(226, 226, 230));
        backdrop.setPalette(palette);
        backdrop.resize(shot.size);
        WidgetStackPageIndicator::Fields f = fields(shot.style);
        f.isVerticalDock = shot.vertical;
        f.activeIndex = 2;
        f.count = 3;
        auto* indicator = new WidgetStackPageIndicator(f, &backdrop);
        indicator->setGeometry(backdrop.rect());
        backdrop.show();
        sim.exec().advance(1s);
        const QImage image = backdrop.grab().toImage().scaled(shot.size * 8);
        varomint::test::keepPicture(image, QString::fromLatin1(shot.name));
        // The strongest mark along the strip lies past its middle (page 3 of 3).
        const int background = qGray(image.pixel(0, 0));
        int strongest = 0, at = 0;
        const int along = shot.vertical ? image.width() : image.height();
        for (int i = 0; i < along; ++i) {
            const QPoint p = shot.vertical ? QPoint(i, image.height() / 2) : QPoint(image.width() / 2, i);
            const int v = std::abs(qGray(image.pixel(p)) - background);
            if (v > strongest) strongest = v, at = i;
        }
        EXPECT_GT(strongest, 100) << shot.name;
        EXPECT_GT(at, along / 2) << shot.name;
    }
}

}  // namespace
