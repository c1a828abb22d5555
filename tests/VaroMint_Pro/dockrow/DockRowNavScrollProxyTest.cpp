#include "RowModels.h"

#include "VaroMint_Pro/dock/icons/KeyboardFocusableIcon.h"
#include "VaroMint_Pro/dock/view/row/DockRowNavScrollProxy.h"
#include "VaroMint_Pro/dock/view/row/DockRowPlan.h"
#include "VaroMint_Pro/dock/view/row/DockRowTileFactory.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace dockrow_test;
using namespace varomint;

namespace {

// Plain tiles named by their slot, as the keyboard look names a tile; with a navigation they
// take its look, indexed by their number, and scroll through `proxy`.
class NamedTiles : public DockRowTileFactory {
public:
    DockNavController* nav = nullptr;
    KeyboardNavScrollProxy* proxy = nullptr;
    QWidget* createTile(const DockRowSlot& slot, const DockRowPlan&, QWidget* parent) override {
        auto* tile = new QWidget(parent);
        tile->setObjectName(slot.id);
        if (nav && slot.id.startsWith(u"app")) {
            auto* focus = new KeyboardFocusableIcon(slot.id, slot.id.mid(3).toInt(), true, nav, 48, tile);
            focus->effect().setPanelScreen(QStringLiteral("A"));
            focus->effect().setScrollProxy(proxy);
        }
        return tile;
    }
    bool updateTile(QWidget*, const DockRowSlot&, const DockRowPlan&) override { return true; }
    void setEnteringOpacity(QWidget*, double) override {}
};

struct CentringCase {
    const char* name;
    const char* tile;
    const char* where;  // "start", "centre" or "end" of the scroll range
};
void PrintTo(const CentringCase& c, std::ostream* out) { *out << c.name; }

class DockRowNavScrollProxyTest : public ::testing::TestWithParam<CentringCase> {
protected:
    platform::test::SimScope sim{platform::sim::Scenario{}};
};

// An overfull row brings the tile the keyboard focuses to the middle of what it shows, as far as
// its ends allow, wherever it was scrolled before.
TEST_P(DockRowNavScrollProxyTest, TheFocusedTileIsScrolledToTheRowsCentreWithinItsEnds) {
    DockSettings s;
    s.appearance.iconSize = 48;
    s.iconSpacing = 4;
    s.forceIdealIconSize = true;
    DockRowContent content{.edge = DockPosition::bottom, .iconSize = 48};
    for (int i = 0; i < 40; ++i) content.pinned << app(QByteArray("app").append(QByteArray::number(i)).constData());
    NamedTiles tiles;
    QWidget host;
    auto& row = *new DockRowView(tiles, {}, &host);
    row.setPlan(DockRowPlan::assemble(s, content), 900);
    row.resize(row.sizeHint());
    const double overflow = row.scrolling().contentOverflow();
    ASSERT_GT(overflow, 400);

    DockRowNavScrollProxy proxy(row);
    for (const double before : {0.0, overflow / 3, overflow}) {
        row.setScrollOffset(before);
        proxy.scrollToCentre(QString::fromLatin1(GetParam().tile), std::nullopt);
        const QString where = QString::fromLatin1(GetParam().where);
        if (where == u"start") {
            EXPECT_DOUBLE_EQ(row.scrollOffset(), 0) << before;
        } else if (where == u"end") {
            EXPECT_DOUBLE_EQ(row.scrollOffset(), overflow) << before;
        } else {
            QWidget* tile = row.findChild<QWidget*>(QString::fromLatin1(GetParam().tile));
            QWidget* visible = row.pinnedDropAreaFrame();
            ASSERT_TRUE(tile && visible);
            const double tileCentre = tile->mapTo(&row, tile->rect().center()).x();
            const double visibleCentre = visible->mapTo(&row, visible->rect().center()).x();
            EXPECT_NEAR(tileCentre, visibleCentre, 1.5) << before;
            EXPECT_GT(row.scrollOffset(), 0);
            EXPECT_LT(row.scrollOffset(), overflow);
        }
    }
}

// The focus moving onto a tile out of view brings it to the centre on the spring, and at once
// with animations off.
TEST(DockRowNavScrollTest, FocusMovingOntoAnOffscreenTileScrollsItToTheCentreOnTheSpring) {
    using namespace std::chrono_literals;
    platform::test::SimScope sim{platform::sim::Scenario{}};
    DockSettings s;
    s.appearance.iconSize = 48;
    s.iconSpacing = 4;
    s.forceIdealIconSize = true;
    DockRowContent content{.edge = DockPosition::bottom, .iconSize = 48};
    for (int i = 0; i < 40; ++i) content.pinned << app(QByteArray("app").append(QByteArray::number(i)).constData());
    DockNavController nav{nullptr};
    NamedTiles tiles;
    QWidget host;
    auto& row = *new DockRowView(tiles, {}, &host);
    DockRowNavScrollProxy proxy(row);
    tiles.nav = &nav;
    tiles.proxy = &proxy;
    row.setPlan(DockRowPlan::assemble(s, content), 900);
    row.resize(row.sizeHint());
    ASSERT_EQ(row.scrollOffset(), 0);
    nav.setActiveScreen(QStringLiteral("A"));
    nav.setFocusIndex(30);
    sim.exec().advance(60ms);
    const double midway = row.scrollOffset();
    sim.exec().advance(1s);
    const double centred = row.scrollOffset();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, centred);
    QWidget* tile = row.findChild<QWidget*>(QStringLiteral("app30"));
    ASSERT_TRUE(tile);
    EXPECT_NEAR(tile->mapTo(&row, tile->rect().center()).x(),
                row.pinnedDropAreaFrame()->mapTo(&row, row.pinnedDropAreaFrame()->rect().center()).x(), 1.5);

    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    nav.setFocusIndex(0);
    EXPECT_EQ(row.scrollOffset(), 0) << "at once";
}

INSTANTIATE_TEST_SUITE_P(Tiles, DockRowNavScrollProxyTest,
                         ::testing::Values(CentringCase{"first", "app0", "start"},
                                           CentringCase{"middle", "app20", "centre"},
                                           CentringCase{"last", "app39", "end"}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
