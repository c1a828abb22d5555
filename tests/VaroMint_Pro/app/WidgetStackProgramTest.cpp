#include "DockProgramFixture.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/widgets/content/WidgetSymbolContent.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"

#include <QWheelEvent>
#include "VaroMint_Pro/dock/icons/tooltips/TooltipOverlay.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"

#include "Platform/sim/SimInput.h"

#include <QEnterEvent>

#include <chrono>

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

namespace {

// The program with a profile pinning Mail and a stack of three widgets whose home is the clock.
class WidgetStackProgramTest : public DockProgramTest {
protected:
    WidgetStackProgramTest() {
        varomint::WidgetStackConfig stack;
        stack.id = QStringLiteral("stack-home");
        stack.slotSize = varomint::WidgetStackSlotSize::double_;
        for (const char* type : {"clock", "battery", "weather"})
            stack.widgetInstances.append({.id = QString::fromLatin1(type) + "-1", .typeId = QString::fromLatin1(type)});
        stack.primaryIndex = 0;
        varomint::DockProfileManager& profiles = varomint::DockProfileManager::shared();
        profiles.addWidgetStack(stack);
        profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"),
                                               varomint::DockItem::WidgetStackReference{stack.id}})});
        profiles.setActiveProfile(QStringLiteral("home"));
        set(K::widgetAutoReturnDelay(), 4.0);
    }

    varomint::WidgetStackView* tile() { return stackTile(QStringLiteral("stack-home")); }
    // What the tile draws now: the type of its page's widget.
    QString shownWidget() {
        varomint::WidgetStackView* view = tile();
        auto* content = view ? qobject_cast<varomint::WidgetSymbolContent*>(view->pageContentWidget()) : nullptr;
        return content ? content->typeId() : QString();
    }
    // The pointer comes to rest on the tile (where the dock's frame registry has it), then one
    // notch of a plain wheel there.
    void scrollOverTile(int angle) {
        varomint::WidgetStackView* view = tile();
        ASSERT_TRUE(view);
        turnWheelOver(*view, angle);
    }
};

TEST_F(WidgetStackProgramTest, TheStackPagesOnScrollAndReturnsToItsHomeAfterTheDelay) {
    launch();
    sim.exec().advance(2s);
    settle();
    ASSERT_TRUE(tile());
    EXPECT_EQ(shownWidget(), "clock");
    EXPECT_EQ(tile()->tileID(), "widgetStack-stack-home");

    scrollOverTile(-120);
    EXPECT_EQ(tile()->context().activeIndex, 1);
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(shownWidget(), "battery");
    // Resting on the tile names its widget in the dock's tooltip.
    const auto& tooltip = container(mainKey())->tooltipOverlay()->inputs().tooltip;
    ASSERT_TRUE(tooltip.has_value());
    EXPECT_EQ(tooltip->name, "Battery");
    EXPECT_EQ(tooltip->anchorId, "widgetStack-stack-home");
    // Paging stays with the dock: the library keeps the stack as it was saved.
    EXPECT_EQ(varomint::DockProfileManager::shared().widgetStackConfig("stack-home")->activeIndex, 0);

    sim.exec().advance(2s);
    settle();
    EXPECT_EQ(shownWidget(), "battery");
    sim.exec().advance(2s);
    settle();
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(tile()->context().activeIndex, 0);
    EXPECT_EQ(shownWidget(), "clock");
}

}  // namespace
