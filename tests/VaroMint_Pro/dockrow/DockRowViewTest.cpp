#include "RowModels.h"

#include "tests/VaroMint_Pro/dockprofiles/ProfileStoreTestSupport.h"

#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/icons/UtilityDockIcon.h"
#include "VaroMint_Pro/dock/view/controls/DockProfileButton.h"
#include "VaroMint_Pro/dock/view/controls/DockSettingsButton.h"
#include "VaroMint_Pro/dock/view/row/DockRowMagnificationGeometry.h"
#include "VaroMint_Pro/dock/view/row/DockRowTileFactory.h"
#include "VaroMint_Pro/dock/motion/magnification/RowMagnificationTarget.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/dock/view/row/FeatheredRowEffect.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"
#include "VaroMint_Pro/ui/DockBackgroundSurface.h"
#include "support/PointerEvents.h"
#include "support/KeptPicture.h"
#include "support/PaintCounter.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

using namespace dockrow_test;
using namespace varomint;

using varomint::test::PaintCounter;

namespace {

QColor tileColor(const QString& id) {
    static const QColor colors[] = {{10, 132, 255}, {52, 199, 89}, {255, 149, 0}, {255, 45, 85},
                                    {88, 86, 214},  {90, 200, 250}, {255, 204, 0}, {60, 60, 64}};
    return colors[qHash(id) % std::size(colors)];
}

// Real dock tiles drawn with a coloured square, and the profile button over the store.
class TestTiles : public DockRowTileFactory {
public:
    explicit TestTiles(DockProfileManager& profiles) : profiles_(profiles) { environment_.suppression = &suppression_; }

    QWidget* createTile(const DockRowSlot& slot, const DockRowPlan& plan, QWidget* parent) override {
        ++created;
        if (slot.kind == DockRowSlot::Kind::profileButton) {
            DockProfileButton::Fields fields{.iconId = slot.id, .iconSize = plan.iconSize,
                                             .dockPosition = plan.edge, .cardRadius = plan.cardRadius,
                                             .updateAvailable = true};
            return new DockProfileButton(fields, DockProfileSelection(profiles_, Defaults::standard(), "D1", {}),
                                         std::nullopt, {}, parent);
        }
        UtilityDockIcon::Fields f;
        f.id = slot.id;
        f.name = slot.id;
        f.appearance.iconSize = plan.iconSize;
        f.appearance.dockPosition = plan.edge;
        f.state = slot.kind == DockRowSlot::Kind::runningApp ? DockIconState::running : DockIconState::idle;
        f.showsTooltip = false;
        const QColor color = tileColor(slot.id);
        auto icon = [color](QPainter& p, const QRectF& r, double radius) {
            QPainterPath path;
            path.addRoundedRect(r.adjusted(2, 2, -2, -2), radius, radius);
            p.fillPath(path, color);
        };
        QWidget* tile = UtilityDockIcon::create(std::move(f), icon, {}, environment_, parent);
        if (slot.opacity < 1) DockTileLookEffect::of(*tile).setLayer(DockTileLookEffect::Layer::dim, {.opacity = slot.opacity});
        return tile;
    }
    bool updateTile(QWidget*, const DockRowSlot&, const DockRowPlan&) override { return true; }

    int created = 0;

private:
    DockProfileManager& profiles_;
    DockIconHoverSuppression suppression_;
    DockIconEnvironment environment_;
};

// A desktop with the dock's background drawn behind the row, as its window draws it.
class Backdrop : public QWidget {
public:
    Backdrop(ColorScheme scheme) : scheme_(scheme) {}
    DockRowView* row = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), scheme_ == ColorScheme::dark ? QColor(40, 40, 44) : QColor(226, 226, 230));
        if (!row) return;
        const QMarginsF m = row->overflowMargins();
        const QRectF content(QPointF(row->pos()) + QPointF(std::ceil(m.left()), std::ceil(m.top())),
                             row->geometry().size);
        paintDockBackground(p, content.adjusted(-5, -5, 5, 5), 14, DockBackgroundConfiguration{},
                            DockBackgroundSurface::dock, scheme_);
    }

private:
    ColorScheme scheme_;
};

class DockRowViewTest : public profiles_test::ProfileStoreFixture {
protected:
    DockRowViewTest() {
        storeProfiles({profiles_test::profile("work", "Work"), profiles_test::profile("play", "Play")});
        manager = makeManager();
        tiles = std::make_unique<TestTiles>(*manager);
    }

    static DockSettings settings() {
        DockSettings s;
        s.appearance.iconSize = 48;
        s.iconSpacing = 4;
        s.widgetGap = 8;
        s.iconRowOuterPadding = 4;
        s.showDockSeparators = true;
        s.appearance.enableMagnification = true;
        s.appearance.magnificationScale = 1.6;
        s.appearance.indicatorStyle = RunningAppIndicatorStyle::card;
        s.showSettingsIcon = true;
        s.showProfileButton = true;
        s.hasLeadingFixedContent = true;
        s.compactProfileButton = true;
        s.cardCornerRadiusExtra = 0;
        return s;
    }
    static DockRowContent content(DockPosition edge, int items) {
        DockRowContent c{.edge = edge, .iconSize = 48};
        for (int i = 0; i < items; ++i) {
            if (i > 0 && i % 7 == 0) c.pinned << separator(QByteArray::number(i).constData());
            c.pinned << app(QByteArray("app") .append(QByteArray::number(i)).constData());
        }
        c.unpinned = {DockAppState{.id = "running-1", .bundleIdentifier = "com.example.r1"},
                      DockAppState{.id = "running-2", .bundleIdentifier = "com.example.r2"}};
        c.hasLeadingContent = true;
        return c;
    }

    std::unique_ptr<DockProfileManager> manager;
    std::unique_ptr<TestTiles> tiles;
};

TEST_F(DockRowViewTest, TilesStandWhereTheGeometryPutsThemAndKeepTheirWidgetsAcrossRebuilds) {
    int opened = 0;
    DockRowView row(*tiles, {.openSettingsWindow = [&] { ++opened; }});
    DockRowContent c = content(DockPosition::bottom, 5);
    row.setPlan(DockRowPlan::assemble(settings(), c));
    row.resize(row.sizeHint());

    const QMarginsF m = row.overflowMargins();
    EXPECT_GT(m.top(), 0);  // room for the magnified icons above the row
    QWidget* first = row.tile(c.pinned[0].id());
    ASSERT_TRUE(first);
    const QRectF expected = row.geometry().center[0].translated(std::ceil(m.left()), std::ceil(m.top()));
    EXPECT_EQ(first->mapTo(&row, QPoint(0, 0)), expected.topLeft().toPoint());
    EXPECT_TRUE(row.tile("unpinned-sep"));
    // The drop area's probe covers exactly the center row; its host holds the center tiles.
    QWidget* probe = row.pinnedDropAreaFrame();
    EXPECT_EQ(QRect(probe->mapTo(&row, QPoint(0, 0)), probe->size()),
              row.geometry().centerRow.translated(std::ceil(m.left()), std::ceil(m.top())).toAlignedRect());
    EXPECT_EQ(first->parentWidget(), row.pinnedDropAreaHost());
    EXPECT_TRUE(row.tile("profileButton"));

    // A rebuild with one tile fewer keeps the others' widgets.
    const int made = tiles->created;
    c.pinned.removeLast();
    row.setPlan(DockRowPlan::assemble(settings(), c));
    EXPECT_EQ(row.tile(c.pinned[0].id()), first);
    EXPECT_EQ(tiles->created, made);
    EXPECT_FALSE(row.tile(content(DockPosition::bottom, 5).pinned.last().id()));

    // Two slots under one id: the first keeps the tile, the second gets none.
    DockRowContent twice = c;
    twice.pinned << c.pinned[0];
    row.setPlan(DockRowPlan::assemble(settings(), twice));
    EXPECT_EQ(row.tile(c.pinned[0].id()), first);
    EXPECT_EQ(first->mapTo(&row, QPoint(0, 0)), expected.topLeft().toPoint());
    row.setPlan(DockRowPlan::assemble(settings(), c));

    // The pill takes hover and the click: the gear lights, and the release opens the settings.
    QWidget* pill = row.settingsPill();
    ASSERT_TRUE(pill);
    pill->setProperty("marked", true);
    row.setPlan(DockRowPlan::assemble(settings(), c));
    EXPECT_TRUE(row.settingsPill()->property("marked").toBool());  // kept while nothing it is built from changes
    pointer::enter(*pill, QPointF(2, 2));
    EXPECT_TRUE(row.settingsPillHoverState().isHovered());
    auto* gear = pill->findChild<DockSettingsButton*>();
    ASSERT_TRUE(gear);
    EXPECT_TRUE(gear->isHovered());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(pill, &press);
    // Released far outside: still a click on the pill.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(500, -300), QPointF(500, -300), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pill, &release);
    EXPECT_EQ(opened, 1);
}

// Renders the row at every edge with 5 and 40 items, light and dark, to the folder named by
// VAROMINT_TEST_PICTURES (for looking at); every render has its tiles drawn.
TEST_F(DockRowViewTest, RendersAtEveryEdgeWithFewAndManyItemsInBothSchemes) {
    const QString folder = varomint::test::pictureFolder();
    const QPalette saved = QApplication::palette();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        if (scheme == ColorScheme::dark) {
            QPalette dark;
            dark.setColor(QPalette::Window, QColor(30, 30, 32));
            dark.setColor(QPalette::WindowText, Qt::white);
            QApplication::setPalette(dark);
        }
        for (const DockPosition edge : {DockPosition::bottom, DockPosition::top, DockPosition::left, DockPosition::right}) {
            for (const int items : {5, 40}) {
                SCOPED_TRACE(QStringLiteral("%1 %2 items").arg(int(edge)).arg(items).toStdString());
                DockSettings s = settings();
                // Forty icons at full size do not fit: the row scrolls and feathers its end.
                s.forceIdealIconSize = items > 10;
                Backdrop host(scheme);
                auto& row = *new DockRowView(*tiles, {}, &host);
                host.row = &row;
                row.setPlan(DockRowPlan::assemble(s, content(edge, items)),
                            items > 10 ? std::optional<double>(900) : std::nullopt);
                row.resize(row.sizeHint());
                row.move(20, 20);
                host.resize(row.size() + QSize(40, 40));
                const QImage image = host.grab().toImage();

                const QString first = content(edge, items).pinned[0].id();
                // The icon square stands on its slot; the tile's indicator room reaches toward the edge.
                const QMarginsF m = row.overflowMargins();
                const QRect slot = row.geometry()
                                       .center[0]
                                       .translated(std::ceil(m.left()), std::ceil(m.top()))
                                       .toRect();
                const QRect tileFrame(row.tile(first)->mapTo(&row, QPoint(0, 0)), row.tile(first)->size());
                if (edge == DockPosition::left) EXPECT_EQ(tileFrame.topRight(), slot.topRight());
                else if (edge == DockPosition::top) EXPECT_EQ(tileFrame.bottomLeft(), slot.bottomLeft());
                else EXPECT_EQ(tileFrame.topLeft(), slot.topLeft());
                const QPoint centre = row.tile(first)->mapTo(&host, row.tile(first)->rect().center());
                const QColor drawn = image.pixelColor(centre), expected = tileColor(first);
                EXPECT_LT(std::abs(drawn.red() - expected.red()) + std::abs(drawn.green() - expected.green()) +
                              std::abs(drawn.blue() - expected.blue()),
                          24)
                    << "the first tile is drawn";
                EXPECT_EQ(row.geometry().scrollEdges.canScrollTrailing, items > 10);
                if (!folder.isEmpty()) {
                    image.save(QStringLiteral("%1/row-%2-%3-%4.png")
                                   .arg(folder, QString(toRaw(edge)), QString::number(items),
                                        scheme == ColorScheme::dark ? "dark" : "light"));
                }
            }
        }
    }
    QApplication::setPalette(saved);
}

}  // namespace

namespace {

struct Target : varomint::RowMagnificationTarget {
    void setViewportFrame(const QRectF& frame, double) override { viewport = frame; }
    QRectF contentViewportFrame() const override { return {}; }
    void setContentViewportFrame(const QRectF&) override {}
    QRectF activeContentFrame() const override { return active; }
    void setActiveContentFrame(const QRectF& frame) override { active = frame; }
    void setLeadingDeadZoneRestEdge(std::optional<double> edge) override { deadZone = edge; }
    void setActiveHoverRegions(const QSet<varomint::SlotRegion>&) override {}
    QRectF viewport, active;
    std::optional<double> deadZone;
};

TEST_F(DockRowViewTest, TheRowReportsItsFramesInWindowCoordinatesAndKnowsItsScrollEdges) {
    QWidget window;
    auto* row = new DockRowView(*tiles, {}, &window);
    row->move(100, 7);
    Target target;
    DockRowMagnificationGeometry geometry(target);
    row->setMagnificationGeometry(&geometry);
    DockSettings s = settings();
    s.showSettingsIcon = false;
    s.forceIdealIconSize = true;
    row->setPlan(DockRowPlan::assemble(s, content(DockPosition::bottom, 20)), 600);

    const QMarginsF m = row->overflowMargins();
    const QPointF origin(100 + std::ceil(m.left()), 7 + std::ceil(m.top()));
    EXPECT_EQ(geometry.viewportFrame(), row->geometry().magnificationSpace.translated(origin));
    ASSERT_EQ(row->plan().leading.front().kind, DockRowSlot::Kind::profileButton);
    EXPECT_EQ(geometry.leadingControlsRestFrame(), row->geometry().leading.front().translated(origin));
    EXPECT_EQ(target.deadZone, row->geometry().leading.front().translated(origin).right());
    EXPECT_TRUE(row->geometry().scrollEdges.canScrollTrailing);
    // The scrolling row reports the part of it that shows, not its icons' whole run, reaching
    // into the room above it for magnified icons.
    const double pad = row->plan().rowOuterPadding;
    const QRectF visible = row->geometry().centerRow.adjusted(pad, 0, -pad, 0).translated(origin);
    const double headroom = (1.6 - 1) * 48;
    EXPECT_EQ(geometry.contentFrame(), visible.adjusted(0, -headroom, 0, 0));

    // Without the profile button the dead zone goes.
    s.showProfileButton = false;
    DockRowContent c = content(DockPosition::bottom, 20);
    c.hasLeadingContent = false;
    row->setPlan(DockRowPlan::assemble(s, c), 600);
    EXPECT_EQ(target.deadZone, std::nullopt);
}

}  // namespace

namespace {

TEST_F(DockRowViewTest, ADragOfFilesOverTheDockIsNoticedButItsDropIsNotTaken) {
    DockRowView row(*tiles, {});
    row.setPlan(DockRowPlan::assemble(settings(), content(DockPosition::bottom, 3)));
    row.resize(row.sizeHint());
    QList<bool> targeted;
    QObject::connect(&row, &DockRowView::dropTargetedChanged, [&](bool on) { targeted << on; });
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/Users/me/report.pdf")});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&row, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(row.isDropTargeted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&row, &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(targeted, QList<bool>({true, false}));
    EXPECT_FALSE(DockRowView::isNoticedDrag(QMimeData()));
}

}  // namespace

namespace {

// An overfull row scrolled by wheel turns along it, rendered in the middle of its content to
// the folder named by VAROMINT_TEST_PICTURES.
TEST_F(DockRowViewTest, AWheelAlongAnOverfullRowScrollsItWithinItsEnds) {
    DockSettings s = settings();
    s.forceIdealIconSize = true;
    QWidget host;
    auto& row = *new DockRowView(*tiles, {}, &host);
    row.setPlan(DockRowPlan::assemble(s, content(DockPosition::bottom, 40)), 900);
    row.resize(row.sizeHint());
    std::vector<DockScrollEdges> edges;
    QObject::connect(&row, &DockRowView::scrollEdgesChanged, [&](const DockScrollEdges& e) { edges.push_back(e); });
    const auto turn = [&](QPoint angle) {
        QWheelEvent wheel(QPointF(100, 20), QPointF(100, 20), {}, angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&row, &wheel);
        return wheel.isAccepted();
    };
    // At the leading end the turn is still the row's (the dock does nothing else with it).
    EXPECT_TRUE(turn({120, 0}));
    EXPECT_DOUBLE_EQ(row.scrollOffset(), 0);
    EXPECT_TRUE(turn({-120, 0}));
    EXPECT_DOUBLE_EQ(row.scrollOffset(), DockRowView::kWheelNotch);
    ASSERT_FALSE(edges.empty());
    EXPECT_TRUE(edges.back().canScrollLeading);
    EXPECT_TRUE(row.geometry().scrollEdges.canScrollLeading);
    const double overflow = row.scrolling().contentOverflow();
    row.setScrollOffset(overflow / 2);
    const QString folder = varomint::test::pictureFolder();
    if (!folder.isEmpty()) {
        host.resize(row.size() + QSize(40, 40));
        row.move(20, 20);
        host.grab().save(folder + "/row-scrolled-middle.png");
    }
    for (int i = 0; i < 200; ++i) turn({-120, 0});
    EXPECT_DOUBLE_EQ(row.scrollOffset(), overflow);
    EXPECT_FALSE(row.geometry().scrollEdges.canScrollTrailing);
}

}  // namespace

namespace {

int distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// An overfull row fades the tiles it lets reach past an end it can scroll toward, on screen and
// in a grab. Rendered scrolled to its start, middle and end, light and dark, to
// VAROMINT_TEST_PICTURES. (Tiles' own looks inside the faded row: the dock view's tests.)
// The magnified ends spread the row's room at once; an ease to rest keeps it while the mask
// eases back, and gives it up, telling its holder, once the mask has settled.
TEST_F(DockRowViewTest, AnEaseToRestKeepsTheSpreadRoomUntilTheMaskSettles) {
    DockRowView row(*tiles, {});
    DockSettings s = settings();
    s.showSettingsIcon = false;
    s.showProfileButton = false;
    s.hasLeadingFixedContent = false;
    DockRowContent c = content(DockPosition::bottom, 5);
    c.hasLeadingContent = false;
    row.setPlan(DockRowPlan::assemble(s, c));
    const double rest = row.overflowMargins().left();
    int settled = 0;
    QObject::connect(&row, &DockRowView::overflowSettled, [&] { ++settled; });

    row.setMaskSpread(30, 0, 0, 0, 1);
    const double spread = row.overflowMargins().left();
    EXPECT_GT(spread, rest + 20) << "a spread is there at once";
    row.setMaskSpread(0, 0, 0, 0, 2);
    EXPECT_DOUBLE_EQ(row.overflowMargins().left(), spread) << "kept while the mask eases back";
    sim.exec().advance(std::chrono::milliseconds(100));
    EXPECT_GT(row.feather().maskRect()->left(), -30);
    EXPECT_LT(row.feather().maskRect()->left(), -1);
    EXPECT_EQ(settled, 0);
    sim.exec().advance(std::chrono::seconds(1));
    EXPECT_EQ(settled, 1);
    EXPECT_DOUBLE_EQ(row.overflowMargins().left(), rest);
}

// The magnification lays the row out again on every frame: with nothing of the row changed, no
// tile is restacked, moved or resized, so none is drawn again.
TEST_F(DockRowViewTest, LayingTheRowOutAgainWithNothingChangedDrawsNoTile) {
    QWidget window;
    auto* row = new DockRowView(*tiles, {}, &window);
    DockRowContent c = content(DockPosition::bottom, 16);  // separators among the center tiles
    row->setPlan(DockRowPlan::assemble(settings(), c));
    row->setMaskSpread(2, 2, 0, 0, 1);
    row->resize(row->sizeHint());
    window.resize(row->size());
    window.show();
    const auto settle = [] {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    };
    settle();
    PaintCounter count;
    int watched = 0;
    for (const QList<DockRowSlot>* zone : {&row->plan().leading, &row->plan().center, &row->plan().trailing})
        for (const DockRowSlot& slot : *zone)
            if (QWidget* tile = row->tile(slot.id)) {
                tile->installEventFilter(&count);
                ++watched;
            }
    ASSERT_GT(watched, 16);
    struct Spread {
        double leading, trailing;
    };
    for (const Spread& s : {Spread{2, 2}, Spread{2, 2}, Spread{2, 2}}) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(s.leading).arg(s.trailing).toStdString());
        row->setMaskSpread(s.leading, s.trailing, 0, 0, 1);
        settle();
        EXPECT_EQ(count.paints, 0);
    }
}

TEST_F(DockRowViewTest, TheEndsItCanScrollTowardFade) {
    const QString folder = varomint::test::pictureFolder();
    const QPalette saved = QApplication::palette();
    DockSettings s = settings();
    s.forceIdealIconSize = true;
    s.appearance.enableMagnification = false;  // no room for magnified ends: the fade lies right at the row's end
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        if (scheme == ColorScheme::dark) {
            QPalette dark;
            dark.setColor(QPalette::Window, QColor(30, 30, 32));
            dark.setColor(QPalette::WindowText, Qt::white);
            QApplication::setPalette(dark);
        }
        Backdrop host(scheme);
        host.setWindowFlag(Qt::FramelessWindowHint);
        auto& row = *new DockRowView(*tiles, {}, &host);
        host.row = &row;
        DockRowContent c = content(DockPosition::bottom, 40);
        DockRowPlan plan = DockRowPlan::assemble(s, c);
        row.setPlan(plan, 900);
        row.resize(row.sizeHint());
        row.move(20, 20);
        host.resize(row.size() + QSize(40, 40));
        host.show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(host.windowHandle() && host.windowHandle()->isExposed());
        const double overflow = row.scrolling().contentOverflow();
        ASSERT_GT(overflow, 100);

        const QMarginsF m = row.overflowMargins();
        const QPointF origin = QPointF(row.pos()) + QPointF(std::ceil(m.left()), std::ceil(m.top()));
        const double pad = row.plan().rowOuterPadding;
        const double rowStart = row.geometry().centerRow.left() + pad + origin.x();
        const double rowEnd = row.geometry().centerRow.right() - pad + origin.x();
        const double fade = 0.2 * 48;
        // A tile straddling x, and the scroll offset near `near` that puts one there.
        const auto straddling = [&](double x) -> std::optional<QString> {
            for (qsizetype i = 0; i < row.plan().center.size() && i < row.geometry().center.size(); ++i) {
                const QRectF f = row.geometry().center[i].translated(origin);
                if (row.plan().center[i].kind == DockRowSlot::Kind::separator) continue;
                if (f.left() + 6 < x - fade && f.right() - 6 > x + fade) return row.plan().center[i].id;
            }
            return std::nullopt;
        };
        const auto scrollNear = [&](double near, double x) {
            for (int k = 0; k < 60; ++k) {
                row.setScrollOffset(std::clamp(near - k, 0.0, overflow));
                if (straddling(x)) return;
            }
            FAIL() << "no tile straddles the end";
        };
        const auto shots = [&](const char* name) {
            sim.exec().advance(std::chrono::seconds(1));  // the fades spring to the new edges
            QCoreApplication::processEvents();
            const QImage grabbed = host.grab().toImage();
            const QImage screen = host.screen()->grabWindow(host.winId()).toImage();
            if (!folder.isEmpty()) {
                grabbed.save(QStringLiteral("%1/row-feathered-%2-%3.png")
                                 .arg(folder, QString::fromLatin1(name),
                                      scheme == ColorScheme::dark ? "dark" : "light"));
            }
            return std::pair{grabbed, screen};
        };
        // The tile past the end is faded toward what lies behind; inside the row it is whole. (The
        // leading end, beside the profile button, fades over an icon more: only its outer part is
        // looked at.)
        const auto expectFadedAt = [&](const QImage& image, double end, double outward) {
            const auto id = straddling(end);
            ASSERT_TRUE(id);
            const int y = row.tile(*id)->mapTo(&host, row.tile(*id)->rect().center()).y();
            const QColor tile = tileColor(*id);
            const QColor inside = image.pixelColor(qRound(end - outward * 3), y);
            const QColor faded = image.pixelColor(qRound(outward > 0 ? end + 0.75 * fade : end + 3), y);
            if (outward > 0) {
                EXPECT_LT(distance(inside, tile), 24) << "whole inside the row";
            }
            EXPECT_GT(distance(faded, tile), 30) << "faded at the end";
        };

        scrollNear(0, rowEnd);
        EXPECT_TRUE(row.feather().isEnabled());
        // Leaving the leading end springs its fade in rather than switching it on.
        EXPECT_EQ(row.feather().feathering().leadingFadeOpacity, 0);
        row.setScrollOffset(row.scrollOffset() + 30);
        EXPECT_LT(row.feather().feathering().leadingFadeOpacity, 0.5);
        sim.exec().advance(std::chrono::seconds(1));
        EXPECT_EQ(row.feather().feathering().leadingFadeOpacity, 1);
        scrollNear(0, rowEnd);
        for (const QImage& image : {shots("start").first, shots("start").second}) expectFadedAt(image, rowEnd, 1);

        scrollNear(overflow / 2, rowEnd);
        const auto [middle, middleOnScreen] = shots("middle");
        expectFadedAt(middle, rowEnd, 1);
        expectFadedAt(middleOnScreen, rowEnd, 1);

        scrollNear(overflow, rowStart);
        for (const QImage& image : {shots("end").first, shots("end").second}) expectFadedAt(image, rowStart, -1);

        // Without an end to scroll toward nothing is composited, once the fades are gone.
        row.setPlan(DockRowPlan::assemble(s, content(DockPosition::bottom, 5)), 900);
        sim.exec().advance(std::chrono::seconds(1));
        EXPECT_FALSE(row.feather().isEnabled());
    }
    QApplication::setPalette(saved);
}

}  // namespace

namespace {

struct EnterLeaveLog : QObject {
    QStringList events;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter) events << QStringLiteral("enter ") + watched->objectName();
        if (event->type() == QEvent::Leave) events << QStringLiteral("leave ") + watched->objectName();
        return false;
    }
};

// Tiles that a wheel slides under a resting pointer are left and entered as if the pointer had
// moved, so the hover follows the tile now under it (Qt itself waits for the pointer to move).
TEST_F(DockRowViewTest, AScrollUnderARestingPointerMovesTheHoverToTheTileNowUnderIt) {
    DockSettings s = settings();
    s.forceIdealIconSize = true;
    s.appearance.enableMagnification = false;
    QWidget host;
    host.setWindowFlag(Qt::FramelessWindowHint);
    auto& row = *new DockRowView(*tiles, {}, &host);
    row.setPlan(DockRowPlan::assemble(s, content(DockPosition::bottom, 40)), 900);
    row.resize(row.sizeHint());
    host.resize(row.size());
    host.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(host.windowHandle() && host.windowHandle()->isExposed());
    row.setScrollOffset(row.scrolling().contentOverflow() / 2);

    EnterLeaveLog log;
    QWidget* first = nullptr;
    for (const DockRowSlot& slot : row.plan().center) {
        QWidget* tile = row.tile(slot.id);
        if (!tile || slot.kind == DockRowSlot::Kind::separator) continue;
        tile->setObjectName(slot.id);
        tile->installEventFilter(&log);
        if (!first && tile->mapTo(&host, QPoint()).x() > 300) first = tile;
    }
    ASSERT_TRUE(first);
    const QPoint at = first->mapTo(&host, first->rect().center());
    QCursor::setPos(host.mapToGlobal(at));
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(at), QPointF(host.mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(host.windowHandle(), &move);
    ASSERT_EQ(log.events, QStringList{QStringLiteral("enter ") + first->objectName()});

    log.events.clear();
    QWheelEvent wheel(QPointF(at), QPointF(host.mapToGlobal(at)), {}, {-3 * 120, 0}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&row, &wheel);
    ASSERT_TRUE(wheel.isAccepted());
    QWidget* now = host.childAt(at);
    while (now && now->parentWidget() != row.pinnedDropAreaHost()) now = now->parentWidget();
    ASSERT_TRUE(now);
    ASSERT_NE(now, first);
    EXPECT_TRUE(log.events.contains(QStringLiteral("leave ") + first->objectName())) << log.events.join(", ").toStdString();
    EXPECT_TRUE(log.events.contains(QStringLiteral("enter ") + now->objectName())) << log.events.join(", ").toStdString();
}

}  // namespace
