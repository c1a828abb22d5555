#include "RowModels.h"

#include "VaroMint_Pro/dock/view/row/DragToAppTarget.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace dockrow_test;
using varomint::DockAppState;
using varomint::DragToAppTarget;

namespace {

DockAppState running(const char* id, const char* bundle) {
    DockAppState s;
    s.id = QString::fromLatin1(id);
    s.bundleIdentifier = QString::fromLatin1(bundle);
    return s;
}

TEST(DragToAppTargetTest, PinnedTilesComeFirstThenRunningOnesEachFromTheLastAndTheGapGoesToTheFirst) {
    const QList<DockIconModel> pinned{app("a"), separator("x"), app("b")};
    const QList<DockAppState> unpinned{running("r1", "com.r1"), running("r2", ""), running("r3", "com.r3")};
    const auto candidates = DragToAppTarget::candidates(pinned, unpinned);
    QStringList keys;
    for (const auto& c : candidates) keys << c.frameKey;
    EXPECT_EQ(keys, QStringList({"b-2", "a-0", "r3-r3", "r1-r1"}));  // no bundle, no candidate

    // Tiles 48 wide, 8 apart: b ends at 48, r3 starts at 56; growing by 4 makes them touch.
    const QHash<QString, QRectF> frames{{"a-0", {-200, 0, 48, 48}}, {"b-2", {0, 0, 48, 48}},
                                        {"r3-r3", {56, 0, 48, 48}}};
    const auto frame = [&](const QString& key) -> std::optional<QRectF> {
        const auto it = frames.constFind(key);
        return it == frames.cend() ? std::nullopt : std::optional(*it);
    };
    EXPECT_EQ(DragToAppTarget::at({51, 10}, candidates, frame, 8)->id, "b");
    EXPECT_EQ(DragToAppTarget::at({53, 10}, candidates, frame, 8)->id, "r3");
    EXPECT_FALSE(DragToAppTarget::at({400, 10}, candidates, frame, 8));  // r1 has no frame
}

TEST(DragToAppTargetTest, TheTargetIdChangesOnlyWhenItDiffersAndTheDropAreaFrameMovesRectangles) {
    varomint::DockSelectionState selection;
    int changes = 0;
    QObject::connect(&selection, &varomint::DockSelectionState::dragTargetIdChanged, [&] { ++changes; });
    DragToAppTarget::setTarget(selection, running("r1", "com.r1"));
    DragToAppTarget::setTarget(selection, running("r1", "com.r1"));
    EXPECT_EQ(selection.dragTargetId(), "r1");
    DragToAppTarget::setTarget(selection, std::nullopt);
    EXPECT_EQ(selection.dragTargetId(), std::nullopt);
    EXPECT_EQ(changes, 2);

    EXPECT_EQ(DragToAppTarget::dropAreaLocalFrame({110, 20, 48, 48}, QRectF(100, 5, 600, 60)), QRectF(10, 15, 48, 48));
    EXPECT_FALSE(DragToAppTarget::dropAreaLocalFrame({110, 20, 48, 48}, std::nullopt));
}

}  // namespace
