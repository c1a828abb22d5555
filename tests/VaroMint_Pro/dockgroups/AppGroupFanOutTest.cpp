#include "VaroMint_Pro/dock/groups/AppGroupFanOutLayout.h"
#include "VaroMint_Pro/dock/groups/AppGroupHoverTitle.h"

#include <gtest/gtest.h>

namespace dockgroups_test {
namespace {

using varomint::AppGroupFanOutLayout;
using varomint::AppGroupHoverTitle;
using varomint::DockItem;

TEST(AppGroupFanOutTest, OneRowUpToEightMembersThenASquareGridThatScrollsBeyondSixRows) {
    struct Case {
        qsizetype members;
        int columns, rows, visibleRows;
        double gridWidth, panelWidth, panelMaxWidth;
    };
    // "fanOutIconSize" 40 and "iconSpacing" 4, the defaults.
    for (const Case c : {Case{0, 1, 0, 0, 48, 64, 360}, Case{1, 1, 1, 1, 48, 64, 360}, Case{8, 8, 1, 1, 356, 372, 372},
                         Case{9, 3, 3, 3, 136, 152, 360}, Case{16, 4, 4, 4, 180, 196, 360},
                         Case{42, 7, 6, 6, 312, 328, 360}, Case{43, 7, 7, 6, 312, 328, 360},
                         Case{50, 8, 7, 6, 356, 372, 372}, Case{200, 8, 25, 6, 356, 372, 372}}) {
        const auto l = AppGroupFanOutLayout::of(c.members, 40, 4);
        EXPECT_EQ(l.columns, c.columns) << c.members;
        EXPECT_EQ(l.rows, c.rows) << c.members;
        EXPECT_EQ(l.visibleRows, c.visibleRows) << c.members;
        EXPECT_EQ(l.scrolls(), c.rows > 6) << c.members;
        EXPECT_DOUBLE_EQ(l.gridWidth, c.gridWidth) << c.members;
        EXPECT_DOUBLE_EQ(l.panelWidth, c.panelWidth) << c.members;
        EXPECT_DOUBLE_EQ(l.panelMaxWidth, c.panelMaxWidth) << c.members;
    }
    EXPECT_DOUBLE_EQ(AppGroupFanOutLayout::of(3, 40, 2).titleSpacing, 6);
    EXPECT_DOUBLE_EQ(AppGroupFanOutLayout::of(3, 40, 12).titleSpacing, 8);
    EXPECT_DOUBLE_EQ(AppGroupFanOutLayout::memberIconSize(true, 64), 64);
    EXPECT_DOUBLE_EQ(AppGroupFanOutLayout::memberIconSize(false, 64), 40);
    EXPECT_DOUBLE_EQ(AppGroupFanOutLayout::memberIconSize(false, 32), 32);
}

TEST(AppGroupFanOutTest, TheHoverTitleNamesTheHoveredMemberElseTheActiveOne) {
    const DockItem mail = DockItem::App{"com.apple.mail", "Mail", {}, {}};
    const DockItem notes = DockItem::App{"com.apple.Notes", "Notes", {}, {}};
    const AppGroupHoverTitle title{.groupName = "Work", .items = {mail, notes}};

    EXPECT_EQ(title.shownMember(notes.id(), mail)->id(), notes.id());
    EXPECT_EQ(title.shownMember(QStringLiteral("app:gone"), mail)->id(), mail.id());
    EXPECT_FALSE(title.shownMember(std::nullopt, std::nullopt));

    const auto named = title.content(notes, {Qt::red});
    EXPECT_EQ(named.title, "Work");
    EXPECT_EQ(named.value, "Notes");
    EXPECT_TRUE(named.isActive);
    EXPECT_EQ(named.valueColors.size(), 1);
    const auto alone = title.content(std::nullopt, {Qt::red});
    EXPECT_EQ(alone.value, std::nullopt);
    EXPECT_FALSE(alone.isActive);
    EXPECT_TRUE(alone.reservesValueSpace);
    EXPECT_TRUE(alone.valueColors.isEmpty());
}

}  // namespace
}  // namespace dockgroups_test
