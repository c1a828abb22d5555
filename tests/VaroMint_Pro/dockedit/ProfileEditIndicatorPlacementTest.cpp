// Where the insertion bar stands for a slot, from the captured frames of the edited row.

#include "VaroMint_Pro/dock/view/edit/ProfileEditIndicatorPlacement.h"

#include "VaroMint_Pro/dock/view/row/DockRowIds.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace varomint;

DockIconModel tile(const char* id) { return DockIconModel(DockIconModel::Separator{id}); }

// A row of 48-point tiles 8 apart in a drop area from 100 to 500 along the axis:
//   0 tile A [100,148] | 1 leading boundary | 2 tile B [156,204] | 3 running anchor, running
//   tiles [212,260] and [268,316] | 4 Handoff anchor | 5 tile C, never measured | 6 tile D [324,372]
struct Row {
    bool measureA = true;
    bool running = true;
    bool dropArea = true;
    bool sections = false;
    bool vertical = false;
};

struct Case {
    const char* name;
    Row row;
    std::optional<DockZonePlacement> zone;
    qsizetype index;
    std::optional<double> offset;
};

std::optional<double> offsetFor(const Case& c) {
    const auto span = [&c](double lo, double hi) {
        return c.row.vertical ? QRectF(0, lo, 58, hi - lo) : QRectF(lo, 0, hi - lo, 58);
    };
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panels{screenMemory};
    DockFrameRegistry registry(panels);
    if (c.row.dropArea) registry.setFrame(dockrow::kPinnedDropAreaFrame, span(100, 500));
    if (c.row.measureA) registry.setFrame(dockrow::pinnedItemFrameId(0), span(100, 148));
    registry.setFrame(dockrow::pinnedItemFrameId(2), span(156, 204));
    registry.setFrame(dockrow::pinnedItemFrameId(5), span(220, 220.5));  // too thin to count
    registry.setFrame(dockrow::pinnedItemFrameId(6), span(324, 372));
    if (c.row.running) {
        registry.setFrame(dockrow::runningAppFrameId(0), span(212, 260));
        registry.setFrame(dockrow::runningAppFrameId(1), span(268, 316));
    }
    if (c.row.sections) {
        registry.setFrame(dockrow::kLeadingSectionFrame, span(20, 90));
        registry.setFrame(dockrow::kTrailingSectionFrame, span(510, 600));
    }
    const QList<DockIconModel> pinned{tile("A"),
                                      DockIconModel(DockZoneEdge::leading),
                                      tile("B"),
                                      DockIconModel(DockIconModel::RunningAppsAnchor{}),
                                      DockIconModel(DockIconModel::HandoffAnchor{}),
                                      tile("C"),
                                      tile("D")};
    const ProfileEditFrames frames(&registry, pinned, 2, c.row.vertical ? DockPosition::left : DockPosition::bottom);
    const ProfileEditIndicatorPlacement placement{frames, pinned, c.zone, 8, 48};
    return placement.offset(c.index);
}

TEST(ProfileEditIndicatorPlacementTest, BarCentresOnTheSlotBetweenMeasuredNeighbours) {
    constexpr Row kRow;
    constexpr Row kNoRunning{.running = false};
    constexpr Row kAUnmeasured{.measureA = false};
    constexpr Row kVertical{.vertical = true};
    const Case cases[] = {
        {"first slot: half a gap before the first tile", kRow, std::nullopt, 0, -6.5},
        {"after a tile: half a gap past its end", kRow, std::nullopt, 1, 49.5},
        {"a boundary stops the backward walk", kRow, std::nullopt, 2, 49.5},
        {"the forward walk passes a boundary", kAUnmeasured, std::nullopt, 1, 49.5},
        {"at the running anchor: on the section's leading edge", kRow, std::nullopt, 3, 109.5},
        {"after the running anchor: on the section's trailing edge", kRow, std::nullopt, 4, 213.5},
        {"Handoff anchor and a thin frame are passed over", kRow, std::nullopt, 6, 217.5},
        {"anchor without running tiles: the next measured tile's edge", kNoRunning, std::nullopt, 3, 221.5},
        {"after an anchor without running tiles: on the tile before it", kNoRunning, std::nullopt, 4, 101.5},
        {"slot past the models: after the last tile", kRow, std::nullopt, 7, 273.5},
        {"index beyond the models walks back from the last", kRow, std::nullopt, 12, 273.5},
        {"centre zone reads like no zone", kRow, DockZonePlacement::center, 1, 49.5},
        {"vertical dock measures along y", kVertical, std::nullopt, 4, 213.5},
        {"leading zone without its frame: the drop area's start", kRow, DockZonePlacement::leading, 4, -2.5},
        {"leading zone: half a gap past the leading section", Row{.sections = true}, DockZonePlacement::leading, 4,
         -8.5},
        {"trailing zone without its frame: the drop area's end", kRow, DockZonePlacement::trailing, 0, 397.5},
        {"trailing zone: half a gap before the trailing section", Row{.sections = true}, DockZonePlacement::trailing,
         0, 403.5},
        {"no drop area: nothing", Row{.dropArea = false}, std::nullopt, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(offsetFor(c), c.offset);
    }
}

TEST(ProfileEditIndicatorPlacementTest, WithoutAnyMeasuredTileSlotsStepByIconAndSpacing) {
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panels{screenMemory};
    DockFrameRegistry registry(panels);
    registry.setFrame(dockrow::kPinnedDropAreaFrame, QRectF(100, 0, 400, 58));
    const QList<DockIconModel> pinned{tile("A"), tile("B"), DockIconModel(DockIconModel::RunningAppsAnchor{})};
    const ProfileEditFrames frames(&registry, pinned, 0, DockPosition::bottom);
    const ProfileEditIndicatorPlacement placement{frames, pinned, std::nullopt, 8, 48};
    EXPECT_EQ(placement.offset(0), -2.5);
    EXPECT_EQ(placement.offset(2), 112 - 2.5);
    EXPECT_FALSE(placement.isRunningAppsAnchorSlot(-1));
    EXPECT_FALSE(placement.isRunningAppsAnchorSlot(3));
    EXPECT_TRUE(placement.isRunningAppsAnchorSlot(2));
}

}  // namespace
