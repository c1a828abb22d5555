#include "RowModels.h"

#include "VaroMint_Pro/dock/view/row/DockRowNavScrollProxy.h"
#include "VaroMint_Pro/dock/view/row/DockRowPlan.h"
#include "VaroMint_Pro/dock/view/row/DockRowTileFactory.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/settings/DockSettings.h"

#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace dockrow_test;
using namespace varomint;

namespace {

// Plain tiles named by their slot, as the keyboard look names a tile.
class NamedTiles : public DockRowTileFactory {
public:
    QWidget* createTile(const DockRowSlot& slot, const DockRowPlan&, QWidget* parent) override {
        auto* tile = new QWidget(parent);
        tile->setObjectName(slot.id);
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
    s.iconSize = 48;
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

INSTANTIATE_TEST_SUITE_P(Tiles, DockRowNavScrollProxyTest,
                         ::testing::Values(CentringCase{"first", "app0", "start"},
                                           CentringCase{"middle", "app20", "centre"},
                                           CentringCase{"last", "app39", "end"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
