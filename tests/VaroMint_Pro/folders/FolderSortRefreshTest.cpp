#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/folders/FolderSortRefresh.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

using varomint::FolderSortDirection;
using varomint::FolderSortOrder;
using varomint::FolderSortRefresh;

TEST(FolderSortRefresh, SlowOrdersAndLongNameListsSortInTheBackground) {
    using O = FolderSortOrder;
    using D = FolderSortDirection;
    struct Case {
        O order;
        D direction;
        qsizetype count;
        bool background;
    };
    const Case cases[] = {
        {O::size, D::descending, 1, true},      {O::kind, D::ascending, 0, true},
        {O::name, D::descending, 300, false},   {O::name, D::ascending, 301, true},
        {O::dateModified, D::ascending, 10000, false}, {O::size, D::none, 10000, false},
        {O::name, D::none, 10000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.order) << "/" << int(c.direction) << "/" << c.count);
        EXPECT_EQ(varomint::sortsInBackground(c.order, c.direction, c.count), c.background);
    }
}

class FolderSortRefreshTest : public ::testing::Test {
protected:
    void start(FolderSortRefresh& slot, const QString& label) {
        slot.start<QString>([label] { return label; }, [this](QString result) { delivered.push_back(result); });
    }

    platform::test::SimScope sim;
    QStringList delivered;
};

TEST_F(FolderSortRefreshTest, OnlyTheLatestWorkDeliversItsResult) {
    FolderSortRefresh slot(sim.platform().executor());
    start(slot, "first sort");
    start(slot, "subfolder load");
    EXPECT_TRUE(slot.isPending());
    sim.exec().runUntilIdle();
    EXPECT_EQ(delivered, QStringList{"subfolder load"});
    EXPECT_FALSE(slot.isPending());

    start(slot, "cancelled");
    slot.cancel();
    EXPECT_FALSE(slot.isPending());
    sim.exec().runUntilIdle();
    EXPECT_EQ(delivered, QStringList{"subfolder load"});
}

TEST_F(FolderSortRefreshTest, AResultArrivingAfterTheViewWentAwayIsDropped) {
    auto slot = std::make_unique<FolderSortRefresh>(sim.platform().executor());
    start(*slot, "late");
    slot.reset();
    sim.exec().runUntilIdle();
    EXPECT_TRUE(delivered.isEmpty());
}

}  // namespace
