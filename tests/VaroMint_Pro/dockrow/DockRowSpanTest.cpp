#include "RowModels.h"

#include "VaroMint_Pro/dock/view/row/DockRowGeometry.h"
#include "VaroMint_Pro/dock/view/row/DockRowPlan.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"

#include <gtest/gtest.h>

using namespace dockrow_test;
using varomint::DockIconModel;
using varomint::DockItem;
using varomint::DockPosition;
using varomint::DockRowContent;
using varomint::DockRowGeometry;
using varomint::DockRowPlan;

namespace {

DockIconModel folder(const QString& path) {
    return DockIconModel(DockIconModel::ItemTile{DockItem::Folder{path, "F", {}}, {}});
}

// A pinned folder showing items inline takes one icon place for each, 2 points apart; the
// tiles after it move along, at every edge.
TEST(DockRowSpanTest, APinnedTileOfSeveralPlacesPushesTheRowAlong) {
    varomint::DockSettings s;
    s.iconSpacing = 6;
    s.iconRowOuterPadding = 0;
    const DockIconModel inbox = folder("/Users/me/Inbox");
    struct Case {
        int span;
        double folderLength, nextAt;
    };
    const Case cases[] = {{1, 48, 54 + 54}, {2, 98, 54 + 104}, {3, 148, 54 + 154}};
    for (const DockPosition edge : {DockPosition::bottom, DockPosition::left}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << int(edge) << " span " << c.span);
            DockRowContent content{.edge = edge, .pinned = {app("a"), inbox, app("b")}};
            if (c.span > 1) content.slotSpans.insert(inbox.id(), c.span);
            const DockRowPlan plan = DockRowPlan::assemble(s, content);
            ASSERT_EQ(plan.center.size(), 3);
            EXPECT_EQ(plan.center[1].span, c.span);
            EXPECT_EQ(plan.center[0].span, 1);
            const DockRowGeometry g = DockRowGeometry::layOut(plan, false);
            const bool h = varomint::isHorizontal(edge);
            const auto along = [h](const QRectF& r) { return h ? r.left() : r.top(); };
            const auto length = [h](const QRectF& r) { return h ? r.width() : r.height(); };
            const auto across = [h](const QRectF& r) { return h ? r.height() : r.width(); };
            EXPECT_DOUBLE_EQ(length(g.center[1]), c.folderLength);
            EXPECT_DOUBLE_EQ(across(g.center[1]), 48);
            EXPECT_DOUBLE_EQ(along(g.center[2]), c.nextAt);
            EXPECT_DOUBLE_EQ(g.centerContentLength, c.nextAt + 48);
        }
    }
}

// Only pinned tiles take several places: a span reported under a separator's or a spacer's
// id leaves them their own size.
TEST(DockRowSpanTest, SeparatorsAndSpacersKeepTheirSize) {
    varomint::DockSettings s;
    s.showDockSeparators = true;
    DockRowContent content{.pinned = {app("a"), separator("x"), spacer("y")}};
    const DockRowPlan before = DockRowPlan::assemble(s, content);
    ASSERT_EQ(before.center.size(), 3);
    for (const varomint::DockRowSlot& slot : before.center) content.slotSpans.insert(slot.id, 3);
    const DockRowPlan after = DockRowPlan::assemble(s, content);
    const DockRowGeometry g0 = DockRowGeometry::layOut(before, false), g1 = DockRowGeometry::layOut(after, false);
    EXPECT_EQ(after.center[0].span, 3);  // the application tile is a pinned tile
    EXPECT_EQ(g1.center[1].size(), g0.center[1].size());
    EXPECT_EQ(g1.center[2].size(), g0.center[2].size());
}

}  // namespace
