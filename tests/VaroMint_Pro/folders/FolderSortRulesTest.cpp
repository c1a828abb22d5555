#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "VaroMint_Pro/folders/FolderAccessState.h"
#include "VaroMint_Pro/folders/FolderSort.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <gtest/gtest.h>

namespace {

using varomint::FolderSort;
using varomint::FolderSortDirection;
using varomint::FolderSortOrder;
namespace SettingsKeys = varomint::SettingsKeys;

const QString kPath = QStringLiteral("/home/ada/Downloads");
const QString kOther = QStringLiteral("/home/ada/Music");

TEST(FolderSortTexts, EveryOrderHasItsSymbolAndEveryDirectionItsTooltip) {
    EXPECT_EQ(varomint::symbolName(FolderSortOrder::dateModified), "calendar");
    EXPECT_EQ(varomint::symbolName(FolderSortOrder::name), "textformat.abc");
    EXPECT_EQ(varomint::symbolName(FolderSortOrder::size), "scalemass");
    EXPECT_EQ(varomint::symbolName(FolderSortOrder::kind), "doc");
    EXPECT_EQ(varomint::tooltip(FolderSortDirection::ascending), "Ascending");
    EXPECT_EQ(varomint::tooltip(FolderSortDirection::descending), "Descending");
    EXPECT_EQ(varomint::tooltip(FolderSortDirection::none), "No sorting");
}

TEST(FolderSortRule, EntriesOfTheThreeMapsCombine) {
    struct Case {
        const char* what;
        QMap<QString, FolderSortOrder> orders;
        QMap<QString, bool> reversed;
        QMap<QString, bool> disabled;
        FolderSort expected;
    };
    using D = FolderSortDirection;
    const Case cases[] = {
        {"no entries", {}, {}, {}, {FolderSortOrder::dateModified, D::descending}},
        {"order only", {{kPath, FolderSortOrder::kind}}, {}, {}, {FolderSortOrder::kind, D::descending}},
        {"reversed", {{kPath, FolderSortOrder::size}}, {{kPath, true}}, {}, {FolderSortOrder::size, D::ascending}},
        {"reversed false", {}, {{kPath, false}}, {}, {FolderSortOrder::dateModified, D::descending}},
        {"disabled wins", {{kPath, FolderSortOrder::name}}, {{kPath, true}}, {{kPath, true}}, {FolderSortOrder::name, D::none}},
        {"disabled false", {}, {}, {{kPath, false}}, {FolderSortOrder::dateModified, D::descending}},
        {"another folder's entries", {{kOther, FolderSortOrder::name}}, {{kOther, true}}, {{kOther, true}},
         {FolderSortOrder::dateModified, D::descending}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FolderSort::effective(kPath, c.orders, c.reversed, c.disabled), c.expected);
    }
}

class FolderSettingsTest : public ::testing::Test {
protected:
    FolderSort read(const QString& path = kPath) const { return FolderSort::read(defaults, path); }

    platform::InMemoryDefaultsDomain domain{"com.varomintpro.VaroMintPro"};
    varomint::Defaults defaults{domain};
};

TEST_F(FolderSettingsTest, AFolderNeverConfiguredCyclesThroughTheThreeDirections) {
    using D = FolderSortDirection;
    for (D expected : {D::none, D::ascending, D::descending, D::none}) {
        FolderSort::cycleDirection(defaults, kPath);
        EXPECT_EQ(read().direction, expected);
    }
    EXPECT_EQ(read(kOther), FolderSort());
}

TEST_F(FolderSettingsTest, StoringADirectionWritesTheTwoFlagsByItsRule) {
    struct Case {
        FolderSortDirection direction;
        QMap<QString, bool> reversed, disabled;  // after starting from reversed and disabled
    };
    const Case cases[] = {
        {FolderSortDirection::none, {{kPath, true}}, {{kPath, true}}},
        {FolderSortDirection::ascending, {{kPath, true}}, {{kPath, false}}},
        {FolderSortDirection::descending, {{kPath, false}}, {{kPath, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.direction));
        defaults.set(SettingsKeys::folderSortReversed(), {{kPath, true}});
        defaults.set(SettingsKeys::folderSortDisabled(), {{kPath, true}});
        FolderSort::storeDirection(defaults, kPath, c.direction);
        EXPECT_EQ(defaults.get(SettingsKeys::folderSortReversed()), c.reversed);
        EXPECT_EQ(defaults.get(SettingsKeys::folderSortDisabled()), c.disabled);
        EXPECT_EQ(read().direction, c.direction);
    }
}

TEST_F(FolderSettingsTest, ChoosingAnOrderTurnsSortingBackOnInTheStoredDirection) {
    defaults.set(SettingsKeys::folderSortReversed(), {{kPath, true}, {kOther, true}});
    defaults.set(SettingsKeys::folderSortDisabled(), {{kPath, true}, {kOther, true}});
    ASSERT_EQ(read().direction, FolderSortDirection::none);
    FolderSort::chooseOrder(defaults, kPath, FolderSortOrder::size);
    EXPECT_EQ(read(), (FolderSort{FolderSortOrder::size, FolderSortDirection::ascending}));
    EXPECT_EQ(read(kOther), (FolderSort{FolderSortOrder::dateModified, FolderSortDirection::none}));

    // Choosing an order of a sorting folder leaves its flags as they are.
    FolderSort::storeDirection(defaults, kPath, FolderSortDirection::descending);
    FolderSort::chooseOrder(defaults, kPath, FolderSortOrder::kind);
    EXPECT_EQ(read(), (FolderSort{FolderSortOrder::kind, FolderSortDirection::descending}));
}

TEST_F(FolderSettingsTest, TheCountBadgeToggleAddsAndRemovesOnlyItsOwnPath) {
    defaults.set(SettingsKeys::folderBadgeEnabledPaths(), {kOther});
    varomint::setShowsItemCountBadge(defaults, kPath, true);
    EXPECT_EQ(defaults.get(SettingsKeys::folderBadgeEnabledPaths()), (QSet<QString>{kPath, kOther}));
    EXPECT_TRUE(varomint::showsItemCountBadge(defaults, kPath));
    varomint::setShowsItemCountBadge(defaults, kPath, false);
    EXPECT_EQ(defaults.get(SettingsKeys::folderBadgeEnabledPaths()), QSet<QString>{kOther});
    EXPECT_FALSE(varomint::showsItemCountBadge(defaults, kPath));
}

}  // namespace
