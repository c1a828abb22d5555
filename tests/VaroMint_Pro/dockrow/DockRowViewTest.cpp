#include "RowModels.h"

#include "VaroMint_Pro/dockprofiles/ProfileStoreTestSupport.h"

#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/icons/UtilityDockIcon.h"
#include "VaroMint_Pro/dock/view/controls/DockProfileButton.h"
#include "VaroMint_Pro/dock/view/controls/DockSettingsButton.h"
#include "VaroMint_Pro/dock/view/row/DockRowTileFactory.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/dock/window/services/DockIconHoverState.h"
#include "VaroMint_Pro/dock/window/services/DockIconHoverSuppression.h"
#include "VaroMint_Pro/settings/DockSettings.h"
#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QPainterPath>

using namespace dockrow_test;
using namespace varomint;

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
            return new DockProfileButton(fields, DockProfileSelection(profiles_, Defaults::standard(), "D1", {}), {},
                                         parent);
        }
        UtilityDockIcon::Fields f;
        f.id = slot.id;
        f.name = slot.id;
        f.iconSize = plan.iconSize;
        f.dockPosition = plan.edge;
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

class DockRowViewTest : public profiles_test::ProfileStoreFixture {
protected:
    DockRowViewTest() {
        storeProfiles({profiles_test::profile("work", "Work"), profiles_test::profile("play", "Play")});
        manager = makeManager();
        tiles = std::make_unique<TestTiles>(*manager);
    }

    static DockSettings settings() {
        DockSettings s;
        s.iconSize = 48;
        s.iconSpacing = 4;
        s.widgetGap = 8;
        s.iconRowOuterPadding = 4;
        s.showDockSeparators = true;
        s.enableMagnification = true;
        s.magnificationScale = 1.6;
        s.indicatorStyle = RunningAppIndicatorStyle::card;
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
    EXPECT_TRUE(row.tile("profileButton"));

    // A rebuild with one tile fewer keeps the others' widgets.
    const int made = tiles->created;
    c.pinned.removeLast();
    row.setPlan(DockRowPlan::assemble(settings(), c));
    EXPECT_EQ(row.tile(c.pinned[0].id()), first);
    EXPECT_EQ(tiles->created, made);
    EXPECT_FALSE(row.tile(content(DockPosition::bottom, 5).pinned.last().id()));

    // The pill takes hover and the click: the gear lights, and the release opens the settings.
    QWidget* pill = row.settingsPill();
    ASSERT_TRUE(pill);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(pill, &enter);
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
// VAROMINT_RENDER_DIR (for looking at); every render has its tiles drawn.
TEST_F(DockRowViewTest, RendersAtEveryEdgeWithFewAndManyItemsInBothSchemes) {
    const QString folder = qEnvironmentVariable("VAROMINT_RENDER_DIR");
    const QPalette saved = QApplication::palette();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        if (scheme == ColorScheme::dark) {
            QPalette dark;
            dark.setColor(QPalette::Window, QColor(30, 30, 32));
            dark.setColor(QPalette::WindowText, Qt::white);
            QApplication::setPalette(dark);
        }
        for (const DockPosition edge : {DockPosition::bottom, DockPosition::left, DockPosition::right}) {
            for (const int items : {5, 40}) {
                SCOPED_TRACE(QStringLiteral("%1 %2 items").arg(int(edge)).arg(items).toStdString());
                DockSettings s = settings();
                // Forty icons at full size do not fit: the row scrolls and feathers its end.
                s.forceIdealIconSize = items > 10;
                QWidget host;
                auto& row = *new DockRowView(*tiles, {}, &host);
                row.setPlan(DockRowPlan::assemble(s, content(edge, items)),
                            items > 10 ? std::optional<double>(900) : std::nullopt);
                row.resize(row.sizeHint());
                host.setAutoFillBackground(true);
                QPalette palette;
                palette.setColor(QPalette::Window, scheme == ColorScheme::dark ? QColor(40, 40, 44)
                                                                               : QColor(226, 226, 230));
                host.setPalette(palette);
                row.move(20, 20);
                host.resize(row.size() + QSize(40, 40));
                const QImage image = host.grab().toImage();

                const QString first = content(edge, items).pinned[0].id();
                const QPoint centre = row.tile(first)->mapTo(&host, row.tile(first)->rect().center());
                EXPECT_NE(image.pixelColor(centre), palette.color(QPalette::Window)) << "the first tile is drawn";
                EXPECT_EQ(row.geometry().scrollEdges.canScrollTrailing, items > 10);
                if (!folder.isEmpty()) {
                    QDir().mkpath(folder);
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

// An overfull row scrolled by wheel turns along it, rendered in the middle of its content to
// the folder named by VAROMINT_RENDER_DIR.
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
    EXPECT_FALSE(turn({120, 0})) << "already at the leading end";
    EXPECT_TRUE(turn({-120, 0}));
    EXPECT_DOUBLE_EQ(row.scrollOffset(), DockRowView::kWheelNotch);
    ASSERT_FALSE(edges.empty());
    EXPECT_TRUE(edges.back().canScrollLeading);
    EXPECT_TRUE(row.geometry().scrollEdges.canScrollLeading);
    const double overflow = row.scrolling().contentOverflow();
    row.setScrollOffset(overflow / 2);
    const QString folder = qEnvironmentVariable("VAROMINT_RENDER_DIR");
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
