#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/dock/window/FileTrayDragEndObserver.h"

#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"

#include "Platform/test/SimScope.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct DragEndCase {
    const char* name;
    std::optional<QUuid> before;                 // the tray's drag id when the observer starts
    std::vector<std::optional<QUuid>> changes;  // what the tray's drag id becomes, in order
    int ends;                                    // how many drag ends are told
};

const QUuid kA = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000a}"));
const QUuid kB = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000b}"));

class FileTrayDragEndObserverTest : public ::testing::TestWithParam<DragEndCase> {};

INSTANTIATE_TEST_SUITE_P(
    Changes, FileTrayDragEndObserverTest,
    ::testing::Values(DragEndCase{"AStartIsNoEnd", std::nullopt, {kA}, 0},
                      DragEndCase{"AStartedDragEnding", std::nullopt, {kA, std::nullopt}, 1},
                      DragEndCase{"ADragRunningWhenWatchingBeganEnding", kA, {std::nullopt}, 1},
                      DragEndCase{"OneDragGivingWayToAnother", kA, {kB}, 0},
                      DragEndCase{"TwoDragsOneAfterTheOther", std::nullopt, {kA, std::nullopt, kB, std::nullopt}, 2}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_P(FileTrayDragEndObserverTest, TellsOnlyWhenADragOutOfTheTrayHasJustEnded) {
    const DragEndCase& run = GetParam();
    platform::test::SimScope sim;
    varomint::FileTrayStorage storage(sim.platform());
    varomint::FileTrayPinnedFolderContentStore folderContents;
    varomint::FileTrayState state(storage, folderContents, sim.platform());
    state.setDraggingFromTrayId(run.before);
    int ends = 0;
    varomint::FileTrayDragEndObserver observer(state, [&ends] { ++ends; });
    for (const std::optional<QUuid>& id : run.changes) state.setDraggingFromTrayId(id);
    EXPECT_EQ(ends, run.ends);
}

}  // namespace
