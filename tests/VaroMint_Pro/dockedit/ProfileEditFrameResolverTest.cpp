// Slots of drags that do not start at a pinned tile, from the frames alone.

#include "VaroMint_Pro/dock/view/edit/ProfileEditFrameResolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using varomint::DockPosition;
using varomint::ProfileEditFrameResolver;
using Frames = QList<ProfileEditFrameResolver::LocalFrame>;

// Three 48-point tiles 8 points apart in a drop area starting at x = 100 (step 56), or none.
ProfileEditFrameResolver resolver(bool withFrames, bool taskbar = false, DockPosition position = DockPosition::bottom) {
    ProfileEditFrameResolver r;
    r.dockPosition = position;
    r.iconSize = 48;
    r.spacing = 8;
    r.itemCount = 3;
    r.includesDropAreaWhitespace = taskbar;
    r.leadingDropOutset = taskbar ? 12 : 0;
    const bool vertical = position == DockPosition::left || position == DockPosition::right;
    r.dropAreaFrame = [vertical] { return vertical ? QRectF(0, 100, 58, 400) : QRectF(100, 0, 400, 58); };
    r.itemFrame = [withFrames, vertical](qsizetype i) -> std::optional<QRectF> {
        if (!withFrames) return std::nullopt;
        const double at = 100 + 56 * double(i);
        return vertical ? QRectF(5, at, 48, 48) : QRectF(at, 5, 48, 48);
    };
    return r;
}

QPointF at(double c) { return {c, 20}; }

TEST(ProfileEditFrameResolverTest, ItemFramesDecideTheSlotUpToOneStepPastTheLastTile) {
    const ProfileEditFrameResolver r = resolver(true);
    const Frames frames = r.localItemFrames(*r.dropAreaFrame());
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[1].rect, QRectF(56, 5, 48, 48));
    // Middles at 24, 80 and 136; the last tile ends at 160, one step further is 216.
    const struct {
        double c;
        std::optional<qsizetype> slot;
    } cases[] = {{-30, 0}, {23.9, 0}, {24, 1}, {79, 1}, {80, 2}, {136, 3}, {216, 3}, {216.5, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(r.slotFromItemFrames(frames, c.c), c.slot) << c.c;

    // The empty rest of a taskbar's drop area still takes drops at the end.
    const ProfileEditFrameResolver taskbar = resolver(true, true);
    EXPECT_EQ(taskbar.slotFromItemFrames(frames, 399), 3);
    EXPECT_EQ(taskbar.slotFromItemFrames(frames, 401), std::nullopt);

    // A frame a point long or less does not count; equal middles take the smaller index first.
    EXPECT_EQ(r.slotFromItemFrames({{2, QRectF(0, 0, 10, 10)}, {1, QRectF(0, 0, 10, 10)}}, 1), 1);
    ProfileEditFrameResolver thin = r;
    thin.itemFrame = [](qsizetype) { return QRectF(110, 5, 1, 48); };
    EXPECT_TRUE(thin.localItemFrames(*thin.dropAreaFrame()).isEmpty());
}

TEST(ProfileEditFrameResolverTest, WithoutFramesTheSlotIsTheNearestStepAndAPreviewKeepsItsOwn) {
    const ProfileEditFrameResolver r = resolver(false);
    const struct {
        qsizetype preview;
        bool noPreview;
        double c;
        qsizetype slot;
    } cases[] = {
        {0, true, 0, 0},     {0, true, 27.9, 0},  {0, true, 28, 1},    {0, true, 500, 3}, {0, true, -500, 0},
        // Inside the previewed slot's own span the preview stays.
        {1, false, 60, 1},   {1, false, 111, 1},
        // Past the previewed gap a coordinate counts one step less.
        {1, false, 140, 2},  {0, false, 84, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(r.slot(c.preview, c.noPreview, {}, at(c.c)), c.slot) << c.c;

    // The accepted span runs from the outset to itemCount steps (the drop area on a taskbar).
    EXPECT_TRUE(r.isInsideDropArea(0, true, {}, at(0)));
    EXPECT_TRUE(r.isInsideDropArea(0, true, {}, at(168)));
    EXPECT_FALSE(r.isInsideDropArea(0, true, {}, at(168.5)));
    EXPECT_FALSE(r.isInsideDropArea(0, true, {}, at(-1)));
    const ProfileEditFrameResolver taskbar = resolver(false, true);
    EXPECT_TRUE(taskbar.isInsideDropArea(0, true, {}, at(-12)));
    EXPECT_FALSE(taskbar.isInsideDropArea(0, true, {}, at(-12.5)));
    EXPECT_TRUE(taskbar.isInsideDropArea(0, true, {}, at(400)));
    EXPECT_TRUE(taskbar.isInsideDropArea(0, false, {}, at(-12)));  // the first slot's span reaches the outset
}

// A coordinate far outside any slot is clamped before it becomes an index.
TEST(ProfileEditFrameResolverTest, FarAndUndefinedCoordinatesGiveSlotsInRange) {
    const ProfileEditFrameResolver r = resolver(false);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(r.slot(0, true, {}, at(1e300)), 3);
    EXPECT_EQ(r.slot(0, true, {}, at(inf)), 3);
    EXPECT_EQ(r.slot(0, true, {}, at(-1e300)), 0);
    EXPECT_EQ(r.slot(0, true, {}, at(std::nan(""))), 0);
}

TEST(ProfileEditFrameResolverTest, DraggedFramesMoveAlongTheAxisOnlyAndNeedTheDropArea) {
    const ProfileEditFrameResolver vertical = resolver(true, false, DockPosition::left);
    // A running tile below the pinned tiles dragged up between the first and the second.
    const QRectF running(5, 300, 48, 48);
    EXPECT_EQ(vertical.slotForDraggedFrame(0, true, running, QSizeF(500, -200)), 1);
    EXPECT_EQ(vertical.slotForDraggedFrame(0, true, running, QSizeF(0, -10)), 3);
    EXPECT_EQ(vertical.slotForDraggedFrame(0, true, running, QSizeF(0, 100)), std::nullopt);

    ProfileEditFrameResolver noArea = resolver(true);
    noArea.dropAreaFrame = [] { return std::nullopt; };
    EXPECT_EQ(noArea.slotForDraggedFrame(0, true, QRectF(120, 5, 48, 48), QSizeF()), std::nullopt);
}

}  // namespace
