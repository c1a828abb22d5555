#include "PanelTestSupport.h"

#include "VaroMint_Pro/panels/DrawerContainer.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingsvalues/PanelColorSchemeOverride.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/panels/PanelKeys.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>

#include <gtest/gtest.h>

using namespace paneltest;
using namespace varomint;

namespace {

TEST(DrawerContainerTest, RadiusIsFourLessThanThePanelsAndAtLeastEight) {
    struct Case {
        double panel, drawer;
    };
    for (const Case c : {Case{12, 8}, Case{10, 8}, Case{22, 18}, Case{30, 26}}) EXPECT_EQ(drawerCornerRadius(c.panel), c.drawer);
}

class PanelSectionTest : public ::testing::Test, public PanelFixture {};

TEST_F(PanelSectionTest, HeadersBordersAndInsets) {
    const PanelSpacingMetrics spacing{8};
    PanelSection framed(QStringLiteral("Windows"), false, false, std::nullopt, spacing, content(100, 40));
    ASSERT_TRUE(framed.headerLabel());
    EXPECT_EQ(static_cast<QLabel*>(framed.headerLabel())->text(), QStringLiteral("WINDOWS"));
    ASSERT_TRUE(framed.drawer());
    EXPECT_EQ(framed.drawer()->layout()->contentsMargins(), QMargins(8, 8, 8, 8));
    EXPECT_EQ(framed.layout()->spacing(), 4);

    PanelSection custom(std::nullopt, false, true, QMargins(2, 3, 4, 5), spacing, content(100, 40));
    EXPECT_FALSE(custom.headerLabel());
    EXPECT_EQ(custom.layout()->count(), 1);  // no header row, no gap above the body
    EXPECT_EQ(custom.drawer()->layout()->contentsMargins(), QMargins(2, 3, 4, 5));

    PanelSection borderless(std::nullopt, true, false, QMargins(2, 3, 4, 5), spacing, content(100, 40));
    EXPECT_FALSE(borderless.drawer());
    EXPECT_EQ(borderless.sizeHint(), QSize(100, 40));  // no margin, even with insets given
}

// A dark panel on a light system (and the other way round) keeps its headers readable.
TEST_F(PanelSectionTest, HeaderTakesThePanelsSchemeNotTheSystems) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const bool dark = scheme == ColorScheme::dark;
        Defaults::standard().set(SettingsKeys::panelColorScheme(),
                                 dark ? PanelColorSchemeOverride::dark : PanelColorSchemeOverride::light);
        ASSERT_EQ(panelColorScheme(), scheme);
        PanelSection section(QStringLiteral("Results"), false, false, std::nullopt, {8}, content(100, 40));
        ASSERT_TRUE(section.headerLabel());
        EXPECT_EQ(section.headerLabel()->palette().color(QPalette::WindowText), secondaryColor(scheme)) << dark;
    }
}

TEST_F(PanelSectionTest, LayoutWidthStaysBetweenItsBounds) {
    PanelLayout narrow(240, 360, {8}, nullptr);
    narrow.addWidget(content(100, 40));
    EXPECT_EQ(narrow.sizeHint().width(), 240);
    PanelLayout wide(240, 360, {8}, nullptr);
    wide.addWidget(content(600, 40));
    EXPECT_EQ(wide.sizeHint().width(), 360);
    PanelLayout natural(240, 360, {8}, nullptr);
    natural.addWidget(content(280, 40));
    EXPECT_EQ(natural.sizeHint(), QSize(296, 56));  // the content plus the margin on each side
}

TEST_F(PanelSectionTest, DrawersFollowTheCornerRadiusSetting) {
    DrawerContainer drawer(false, true, content(100, 40));
    EXPECT_EQ(drawer.cornerRadius(), 18);
    Defaults::standard().set(SettingsKeys::panelCornerRadius(), 30.0);
    settle();
    EXPECT_EQ(drawer.cornerRadius(), 26);
}

// A content that covers every pixel it has.
class OpaqueContent : public FixedContent {
public:
    using FixedContent::FixedContent;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::red); }
};

TEST_F(PanelSectionTest, DrawersClipTheirContentWithASmoothEdge) {
    // In a window of its own, as in a panel.
    QWidget window;
    window.setAttribute(Qt::WA_TranslucentBackground);
    auto* drawer = new DrawerContainer(false, false, std::make_unique<OpaqueContent>(QSize(100, 40)), {}, &window);
    drawer->setGeometry(0, 0, 100, 40);
    window.resize(100, 40);
    window.show();
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(100, 40));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "outside the corner";
    EXPECT_EQ(image.pixelColor(50, 20), QColor(Qt::red));
    // Along the corner's curve the content is partly covered, not cut in whole pixels.
    int partial = 0;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            if (const int a = qAlpha(image.pixel(x, y)); a > 0 && a < 255) ++partial;
    EXPECT_GE(partial, 10);
}

}  // namespace
