#include "VaroMint_Pro/filetray/footer/FileTrayPageLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using varomint::DockPosition;
using varomint::FileTrayPageLayout;
using varomint::FileTrayPinnedFolder;

FileTrayPinnedFolder folder(const QString& id, std::optional<qint64> maxZoneSlots = std::nullopt) {
    return {.id = id, .path = "/srv/" + id, .displayName = id, .maxZoneSlots = maxZoneSlots};
}

FileTrayPageLayout layout(DockPosition position, double length, bool airDrop, QList<FileTrayPinnedFolder> folders = {},
                          double iconSize = 48) {
    return {.iconSize = iconSize,
            .spacing = 8,
            .referenceLength = length,
            .dockPosition = position,
            .showAirDropZone = airDrop,
            .pinnedFolders = std::move(folders)};
}

TEST(FileTrayPageLayout, DividesTheLengthAmongTheTrayTheAirDropZoneAndTheFolders) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        FileTrayPageLayout layout;
        double tray;
        int traySlots;
        double traySlotExtent;
        std::optional<double> airDrop;
    };
    const Case cases[] = {
        {"bottom, AirDrop on", layout(DockPosition::bottom, 600, true), 486, 9, 462.0 / 9, 106},
        {"bottom, AirDrop off", layout(DockPosition::bottom, 600, false), 600, 11, 572.0 / 11, std::nullopt},
        {"too short: the AirDrop zone shares equally", layout(DockPosition::bottom, 150, true), 71, 1, 63, 71},
        {"nothing measured yet", layout(DockPosition::top, 0, true), 56, 1, 48, 106},
        {"a length that is not a number counts as unmeasured", layout(DockPosition::bottom, nan, true), 56, 1, 48, 106},
        {"a tiny length still gives one slot of the icon size", layout(DockPosition::bottom, 10, false), 10, 1, 48,
         std::nullopt},
        {"small icons: the AirDrop zone keeps its 72 minimum", layout(DockPosition::bottom, 600, true, {}, 20), 520, 12,
         (520.0 - 8 - 22) / 12, 72},
        // A flexible folder shares the flexible length with the tray; one gap per folder.
        {"bottom with a flexible folder", layout(DockPosition::bottom, 600, true, {folder("a")}), (600 - 16 - 106) / 2.0,
         4, (239 - 8 - 6) / 4.0, 106},
        // Vertical docks set aside 25 for the section title.
        {"left dock", layout(DockPosition::left, 600, false), 600, 11, (575.0 - 8 - 20) / 11, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const varomint::FileTrayPagePlan plan = c.layout.plan();
        EXPECT_DOUBLE_EQ(plan.trayExtent, c.tray);
        EXPECT_EQ(plan.traySlots.count, c.traySlots);
        EXPECT_NEAR(plan.traySlots.extent, c.traySlotExtent, 1e-9);
        EXPECT_EQ(plan.airDropExtent.has_value(), c.airDrop.has_value());
        if (plan.airDropExtent && c.airDrop) {
            EXPECT_DOUBLE_EQ(*plan.airDropExtent, *c.airDrop);
        }
    }
}

TEST(FileTrayPageLayout, FoldersWithAFixedSlotCountTakeTheirOwnLength) {
    struct Case {
        const char* name;
        DockPosition position;
        std::optional<qint64> maxZoneSlots;
        double extent;  // 0: flexible, sharing the tray's length
        int slotCount;
    };
    const Case cases[] = {
        {"left dock, 3 slots", DockPosition::left, 3, 3 * 48 + 2 * 2 + 8 + 25, 3},
        {"bottom dock, 3 slots", DockPosition::bottom, 3, 3 * 48 + 2 * 2 + 8, 3},
        {"20 slots are capped at 12", DockPosition::bottom, 20, 12 * 48 + 11 * 2 + 8, 12},
        {"0 slots is flexible", DockPosition::bottom, 0, 0, 0},
        {"below 0 is flexible", DockPosition::right, -4, 0, 0},
        {"absent is flexible", DockPosition::top, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileTrayPageLayout page = layout(c.position, 1400, false, {folder("f", c.maxZoneSlots)});
        const varomint::FileTrayPagePlan plan = page.plan();
        ASSERT_EQ(plan.folders.size(), 1);
        const varomint::FileTrayPageFolderSection& section = plan.folders.front();
        if (c.extent > 0) {
            EXPECT_DOUBLE_EQ(section.extent, c.extent);
            EXPECT_EQ(section.sectionSlots.count, c.slotCount);
            EXPECT_DOUBLE_EQ(section.sectionSlots.extent, 48);
            EXPECT_DOUBLE_EQ(plan.trayExtent, 1400 - 8 - c.extent);
        } else {
            EXPECT_DOUBLE_EQ(section.extent, plan.trayExtent);
            EXPECT_DOUBLE_EQ(plan.trayExtent, (1400 - 8) / 2.0);
            EXPECT_EQ(section.sectionSlots, plan.traySlots);
        }
    }
}

TEST(FileTrayPageLayout, OnlyTheFirstThreeFoldersGetSectionsAndGaps) {
    const FileTrayPageLayout page =
        layout(DockPosition::bottom, 1000, false, {folder("a", 2), folder("b", 2), folder("c", 2), folder("d", 2)});
    const varomint::FileTrayPagePlan plan = page.plan();
    ASSERT_EQ(plan.folders.size(), 3);
    EXPECT_EQ(plan.folders.back().folder.id, "c");
    const double fixed = 3 * (2 * 48 + 2 + 8);
    EXPECT_DOUBLE_EQ(page.fixedSectionsExtent(), fixed);
    EXPECT_DOUBLE_EQ(plan.trayExtent, 1000 - 3 * 8 - fixed);
}

TEST(FileTrayPageLayout, SlotCountsStayBetweenOneAndTwelveForAnyExtent) {
    const FileTrayPageLayout page = layout(DockPosition::bottom, 600, false);
    struct Case {
        double extent;
        int count;
        double slotExtent;
    };
    const Case cases[] = {
        {56, 1, 48},
        {105, 1, 97},
        {106, 2, 48},
        {5000, 12, (5000.0 - 8 - 22) / 12},
        {-30, 1, 48},
        {std::numeric_limits<double>::infinity(), 12, std::numeric_limits<double>::infinity()},
        {std::numeric_limits<double>::quiet_NaN(), 1, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extent);
        const varomint::FileTraySectionSlots result = page.slotCount(c.extent);
        EXPECT_EQ(result.count, c.count);
        EXPECT_DOUBLE_EQ(result.extent, c.slotExtent);
    }
}

}  // namespace
