#include "Platform/core/Platform.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/folders/accordion/AccordionSlot.h"
#include "VaroMint_Pro/folders/accordion/FolderAccordionContents.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using varomint::AccordionSlot;
using varomint::DockItem;
using varomint::FolderAccordionContents;
using varomint::FolderSort;
using varomint::FolderSortDirection;
using varomint::FolderSortOrder;

// Items as a scan gives them, newest first, named so that A to Z is the reverse order.
QList<DockItem> receivedItems(int count) {
    QList<DockItem> items;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("f%1").arg(count - i, 4, 10, QChar(u'0'));
        items.push_back(DockItem::File{QStringLiteral("/home/u/Downloads/") + name, name, std::nullopt});
    }
    return items;
}

QStringList namesOf(const QList<DockItem>& items) {
    QStringList names;
    for (const DockItem& item : items) names.push_back(item.displayName());
    return names;
}

class FolderAccordionContentsTest : public ::testing::Test {
protected:
    FolderAccordionContents arranged(const QList<DockItem>& items, FolderSort sort) {
        return FolderAccordionContents::arranged(sim.platform().fileSystem(), items, sort);
    }
    platform::test::SimScope sim;
};

TEST_F(FolderAccordionContentsTest, ShowsTheFirstNineSortedItemsAndCountsTheRest) {
    const FolderSort byName{FolderSortOrder::name, FolderSortDirection::descending};
    struct Case {
        int count;
        int shown;
        int overflow;
        bool sorted;
    };
    const Case cases[] = {
        {0, 0, 0, true},    {1, 1, 0, true},    {9, 9, 0, true},
        {10, 9, 1, true},   {400, 9, 391, true}, {401, 9, 392, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const QList<DockItem> items = receivedItems(c.count);
        const FolderAccordionContents contents = arranged(items, byName);
        EXPECT_EQ(contents.displayItems.size(), c.shown);
        EXPECT_EQ(contents.overflowCount, c.overflow);
        // A to Z is the reverse of the received order, so the two are told apart.
        QList<DockItem> expected = items;
        if (c.sorted) std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(contents.displayItems, expected.mid(0, c.shown));
    }
}

TEST_F(FolderAccordionContentsTest, FollowsTheFolderDirection) {
    const QList<DockItem> items = receivedItems(4);  // f0004 f0003 f0002 f0001
    struct Case {
        FolderSort sort;
        QStringList names;
    };
    const Case cases[] = {
        {{FolderSortOrder::name, FolderSortDirection::none}, {"f0004", "f0003", "f0002", "f0001"}},
        {{FolderSortOrder::name, FolderSortDirection::descending}, {"f0001", "f0002", "f0003", "f0004"}},
        {{FolderSortOrder::name, FolderSortDirection::ascending}, {"f0004", "f0003", "f0002", "f0001"}},
        {{FolderSortOrder::dateModified, FolderSortDirection::descending}, {"f0004", "f0003", "f0002", "f0001"}},
        {{FolderSortOrder::dateModified, FolderSortDirection::ascending}, {"f0001", "f0002", "f0003", "f0004"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.sort.order) * 10 + int(c.sort.direction));
        EXPECT_EQ(namesOf(arranged(items, c.sort).displayItems), c.names);
    }
}

TEST(AccordionSlots, ItemSlotsInOrderThenTheOpenFolderSlot) {
    // Two items of one name but different paths keep separate fan.
    const QList<DockItem> items{DockItem::File{"/a/Notes", "Notes", std::nullopt},
                                DockItem::File{"/b/Notes", "Notes", std::nullopt},
                                DockItem::Folder{"/a/Photos", "Photos", std::nullopt}};
    const std::vector<AccordionSlot> fan = varomint::accordionSlots(items);
    ASSERT_EQ(fan.size(), 4u);
    QStringList ids;
    for (const AccordionSlot& slot : fan) ids.push_back(slot.id);
    EXPECT_EQ(ids, (QStringList{"item-" + items[0].id(), "item-" + items[1].id(), "item-" + items[2].id(),
                                "open-folder"}));
    EXPECT_NE(fan[0].id, fan[1].id);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fan[std::size_t(i)].item, items[i]);
    EXPECT_TRUE(fan[3].isOpenFolder());

    const std::vector<AccordionSlot> bare = varomint::accordionSlots({});
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_TRUE(bare[0].isOpenFolder());
}

}  // namespace
