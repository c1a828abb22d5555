#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/HoverTracker.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "support/PointerEvents.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <thread>

using namespace varomint;

namespace {

TEST(SettingBindingTest, ReadsWritesAndFollowsOnTheMainQueue) {
    platform::test::SimScope sim;
    QWidget owner;
    std::vector<double> seen;
    auto* binding = new SettingBinding<double>(&owner, SettingsKeys::panelCornerRadius(), [&](double v) { seen.push_back(v); });
    EXPECT_EQ(binding->value(), 22);
    binding->setValue(30);
    EXPECT_TRUE(seen.empty());  // delivered on the main queue, not inside the write
    sim.exec().runUntilIdle();
    EXPECT_EQ(seen, std::vector<double>{30});
    // A write from another thread arrives the same way.
    std::thread([] { Defaults::standard().set(SettingsKeys::panelCornerRadius(), 12.0); }).join();
    sim.exec().runUntilIdle();
    EXPECT_EQ(seen, (std::vector<double>{30, 12}));
    delete binding;
    Defaults::standard().set(SettingsKeys::panelCornerRadius(), 14.0);
    sim.exec().runUntilIdle();
    EXPECT_EQ(seen.size(), 2u);
}

TEST(HoverTrackerTest, FollowsEnterLeaveAndHiding) {
    QWidget widget;
    widget.resize(50, 50);
    widget.show();
    auto* hover = new HoverTracker(&widget);
    int changes = 0;
    QObject::connect(hover, &HoverTracker::hoveredChanged, [&] { ++changes; });
    pointer::enter(widget, QPointF(5, 5));
    EXPECT_TRUE(hover->isHovered());
    widget.hide();
    EXPECT_FALSE(hover->isHovered());
    EXPECT_EQ(changes, 2);
}

}  // namespace
