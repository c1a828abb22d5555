#include "ContainerTestSupport.h"

#include "VaroMint_Pro/dock/window/DockBackgroundChoice.h"

#include <gtest/gtest.h>

using namespace varomint;

namespace {

TEST(DockBackgroundChoice, TaskbarAlwaysAndCrestOnlyWithEverythingInPlace) {
    DockSettings crest = dockcontainertest::defaults();
    crest.dockLiquidCrestEnabled = true;
    crest.appearance.enableMagnification = true;
    crest.dockBackgroundStyle = DockBackgroundStyle::liquidGlass;
    EXPECT_EQ(chooseDockBackground(crest, true, true), DockBackgroundKind::liquidCrest);
    EXPECT_EQ(chooseDockBackground(crest, true, false), DockBackgroundKind::elastic);
    EXPECT_EQ(chooseDockBackground(crest, false, true), DockBackgroundKind::elastic);

    DockSettings noMagnification = crest;
    noMagnification.appearance.enableMagnification = false;
    EXPECT_EQ(chooseDockBackground(noMagnification, true, true), DockBackgroundKind::elastic);

    DockSettings taskbar = crest;
    taskbar.dockStyle = DockStyle::taskbar;
    EXPECT_EQ(chooseDockBackground(taskbar, true, true), DockBackgroundKind::taskbar);
}

TEST(DockBackgroundChoice, ConfigurationFieldForField) {
    DockSettings s = dockcontainertest::defaults();
    s.dockBackgroundStyleDockOnly = true;
    s.dockBackgroundBorderOpacity = 0.3;
    s.panelBackgroundBorderWidth = 2.5;
    s.dockBackgroundLightOverlay = 0.4;
    s.glassBackingOpacity = 0.7;
    s.solidBackgroundColor = {0.1, 0.2, 0.3};
    const DockBackgroundConfiguration c = dockBackgroundConfiguration(s);
    EXPECT_TRUE(c.dockOnly);
    EXPECT_EQ(c.borderOpacity, 0.3);
    EXPECT_EQ(c.panelBorderWidth, 2.5);
    EXPECT_EQ(c.lightOverlayOpacity, 0.4);
    EXPECT_EQ(c.glassBackingOpacity, 0.7);
    EXPECT_EQ(c.solidColor, (CodableColor{0.1, 0.2, 0.3}));
}

}  // namespace
