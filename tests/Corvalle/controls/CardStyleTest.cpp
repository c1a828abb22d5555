#include "Corvalle/controls/SettingsCardLayers.h"
#include "Corvalle/controls/SettingsColors.h"

#include <gtest/gtest.h>

namespace corvalle {
namespace {

TEST(CardStyle, TheSchemeChangesOnlyFillAndOutlineAndOnlyAHighlightHasAWash) {
    const SettingsColors light{.primary = Qt::black, .accent = QColor(0, 122, 255), .dark = false};
    const SettingsColors dark{.primary = Qt::white, .accent = QColor(10, 132, 255), .dark = true};
    const SettingsCardLayers l = settingsCardLayers(light, false);
    const SettingsCardLayers d = settingsCardLayers(dark, false);
    EXPECT_FALSE(l.wash);
    EXPECT_FALSE(d.wash);
    EXPECT_NEAR(l.fill.alphaF(), 0.05, 1e-3);
    EXPECT_NEAR(d.fill.alphaF(), 0.10, 1e-3);
    EXPECT_EQ(l.outline.rgb(), QColor(Qt::black).rgb());
    EXPECT_NEAR(l.outline.alphaF(), 0.18, 1e-3);
    EXPECT_EQ(d.outline.rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(d.outline.alphaF(), 0.24, 1e-3);
    EXPECT_DOUBLE_EQ(l.outlineWidth, 0.5);

    const SettingsCardLayers h = settingsCardLayers(light, true);
    ASSERT_TRUE(h.wash);
    EXPECT_EQ(h.wash->rgb(), light.accent.rgb());
    EXPECT_NEAR(h.wash->alphaF(), 0.45, 1e-3);
    EXPECT_EQ(h.fill, l.fill);
}

}  // namespace
}  // namespace corvalle
