#include "VaroMint_Pro/dock/window/TooltipGate.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

TooltipData tile() {
    return {.name = QStringLiteral("Safari"), .isFocused = true, .isMagnified = true, .anchor = QRectF(10, 20, 48, 48),
            .iconSize = 48, .maxScale = 1.6, .mediaInfo = MediaTooltipInfo{.title = QStringLiteral("Song")},
            .animationStyle = TooltipAnimationStyle::local, .anchorId = QStringLiteral("app-42")};
}

class TooltipGateTest : public ::testing::Test {
protected:
    TooltipGate gate(std::optional<TooltipData> tooltip = tile()) const {
        TooltipGate g{.tooltip = std::move(tooltip), .expansionController = &expansion, .dockNavController = &nav};
        g.overlay.textSize = 13;
        return g;
    }

    platform::test::SimScope sim;
    DockExpansionController expansion;
    DockNavController nav{nullptr};
};

TEST_F(TooltipGateTest, EachRefusalWithholdsTheTooltipWithoutGrace) {
    struct Case {
        const char* name;
        std::function<void(TooltipGate&)> refuse;
        std::function<void()> undo;
    };
    QUuid token;
    const Case cases[] = {
        {"tooltips off", [](TooltipGate& g) { g.enableTooltips = false; }, [] {}},
        {"a popover open", [&](TooltipGate&) { token = expansion.beginPopover(); }, [&] { expansion.endPopover(token); }},
        {"the second tier open", [&](TooltipGate&) { expansion.setState(DockExpansionState::superExpanded); },
         [&] { expansion.setState(DockExpansionState::expanded); }},
        {"navigation asked for a popover", [&](TooltipGate&) { nav.setPopoverRequestIndex(3); },
         [&] { nav.setPopoverRequestIndex(std::nullopt); }},
        {"the dock slid off screen", [](TooltipGate& g) { g.shouldSlideOffscreen = true; }, [] {}},
        {"content faded over a full-screen space", [](TooltipGate& g) { g.isContentFaded = true; }, [] {}},
    };
    for (const Case& c : cases) {
        TooltipGate g = gate();
        c.refuse(g);
        EXPECT_FALSE(g.passes()) << c.name;
        const TooltipOverlayInputs out = g.overlayInputs();
        EXPECT_FALSE(out.tooltip) << c.name;
        EXPECT_TRUE(out.dismissesWithoutGrace) << c.name;
        EXPECT_EQ(out.textSize, 13) << c.name;
        c.undo();
    }
    // With every refusal undone the tooltip passes again, exactly as the icon reported it.
    const TooltipOverlayInputs out = gate().overlayInputs();
    EXPECT_EQ(out.tooltip, tile());
    EXPECT_FALSE(out.dismissesWithoutGrace);
}

TEST_F(TooltipGateTest, NoTooltipPassesAsNoneWithTheNormalGrace) {
    const TooltipOverlayInputs out = gate(std::nullopt).overlayInputs();
    EXPECT_FALSE(out.tooltip);
    EXPECT_FALSE(out.dismissesWithoutGrace);
}

TEST_F(TooltipGateTest, DismissalGraceWithholdsUntilItRunsOut) {
    int changes = 0;
    QObject::connect(&expansion, &DockExpansionController::hasOpenPopoversChanged, [&] { ++changes; });
    expansion.holdPopoverGrace(0.3);
    EXPECT_FALSE(gate().passes());
    sim.exec().advance(299ms);
    EXPECT_FALSE(gate().passes());
    sim.exec().advance(2ms);
    EXPECT_TRUE(gate().passes());
    EXPECT_EQ(changes, 2);
}

}  // namespace
