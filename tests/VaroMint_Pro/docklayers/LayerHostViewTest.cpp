#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/motion/magnification/LayerHostTransforms.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayer.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHostView.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerProxy.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/DrawingChange.h"
#include "support/WindowPicture.h"

#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QEvent>
#include <QGraphicsOpacityEffect>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

void expectNear(const QRectF& actual, const QRectF& expected) {
    EXPECT_NEAR(actual.left(), expected.left(), 1e-3);
    EXPECT_NEAR(actual.top(), expected.top(), 1e-3);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-3);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-3);
}

// A content with a fixed or no intrinsic size.
class SizedContent : public QWidget {
public:
    explicit SizedContent(QSize hint) : hint_(hint) {}
    QSize sizeHint() const override { return hint_; }
    void setHint(QSize hint) {
        hint_ = hint;
        updateGeometry();
    }

private:
    QSize hint_;
};

struct HostFixture : ::testing::Test {
    platform::test::SimScope sim;
    MagnificationLayerHostView host;

    HostFixture() {
        host.resize(48, 48);
        host.setRootView(new SizedContent({48, 48}), false);
        host.show();
    }

    QTransform magnified() const {
        IconMagnificationValues v;
        v.scale = 1.5;
        return *LayerHostTransforms::icon(v, {48, 48}, {0, 0}, true);
    }
};

TEST_F(HostFixture, AnAnimatedCommitSpringsToItsTargetOnTheFrameClock) {
    host.commitTransform(magnified(), true, QStringLiteral("magnificationRest"));
    EXPECT_EQ(host.layer().transform(), magnified());  // the model is the target at once
    EXPECT_TRUE(host.appliedAnimated());
    EXPECT_TRUE(host.layer().hasAnimation(QStringLiteral("magnificationRest")));
    EXPECT_EQ(host.layer().presentationTransform(), QTransform());

    sim.exec().advance(50ms);
    const QRectF midway = host.drawnRect();
    EXPECT_GT(midway.width(), 48);
    EXPECT_LT(midway.width(), 72);

    // The same target again leaves the running spring alone: it ends when it would have.
    host.commitTransform(magnified(), true, QStringLiteral("magnificationRest"));
    EXPECT_EQ(host.drawnRect(), midway);
    const double settle = SpringCurve::physical(1, 300, 26).settlingTime();
    sim.exec().advance(seconds(settle - 0.05 + 0.04));
    EXPECT_FALSE(host.layer().hasAnimation(QStringLiteral("magnificationRest")));

    sim.exec().advance(2s);
    EXPECT_FALSE(host.layer().hasAnimation(QStringLiteral("magnificationRest")));
    expectNear(host.drawnRect(), QRectF(-12, -24, 72, 72));
}

TEST_F(HostFixture, ANewTargetRestartsTheSpringFromWhereTheTileIsDrawn) {
    host.commitTransform(magnified(), true, QStringLiteral("magnificationRest"));
    sim.exec().advance(50ms);
    const QRectF midway = host.drawnRect();
    host.commitTransform(QTransform(), true, QStringLiteral("magnificationRest"));
    EXPECT_EQ(host.drawnRect(), midway);
    sim.exec().advance(2s);
    expectNear(host.drawnRect(), QRectF(0, 0, 48, 48));
}

// The paint transform Qt asks for on every repaint is kept between changes; after each change
// of the model, a spring's frame, the additive effects, the bounds or the anchor it is the
// presentation about the anchor again.
TEST_F(HostFixture, ThePaintTransformFollowsEveryChangeOfWhatItIsMadeOf) {
    MagnificationLayer& layer = host.layer();
    const auto expected = [&] {
        const QPointF a(layer.bounds.width() * layer.anchorPoint.x(), layer.bounds.height() * layer.anchorPoint.y());
        return QTransform::fromTranslate(-a.x(), -a.y()) * layer.presentationTransform() * layer.additiveTransform() *
               QTransform::fromTranslate(a.x(), a.y());
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the model", [&] { layer.setTransform(QTransform::fromScale(1.5, 1.5)); }},
        {"the anchor", [&] { layer.anchorPoint = QPointF(0.5, 1); }},
        {"the bounds", [&] { layer.bounds = QSizeF(60, 40); }},
        {"a spring's start",
         [&] {
             layer.addTransformSpring(QStringLiteral("k"), QTransform::fromTranslate(5, 0), QTransform(),
                                      SpringCurve::physical(1, 300, 26));
         }},
        {"a spring's frame", [&] { sim.exec().advance(40ms); }},
        {"the additive effects", [&] { layer.setAdditiveTransform(QTransform::fromTranslate(0, -8)); }},
        {"the spring's end", [&] { sim.exec().advance(2s); }},
    };
    QTransform before = layer.paintTransform();
    for (const auto& [what, change] : changes) {
        change();
        const QTransform now = layer.paintTransform();
        EXPECT_EQ(now, expected()) << what;
        EXPECT_NE(now, before) << what;
        EXPECT_EQ(layer.paintTransform(), now) << what;
        before = now;
    }
}

TEST_F(HostFixture, WithAnimationsOffACommitIsImmediate) {
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    host.commitTransform(magnified(), true, QStringLiteral("magnificationRest"));
    EXPECT_FALSE(host.appliedAnimated());
    EXPECT_FALSE(host.layer().hasAnimation(QStringLiteral("magnificationRest")));
    expectNear(host.drawnRect(), QRectF(-12, -24, 72, 72));
}

TEST_F(HostFixture, ANewSizeRebuildsTheStoredStretch) {
    host.resize(40, 20);
    host.setStretch(6, 10, DockPosition::bottom, false);
    expectNear(host.drawnRect(), QRectF(-6, 0, 56, 20));
    host.resize(40, 20);
    expectNear(host.drawnRect(), QRectF(-6, 0, 56, 20));
    host.resize(80, 20);
    EXPECT_EQ(host.appliedTransform().kind, MagnificationAppliedTransform::Kind::stretch);
    expectNear(host.drawnRect(), QRectF(-6, 0, 96, 20));
}

TEST_F(HostFixture, AStretchOfAnEmptyHostIsRecordedAndCommittedOnceItHasASize) {
    host.resize(0, 20);
    host.setStretch(6, 10, DockPosition::bottom, false);
    EXPECT_EQ(host.layer().transform(), QTransform());
    host.resize(40, 20);
    expectNear(host.drawnRect(), QRectF(-6, 0, 56, 20));
}

TEST_F(HostFixture, CrossfadeNeedsAChangeFromOneKeyToAnother) {
    struct Step {
        QVariant key;
        double duration;
        bool fades;
    };
    const Step steps[] = {
        {QStringLiteral("a"), 0.15, false},  // the first key is only recorded
        {QStringLiteral("b"), 0.15, true},   {QStringLiteral("b"), 0.15, false},
        {QStringLiteral("c"), 0, false},     {QVariant(), 0.15, false},
        {QStringLiteral("d"), 0.15, false},  // after a cleared key, again only recorded
    };
    for (const Step& s : steps) {
        host.updateContentCrossfade(s.key, s.duration);
        EXPECT_EQ(host.isCrossfading(), s.fades) << s.key.toString().toStdString();
        sim.exec().advance(1s);
    }
}

TEST_F(HostFixture, IdealSizeDropsMissingExtentsAndTheCacheFollowsTheContent) {
    auto* content = new SizedContent({-1, 30});
    host.usesCachedIdealSize = true;
    host.setRootView(content, true);
    EXPECT_EQ(host.idealSize(), (MagnificationLayerHostView::IdealSize{std::nullopt, 30.0}));
    content->setHint({80, 30});
    QCoreApplication::sendPostedEvents(&host, QEvent::LayoutRequest);
    EXPECT_TRUE(host.cachedIdealSizeIsStale());
    EXPECT_EQ(host.idealSize(), (MagnificationLayerHostView::IdealSize{80.0, 30.0}));
}

TEST_F(HostFixture, TheProxyRestsTheTileWithASpringAndDropsItBehind) {
    MagnificationLayerProxy proxy;
    proxy.hostView = &host;
    proxy.values.scale = 1.5;
    proxy.setNearest(true);
    proxy.apply(false);
    EXPECT_EQ(host.layer().zPosition, 10);
    expectNear(host.drawnRect(), QRectF(-12, -24, 72, 72));
    EXPECT_EQ(host.appliedTransform().icon.scale, 1.5);

    proxy.resetToRest();
    EXPECT_EQ(host.layer().zPosition, 0);
    EXPECT_FALSE(proxy.isNearest);
    EXPECT_TRUE(host.layer().hasAnimation(QStringLiteral("magnificationRest")));
    sim.exec().advance(2s);
    EXPECT_EQ(host.layer().presentationTransform(), QTransform());
}

TEST_F(HostFixture, ValuesWrittenWithoutAHostWaitForIt) {
    MagnificationLayerProxy proxy;
    proxy.values.scale = 1.5;
    proxy.apply(false);
    proxy.hostView = &host;
    proxy.apply(false);
    expectNear(host.drawnRect(), QRectF(-12, -24, 72, 72));
}

}  // namespace

namespace {

// Counts its paintings and fills itself with its colour, or from it to `fadeTo` across.
class CountingContent : public QWidget {
public:
    QColor colour = Qt::red;
    std::optional<QColor> fadeTo;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        if (!fadeTo) return QPainter(this).fillRect(rect(), colour);
        QLinearGradient across(0, 0, width(), 0);
        across.setColorAt(0, colour);
        across.setColorAt(1, *fadeTo);
        QPainter(this).fillRect(rect(), across);
    }
};

// A 48-point tile in the middle of a 200-point window, its content one colour.
struct TileInWindow {
    platform::test::SimScope sim;
    QWidget window;
    MagnificationLayerHostView* host = new MagnificationLayerHostView(&window);
    CountingContent* content = new CountingContent;

    explicit TileInWindow(double boost = 1) {
        window.resize(200, 200);
        host->setRootView(content, false);
        if (boost != 1) host->setContentsScaleBoost(boost);
        host->setGeometry(76, 76, 48, 48);
        window.show();
    }
};

TEST(LayerHostPictureTest, MovingTheLayerReusesThePictureAndAContentUpdateRendersItAgain) {
    TileInWindow tile;
    QWidget& window = tile.window;
    MagnificationLayerHostView* host = tile.host;
    CountingContent* content = tile.content;
    const auto centre = [&] { return window.grab().toImage().pixelColor(100, 100); };
    EXPECT_EQ(centre(), QColor(Qt::red));
    const int rendered = content->paints;
    ASSERT_GT(rendered, 0);

    IconMagnificationValues v;
    v.scale = 2;
    host->setIconTransform(v, false);
    const QImage magnified = window.grab().toImage();
    EXPECT_EQ(magnified.pixelColor(60, 60), QColor(Qt::red));  // drawn beyond the host's own rect
    EXPECT_EQ(content->paints, rendered);                         // from the picture it had

    content->colour = Qt::blue;
    content->update();
    EXPECT_EQ(centre(), QColor(Qt::blue));
    EXPECT_GT(content->paints, rendered);
}

// A layer the magnification only moves stands on whole pixels: moved by fractions that round
// alike, it draws the pixels of that whole move, as sharp as at rest, not its picture sampled
// again between pixels.
TEST(LayerHostPictureTest, ALayerOnlyMovedIsDrawnOnWholePixels) {
    TileInWindow tile(2);
    tile.content->fadeTo = Qt::blue;  // where the picture is sampled shows
    tile.content->update();
    const auto movedBy = [&](double nudge) {
        IconMagnificationValues v;
        v.nudge = nudge;
        tile.host->setIconTransform(v, false);
        return tile.window.grab().toImage();
    };
    const QImage whole = movedBy(3);
    const QColor ground = whole.pixelColor(5, 100);
    EXPECT_NE(whole.pixelColor(76 + 3, 100), ground);
    EXPECT_EQ(whole.pixelColor(76 + 3 - 1, 100), ground);
    EXPECT_EQ(whole.pixelColor(76 + 48 + 3, 100), ground);
    for (const double nudge : {2.6, 3.3, 3.45, 3.3}) EXPECT_EQ(movedBy(nudge), whole) << nudge;
    EXPECT_NE(movedBy(-1.2).pixelColor(76 - 1, 100), ground);
}

// A tile at rest draws from what it kept of its boosted picture, moved by whole pixels too; a
// content drawn again in place shows, not the kept drawing.
TEST(LayerHostPictureTest, ATileAtRestShowsItsContentsUpdateOverItsKeptDrawing) {
    TileInWindow tile(2);
    QWidget& window = tile.window;
    const QImage first = window.grab().toImage();
    ASSERT_EQ(first.pixelColor(100, 100), QColor(Qt::red));
    EXPECT_EQ(window.grab().toImage(), first);
    EXPECT_EQ(window.grab().toImage(), first);
    tile.host->move(80, 76);
    EXPECT_EQ(window.grab().toImage().pixelColor(125, 100), QColor(Qt::red));
    EXPECT_EQ(window.grab().toImage().pixelColor(125, 100), QColor(Qt::red));

    tile.content->colour = Qt::blue;
    tile.content->update(QRect(0, 0, 24, 48));
    const QImage changed = window.grab().toImage();
    EXPECT_EQ(changed.pixelColor(85, 100), QColor(Qt::blue));
    EXPECT_EQ(window.grab().toImage(), changed);
}

// What the window shows, not a fresh rendering of it: a content's own update must reach the
// whole magnified drawing there, or its margin keeps the content's earlier look.
TEST(LayerHostPictureTest, AContentUpdateReachesTheWholeMagnifiedDrawingOnScreen) {
    platform::test::SimScope sim;
    QWidget window;
    window.resize(200, 200);
    auto* host = new MagnificationLayerHostView(&window);
    auto* content = new CountingContent;
    host->setRootView(content, false);
    host->setGeometry(76, 76, 48, 48);
    window.show();
    IconMagnificationValues v;
    v.scale = 2;
    host->setIconTransform(v, false);
    const auto shown = [&] { return varomint::test::shownPicture(window); };
    ASSERT_EQ(shown().pixelColor(60, 60), QColor(Qt::red)) << "the margin beyond the host's rect is drawn";

    content->colour = Qt::blue;
    content->update();
    const QImage after = shown();
    EXPECT_EQ(after.pixelColor(100, 100), QColor(Qt::blue));
    EXPECT_EQ(after.pixelColor(60, 60), QColor(Qt::blue)) << "the magnified margin shows the new look too";
}

// A layer whose drawing shrinks draws again where it was and is: what it covered is clear on
// screen, and a view elsewhere in the window (the rest of a dock's wide window) is not drawn.
TEST(LayerHostPictureTest, AShrinkingLayerRepaintsItsOldAndNewReachAlone) {
    platform::test::SimScope sim;
    QWidget window;
    window.resize(400, 200);
    auto* host = new MagnificationLayerHostView(&window);
    host->setRootView(new CountingContent, false);
    host->setGeometry(76, 76, 48, 48);
    auto* elsewhere = new CountingContent;
    elsewhere->setParent(&window);
    elsewhere->setGeometry(340, 150, 20, 20);
    window.show();
    const auto shown = [&] { return varomint::test::shownPicture(window); };
    IconMagnificationValues v;
    v.scale = 2;
    host->setIconTransform(v, false);
    ASSERT_EQ(shown().pixelColor(60, 60), QColor(Qt::red));
    const int paintsElsewhere = elsewhere->paints;

    v.scale = 1.2;
    host->setIconTransform(v, false);
    const QImage after = shown();
    EXPECT_NE(after.pixelColor(60, 60), QColor(Qt::red)) << "the old reach is drawn again";
    EXPECT_EQ(after.pixelColor(100, 100), QColor(Qt::red));
    EXPECT_EQ(elsewhere->paints, paintsElsewhere) << "the rest of the window is not drawn";
}

// A magnified layer drawn again only where another drawing lies over its reach, beside its
// content's own area (a neighbour growing into it), keeps its picture: the content, which asks
// for drawings only within its area, is not drawn, and nothing more is drawn after.
TEST(LayerHostPictureTest, AMagnifiedLayerDrawnAgainBesideItsContentKeepsItsPicture) {
    platform::test::SimScope sim;
    QWidget window;
    window.resize(200, 200);
    auto* host = new MagnificationLayerHostView(&window);
    auto* content = new CountingContent;
    host->setRootView(content, false);
    host->setGeometry(76, 76, 48, 48);
    window.show();
    IconMagnificationValues v;
    v.scale = 2;
    host->setIconTransform(v, false);
    const auto shown = [&] { return varomint::test::shownPicture(window); };
    ASSERT_EQ(shown().pixelColor(60, 60), QColor(Qt::red));
    const int rendered = content->paints;
    for (const QRect& beside : {QRect(54, 54, 12, 12), QRect(54, 90, 16, 20), QRect(128, 60, 14, 14)}) {
        window.update(beside);
        const QImage after = shown();
        EXPECT_EQ(after.pixelColor(beside.center()), QColor(Qt::red)) << "the magnified drawing is there";
        EXPECT_EQ(content->paints, rendered) << "the content is not drawn again";
    }
}

}  // namespace

namespace {

// A tile's content of two parts side by side, as a tile's animated picture beside its label.
struct TwoPartContent {
    QWidget* root = new QWidget;
    CountingContent* left = new CountingContent;
    CountingContent* right = new CountingContent;
    TwoPartContent() {
        left->setParent(root);
        right->setParent(root);
        left->setGeometry(0, 0, 24, 48);
        right->setGeometry(24, 0, 24, 48);
        right->colour = Qt::green;
    }
};

// An unmagnified layer draws the content where it lies: a part's own update draws that part
// again, alone and without a second full drawing, and what it leaves clear is clear on screen.
TEST(LayerHostPictureTest, AnUnmagnifiedPartsUpdateDrawsThatPartAlone) {
    platform::test::SimScope sim;
    QWidget window;
    window.resize(200, 200);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    auto* host = new MagnificationLayerHostView(&window);
    TwoPartContent content;
    host->setRootView(content.root, false);
    host->setGeometry(76, 76, 48, 48);
    window.show();
    const auto shown = [&] { return varomint::test::shownPicture(window); };
    const QImage before = shown();
    ASSERT_EQ(before.pixelColor(88, 100), QColor(Qt::red));
    ASSERT_EQ(before.pixelColor(112, 100), QColor(Qt::green));
    const int leftPaints = content.left->paints, rightPaints = content.right->paints;

    struct Step {
        QColor colour;
        QColor seen;  // on the white window
    };
    for (const Step& step : {Step{Qt::blue, Qt::blue}, Step{Qt::transparent, Qt::white}, Step{Qt::red, Qt::red}}) {
        content.left->colour = step.colour;
        content.left->update();
        const QImage after = shown();
        EXPECT_EQ(after.pixelColor(88, 100), step.seen) << step.seen.name().toStdString();
        EXPECT_EQ(after.pixelColor(112, 100), QColor(Qt::green)) << step.seen.name().toStdString();
    }
    EXPECT_EQ(content.left->paints - leftPaints, 3) << "each update draws the part once";
    EXPECT_EQ(content.right->paints, rightPaints) << "the part that did not change is not drawn again";
}

}  // namespace

namespace {

// A content whose views say when their drawing changes: a part that counts its paintings over
// a frame that does not.
struct ReportingContent {
    QWidget* root = new QWidget;
    CountingContent* part = new CountingContent;
    CountingContent* badge = new CountingContent;
    ReportingContent() {
        part->setParent(root);
        badge->setParent(root);
        part->setGeometry(0, 0, 48, 48);
        badge->setGeometry(30, 0, 18, 18);
        badge->colour = Qt::yellow;
        badge->hide();
    }
};

struct ReportingHost {
    platform::test::SimScope sim;
    QWidget window;
    MagnificationLayerHostView* host = new MagnificationLayerHostView(&window);
    ReportingContent content;

    explicit ReportingHost(double scale) {
        window.resize(200, 200);
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::white));
        host->setContentReportsDrawingChanges(true);
        host->setRootView(content.root, false);
        host->setGeometry(76, 76, 48, 48);
        window.show();
        if (scale != 1) {
            IconMagnificationValues v;
            v.scale = scale;
            host->setIconTransform(v, false);
        }
    }

    QImage shown() { return varomint::test::shownPicture(window); }
};

// Repaints of what lies around and under the tile (the row, a neighbour) draw the picture it
// has; the picture is the one a fresh rendering makes.
TEST(LayerHostPictureTest, AContentThatReportsItsChangesIsNotRenderedForOtherRepaints) {
    for (const double scale : {1.0, 2.0}) {
        ReportingHost h(scale);
        const QImage before = h.shown();
        ASSERT_EQ(before.pixelColor(100, 100), QColor(Qt::red)) << scale;
        const int rendered = h.content.part->paints;
        for (const QRect& area : {QRect(0, 0, 200, 200), QRect(90, 90, 10, 10), QRect(50, 50, 30, 30)}) {
            h.window.update(area);
            EXPECT_EQ(h.shown(), before) << scale;
            EXPECT_EQ(h.content.part->paints, rendered) << scale << " the content is not rendered again";
        }
        h.host->invalidateContentPicture();
        EXPECT_EQ(h.shown(), before) << scale << " the kept picture equals one rendered anew";
        EXPECT_GT(h.content.part->paints, rendered) << scale;
    }
}

// A view that finds, as it is drawn, that it has a later look (a looped scene past the frame it
// was asked for), and says so.
class CatchingUpContent : public CountingContent, public ReportsDrawingChanges {
public:
    std::optional<QColor> later;

protected:
    void paintEvent(QPaintEvent* event) override {
        CountingContent::paintEvent(event);
        if (!later) return;
        colour = *std::exchange(later, std::nullopt);
        redraw(*this);
    }
};

// Each change a tile's views make shows on the next frame, whether the layer is magnified or not.
TEST(LayerHostPictureTest, EveryChangeOfAReportingContentShowsOnTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(ReportingContent&)> change;
        QPoint at;  // in the host's coordinates
        QColor seen;
    };
    const std::vector<Case> cases = {
        {"a view that redraws itself",
         [](ReportingContent& c) {
             c.part->colour = Qt::blue;
             redraw(*c.part);
         },
         {10, 30}, Qt::blue},
        {"a view that is shown", [](ReportingContent& c) { c.badge->show(); }, {40, 8}, Qt::yellow},
        {"a view that moves",
         [](ReportingContent& c) {
             c.badge->show();
             c.badge->move(0, 30);
         },
         {8, 40}, Qt::yellow},
        {"a view that is added",
         [](ReportingContent& c) {
             auto* added = new CountingContent;
             added->colour = Qt::green;
             added->setGeometry(0, 0, 12, 12);
             added->setParent(c.part);
             added->show();
         },
         {5, 5}, Qt::green},
        {"a view that finds a later look as it is drawn",
         [](ReportingContent& c) {
             auto* added = new CatchingUpContent;
             added->colour = Qt::blue;
             added->later = Qt::green;
             added->setGeometry(0, 0, 12, 12);
             added->setParent(c.part);
             added->show();
         },
         {5, 5}, Qt::green},
        {"a view that is hidden", [](ReportingContent& c) { c.part->hide(); }, {10, 30}, Qt::white},
        {"a view that is deleted", [](ReportingContent& c) { delete c.part; }, {10, 30}, Qt::white},
    };
    for (const double scale : {1.0, 2.0}) {
        for (const Case& c : cases) {
            ReportingHost h(scale);
            ASSERT_EQ(h.shown().pixelColor(100, 100), QColor(Qt::red)) << c.name;
            c.change(h.content);
            const QPointF at = QPointF(76, 76) + h.host->layer().paintTransform().map(QPointF(c.at));
            EXPECT_EQ(h.shown().pixelColor(at.toPoint()), c.seen) << c.name << " at scale " << scale;
        }
    }
}

// `window` made white and 200 points square, with a host in it whose content reports or not.
MagnificationLayerHostView* whiteWindowWithHost(QWidget& window, bool reports) {
    window.resize(200, 200);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    auto* host = new MagnificationLayerHostView(&window);
    host->setContentReportsDrawingChanges(reports);
    return host;
}

// The host showing `content` in the middle of `window`, magnified to `scale`.
void showInWindow(MagnificationLayerHostView& host, QWidget* content, QWidget& window, double scale) {
    host.setRootView(content, false);
    host.setGeometry(76, 76, 48, 48);
    window.show();
    if (scale == 1) return;
    IconMagnificationValues v;
    v.scale = scale;
    host.setIconTransform(v, false);
}

// A view that says when its drawing changes.
class ReportingCountingContent : public CountingContent, public ReportsDrawingChanges {};

// A widget's content keeps its picture while all its views say when they change; one that holds
// a view that does not, or a container whose look changes unsaid, is drawn anew on every repaint
// meanwhile, and the change that ends it shows too.
TEST(LayerHostPictureTest, ReportsCountOnlyWhileEveryViewOfTheContentGivesThem) {
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget& root)> add;  // what the content gains, in the top left corner
        std::function<void(QWidget& added)> change;  // told to no one
        QColor before;                               // at the corner before the change
        QColor seen;                                 // and after it
    };
    const auto green = [](QWidget* parent) {
        auto* view = new CountingContent;
        view->colour = Qt::green;
        view->setParent(parent);
        view->setGeometry(0, 0, 12, 12);
        return view;
    };
    const std::vector<Case> cases = {
        {"a view from elsewhere that draws itself anew",
         [&](QWidget& root) { return green(&root); },
         [](QWidget& added) {
             static_cast<CountingContent&>(added).colour = Qt::blue;
             added.update();
         },
         Qt::green, Qt::blue},
        {"a container that stops filling its background",
         [](QWidget& root) {
             auto* box = new QWidget(&root);
             box->setGeometry(0, 0, 12, 12);
             box->setPalette(QPalette(Qt::yellow));
             box->setAutoFillBackground(true);
             return box;
         },
         [](QWidget& added) { added.setAutoFillBackground(false); }, Qt::yellow, Qt::red},
        {"an effect that fades a view out",
         [](QWidget& root) {
             auto* box = new QWidget(&root);
             box->setGeometry(0, 0, 12, 12);
             auto* inner = new ReportingCountingContent;
             inner->colour = Qt::green;
             inner->setParent(box);
             inner->setGeometry(box->rect());
             auto* effect = new QGraphicsOpacityEffect;
             effect->setOpacity(1);
             box->setGraphicsEffect(effect);
             return box;
         },
         [](QWidget& added) { static_cast<QGraphicsOpacityEffect*>(added.graphicsEffect())->setOpacity(0); },
         Qt::green, Qt::red},
        {"an effect that goes",
         [](QWidget& root) {
             auto* box = new QWidget(&root);
             box->setGeometry(0, 0, 12, 12);
             auto* inner = new ReportingCountingContent;
             inner->colour = Qt::green;
             inner->setParent(box);
             inner->setGeometry(box->rect());
             auto* effect = new QGraphicsOpacityEffect;
             effect->setOpacity(0);
             box->setGraphicsEffect(effect);
             return box;
         },
         [](QWidget& added) { added.setGraphicsEffect(nullptr); }, Qt::red, Qt::green},
    };
    for (const double scale : {1.0, 2.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at scale " << scale);
            platform::test::SimScope sim;
            QWidget window;
            MagnificationLayerHostView* host = whiteWindowWithHost(window, true);
            host->setContentReportsOnlyWhenEveryViewDoes(true);
            auto* root = new QWidget;
            auto* part = new ReportingCountingContent;
            part->setParent(root);
            part->setGeometry(0, 0, 48, 48);
            showInWindow(*host, root, window, scale);
            const auto at = [&](QPoint p) { return (QPointF(76, 76) + host->layer().paintTransform().map(QPointF(p))).toPoint(); };
            const QImage before = test::shownPicture(window);
            ASSERT_EQ(before.pixelColor(at({24, 24})), QColor(Qt::red));
            // Views that all report keep the picture through the window's repaints.
            const int rendered = part->paints;
            window.update();
            EXPECT_EQ(test::shownPicture(window), before);
            EXPECT_EQ(part->paints, rendered);

            QWidget* added = c.add(*root);
            added->show();
            EXPECT_EQ(test::shownPicture(window).pixelColor(at({5, 5})), c.before);
            c.change(*added);
            EXPECT_EQ(test::shownPicture(window).pixelColor(at({5, 5})), c.seen);
            EXPECT_EQ(test::shownPicture(window).pixelColor(at({30, 30})), QColor(Qt::red));
        }
    }
}


// A tile in a look of its own (a fade, a press) inside a reporting host: each new look is drawn
// from the picture of the tile its effect keeps, which is the one a fresh rendering makes, until
// the tile's views change it; a host whose content does not report has the tile drawn anew.
TEST(LayerHostPictureTest, ATilesLookEffectKeepsItsPictureUntilTheTilesViewsChange) {
    using Layer = DockTileLookEffect::Layer;
    struct Case {
        const char* name;
        std::function<void(CountingContent& tile, CountingContent& inner)> change;
        QPoint at;  // in the host's coordinates
        QColor seen;  // before the fade
    };
    const std::vector<Case> cases = {
        {"the tile redraws itself",
         [](CountingContent& tile, CountingContent&) {
             tile.colour = Qt::blue;
             redraw(tile);
         },
         {30, 30}, Qt::blue},
        {"a view inside it redraws itself",
         [](CountingContent&, CountingContent& inner) {
             inner.show();
             inner.colour = Qt::green;
             redraw(inner);
         },
         {5, 5}, Qt::green},
        {"a view inside it is shown", [](CountingContent&, CountingContent& inner) { inner.show(); }, {5, 5}, Qt::yellow},
        {"a view inside it moves",
         [](CountingContent&, CountingContent& inner) {
             inner.show();
             inner.move(30, 30);
         },
         {35, 35}, Qt::yellow},
        {"a view joins it",
         [](CountingContent& tile, CountingContent&) {
             auto* added = new CountingContent;
             added->colour = Qt::green;
             added->setGeometry(20, 20, 12, 12);
             added->setParent(&tile);
             added->show();
         },
         {25, 25}, Qt::green},
        {"a view inside it finds a later look as it is drawn",
         [](CountingContent& tile, CountingContent&) {
             auto* added = new CatchingUpContent;
             added->colour = Qt::blue;
             added->later = Qt::green;
             added->setGeometry(20, 20, 12, 12);
             added->setParent(&tile);
             added->show();
         },
         {25, 25}, Qt::green},
    };
    const DockTileLook faded{.opacity = 0.5}, fainter{.opacity = 0.25};
    for (const bool reports : {true, false}) {
        for (const double scale : {1.0, 2.0}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << c.name << " at scale " << scale << (reports ? "" : ", unreported"));
                platform::test::SimScope sim;
                QWidget window;
                MagnificationLayerHostView* host = whiteWindowWithHost(window, reports);
                auto* root = new QWidget;
                auto* tile = new CountingContent;
                tile->setParent(root);
                tile->setGeometry(0, 0, 48, 48);
                auto* inner = new CountingContent;
                inner->colour = Qt::yellow;
                inner->setParent(tile);
                inner->setGeometry(0, 0, 12, 12);
                inner->hide();
                showInWindow(*host, root, window, scale);
                DockTileLookEffect& effect = DockTileLookEffect::of(*tile);
                const auto shownAt = [&](QPoint at) {
                    const QPointF p = QPointF(76, 76) + host->layer().paintTransform().map(QPointF(at));
                    return varomint::test::shownPicture(window).pixelColor(p.toPoint());
                };
                // Half of the tile's colour over the white window.
                const auto fadedTo = [](QColor colour, double opacity) {
                    const auto mix = [&](int v) { return 255 - (255 - v) * opacity; };
                    return QColor::fromRgbF(float(mix(colour.red()) / 255), float(mix(colour.green()) / 255),
                                            float(mix(colour.blue()) / 255));
                };
                const auto expectNearColour = [](const QColor& actual, const QColor& expected) {
                    EXPECT_NEAR(actual.red(), expected.red(), 2) << actual.name().toStdString();
                    EXPECT_NEAR(actual.green(), expected.green(), 2) << actual.name().toStdString();
                    EXPECT_NEAR(actual.blue(), expected.blue(), 2) << actual.name().toStdString();
                };

                effect.setLayer(Layer::rowTransition, faded);
                expectNearColour(shownAt({30, 30}), fadedTo(Qt::red, 0.5));
                const int painted = tile->paints;
                effect.setLayer(Layer::rowTransition, fainter);
                const QImage kept = varomint::test::shownPicture(window);
                expectNearColour(shownAt({30, 30}), fadedTo(Qt::red, 0.25));
                if (reports) EXPECT_EQ(tile->paints, painted) << "the new look is drawn from the kept picture";
                else EXPECT_GT(tile->paints, painted);
                redraw(*tile);  // unchanged: drawn anew, as it was kept
                EXPECT_EQ(varomint::test::shownPicture(window), kept);

                c.change(*tile, *inner);
                expectNearColour(shownAt(c.at), fadedTo(c.seen, 0.25));
                effect.setLayer(Layer::rowTransition, faded);
                expectNearColour(shownAt(c.at), fadedTo(c.seen, 0.5));
                effect.setLayer(Layer::rowTransition, {});
                EXPECT_EQ(shownAt(c.at), c.seen) << "plain again";
            }
        }
    }
}

}  // namespace
