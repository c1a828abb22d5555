#include "VaroMint_Pro/dock/view/modifiers/HostedContentAppear.h"
#include "VaroMint_Pro/dock/view/modifiers/UpdateOverlayLook.h"
#include "VaroMint_Pro/dock/view/root/DockDropActivity.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>

namespace dockview_test {
namespace {

using namespace std::chrono_literals;
using varomint::DockDropActivity;
using varomint::DockExpansionState;
using varomint::HostedContentAppear;
using varomint::UpdateOverlayLook;

TEST(UpdateOverlayLook, TheDockDimsAndFillsFromTheDownloadToTheInstallation) {
    using P = UpdateOverlayLook::Phase;
    const struct {
        P phase;
        double progress;
        UpdateOverlayLook look;
    } cases[] = {
        {P::downloading, 0.4, {0.3, false, 0.2}},
        {P::extracting, 0.4, {0.3, false, 0.7}},
        {P::readyToInstall, 0, {0.3, false, 1.0}},
        {P::installing, 0.9, {0.3, false, 1.0}},
        {P::idle, 0.4, {1.0, true, std::nullopt}},  // available, checking, no updates, an error
    };
    for (const auto& c : cases) EXPECT_EQ(UpdateOverlayLook::of(c.phase, c.progress), c.look) << int(c.phase);
}

TEST(HostedContentAppear, GrowsInOnceAndAtOnceWithAnimationsOff) {
    HostedContentAppear piece;
    EXPECT_DOUBLE_EQ(piece.scale(), 0.7);
    EXPECT_DOUBLE_EQ(piece.opacity(), 0);
    const auto first = piece.appear(1.0);
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->spring);
    EXPECT_DOUBLE_EQ(first->spring->response(), 0.3);
    EXPECT_DOUBLE_EQ(piece.scale(), 1);
    EXPECT_DOUBLE_EQ(piece.opacity(), 1);
    EXPECT_FALSE(piece.appear(1.0));  // the same piece again

    HostedContentAppear instant;
    const auto off = instant.appear(4.0);
    ASSERT_TRUE(off);
    EXPECT_FALSE(off->spring);
    EXPECT_DOUBLE_EQ(instant.scale(), 1);
}

class DockDropActivityTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    QList<bool> active;
    QList<bool> fileDrags;
    DockExpansionState expansion = DockExpansionState::expanded;
    bool autoHideAlways = false;
    int collapses = 0;
    DockDropActivity activity{platform::Platform::current().executor().main(),
                              {.setDockDropActive = [this](bool a) { active.append(a); },
                               .expansionState = [this] { return expansion; },
                               .collapse = [this] { ++collapses; },
                               .autoHideHidesDock = [this] { return autoHideAlways; },
                               .fileDrag = [this](bool begin) { fileDrags.append(begin); }}};
};

TEST_F(DockDropActivityTest, ADragThatComesBackWithinTheDelayKeepsTheDockActiveAndItsRememberedState) {
    activity.setDropTargeted(true);
    EXPECT_EQ(active, QList<bool>{true});
    EXPECT_EQ(activity.stateBeforeDrag(), DockExpansionState::expanded);
    expansion = DockExpansionState::superExpanded;  // the drag opened the dock further
    activity.setDropTargeted(false);
    sim.exec().advance(150ms);
    activity.setAnyChildZoneTargeted(true);
    activity.setAnyChildZoneTargeted(false);
    activity.setDropTargeted(true);
    EXPECT_EQ(activity.stateBeforeDrag(), DockExpansionState::expanded);  // the first entry's
    EXPECT_FALSE(active.contains(false));
    EXPECT_EQ(fileDrags, (QList<bool>{true, false, true}));

    // It ends: inactive 0.2 s later, and the dock it found at rest closes 0.5 s after that.
    activity.setDropTargeted(false);
    sim.exec().advance(199ms);
    EXPECT_FALSE(active.contains(false));
    sim.exec().advance(1ms);
    EXPECT_EQ(active.last(), false);
    EXPECT_FALSE(activity.stateBeforeDrag());
    sim.exec().advance(499ms);
    EXPECT_EQ(collapses, 0);
    sim.exec().advance(1ms);
    EXPECT_EQ(collapses, 1);
}

TEST_F(DockDropActivityTest, NoCollapseForADockFoundOpenOrHiddenByAutoHide) {
    expansion = DockExpansionState::superExpanded;
    activity.setDropTargeted(true);
    activity.setDropTargeted(false);
    sim.exec().advance(1s);
    EXPECT_EQ(collapses, 0);

    expansion = DockExpansionState::expanded;
    autoHideAlways = true;
    activity.setDropTargeted(true);
    activity.setDropTargeted(false);
    sim.exec().advance(1s);
    EXPECT_EQ(collapses, 0);
    // An unchanged flag is no change.
    const qsizetype drags = fileDrags.size();
    activity.setDropTargeted(false);
    EXPECT_EQ(fileDrags.size(), drags);
}

}  // namespace
}  // namespace dockview_test
