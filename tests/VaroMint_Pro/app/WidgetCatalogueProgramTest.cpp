#include "DockProgramFixture.h"

#include "fixtures/widgets/FakeWidgetProvider.h"

#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include <chrono>

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

namespace {

using varomint::WidgetOrientation;

// The running dock with one pinned widget stack of one widget; the dock counts the stack only
// while that widget can show at the stack's size and the dock's orientation.
class WidgetCatalogueProgramTest : public DockProgramTest {
protected:
    WidgetCatalogueProgramTest() { set(K::showDockEndTrash(), false); }

    // A new stack each time, so the dock's pinned list changes with it.
    void pinStack(varomint::WidgetStackSlotSize size, const QString& typeId) {
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            const QString id = QStringLiteral("probe-%1").arg(++pinned);
            profiles.stackEdits().addWidgetStack({id, std::nullopt, size, {{"I1", typeId}}});
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"),
                                                   varomint::DockItem(varomint::DockItem::WidgetStackReference{id})})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }
    varomint::DockContentCounts counts() {
        varomint::DockContainerView* c = container(mainKey());
        auto* root = c ? c->findChild<varomint::DockRootView*>() : nullptr;
        EXPECT_TRUE(root);
        return root ? root->rules().contentCounts() : varomint::DockContentCounts{};
    }
    int pinned = 0;
};

TEST_F(WidgetCatalogueProgramTest, TheDockCountsOnlyStacksWithAWidgetThatCanShow) {
    using S = varomint::WidgetStackSlotSize;
    const struct {
        const char* what;
        S size;
        const char* typeId;
        bool loaded;
        QList<WidgetOrientation> orientations;
        varomint::DockPosition position;
        std::int64_t stacks;
    } cases[] = {
        {"a built-in widget in a triple stack", S::triple, "battery", false, {}, varomint::DockPosition::bottom, 1},
        {"a plug-in of span 2 in a triple stack", S::triple, "com.example.narrow", true,
         {WidgetOrientation::horizontal, WidgetOrientation::vertical}, varomint::DockPosition::bottom, 0},
        {"the same plug-in in a double stack", S::double_, "com.example.narrow", true,
         {WidgetOrientation::horizontal, WidgetOrientation::vertical}, varomint::DockPosition::bottom, 1},
        {"a horizontal plug-in on a left dock", S::single, "com.example.wide", true, {WidgetOrientation::horizontal},
         varomint::DockPosition::left, 0},
        {"a horizontal plug-in on a bottom dock", S::single, "com.example.wide", true, {WidgetOrientation::horizontal},
         varomint::DockPosition::bottom, 1},
    };
    // The program is made first, so its marketplace is there to load the plug-ins into; it
    // launches with the first stack pinned.
    make();
    bool launched = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set(K::dockPosition(), c.position);
        varomint::WidgetMarketplace& marketplace = widgetMarketplace();
        for (const QString& id : marketplace.loadedProviders().keys()) marketplace.unregisterWidget(id);
        if (c.loaded) varomint::test::FakeWidgetProvider::registered(c.typeId, {.orientations = c.orientations}, marketplace);
        pinStack(c.size, c.typeId);
        if (!std::exchange(launched, true)) {
            delegate->applicationDidFinishLaunching();
            sim.exec().runUntilIdle();
        }
        sim.exec().advance(1s);
        settle();
        EXPECT_EQ(counts().widgetStackCount, c.stacks);
    }
}

}  // namespace
