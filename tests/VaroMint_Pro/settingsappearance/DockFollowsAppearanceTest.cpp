#include "tests/VaroMint_Pro/app/DockProgramFixture.h"

#include "VaroMint_Pro/settingspages/appearance/AppearanceBackgroundSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceBorderSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceCornerRadiusSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceSpacingSection.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"
#include "VaroMint_Pro/dock/view/DockView.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/ui/background/DockBackgroundView.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include <QAbstractButton>
#include <QVBoxLayout>

namespace K = varomint::SettingsKeys;

namespace {

class DockFollowsAppearanceTest : public DockProgramTest {
protected:
    // The dock's own background surface as the running dock shows it now.
    varomint::DockBackgroundView* dockSurface(varomint::DockContainerView& c) {
        for (auto* view : c.findChildren<varomint::DockBackgroundView*>())
            if (view->isVisibleTo(&c)) return view;
        return nullptr;
    }
    // The dock's width on screen once its change has sprung to rest.
    int restingWidth(varomint::DockContainerView& c) {
        for (int i = 0; i < 30; ++i) {
            sim.exec().advance(std::chrono::milliseconds(100));
            QCoreApplication::processEvents();
        }
        return c.dockView()->width();
    }
};

// The appearance cards, clicked while the program runs, reshape the dock on screen at once.
TEST_F(DockFollowsAppearanceTest, TheRunningDockFollowsTheBackgroundStyleAndThePresets) {
    set(K::dockBackgroundStyle(), varomint::DockBackgroundStyle::frostedMaterial);
    withProfiles([this](varomint::DockProfileManager& profiles) {
        profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"), app("com.apple.Safari", "Safari"),
                                               app("com.apple.Terminal", "Terminal")})});
        profiles.setActiveProfile(QStringLiteral("home"));
    });
    launch();
    varomint::DockContainerView* c = container(mainKey());
    ASSERT_NE(c, nullptr);
    ASSERT_NE(dockSurface(*c), nullptr);
    EXPECT_EQ(dockSurface(*c)->configuration().backgroundStyle, varomint::DockBackgroundStyle::frostedMaterial);

    QWidget settings;
    auto* column = new QVBoxLayout(&settings);
    auto* background = new varomint::AppearanceBackgroundSection(*delegate->container().liquidGlass);
    auto* corners = new varomint::AppearanceCornerRadiusSection;
    auto* border = new varomint::AppearanceBorderSection;
    auto* spacing = new varomint::AppearanceSpacingSection;
    for (QWidget* section : std::initializer_list<QWidget*>{background, corners, border, spacing}) column->addWidget(section);
    settings.show();

    background->styles()->card(1)->click();  // "Solid"
    corners->presets()->card(2)->click();    // "Round"
    border->presets()->card(2)->click();     // "Heavy"
    settle();
    varomint::DockBackgroundView* surface = dockSurface(*c);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->configuration().backgroundStyle, varomint::DockBackgroundStyle::solidColor);
    EXPECT_EQ(surface->cornerRadius(), 28);
    EXPECT_EQ(surface->configuration().borderOpacity, 0.85);
    EXPECT_EQ(surface->configuration().borderWidth, 2.5);

    spacing->presets()->card(0)->click();  // "Compact"
    settle();
    const int compact = restingWidth(*c);
    spacing->presets()->card(2)->click();  // "Roomy"
    settle();
    EXPECT_EQ(c->dockSettings().iconSpacing, 8);
    // Three pinned apps and the running ones: the gaps between them and the wider ends.
    EXPECT_GT(restingWidth(*c), compact + 20) << "wider gaps lengthen the dock";
}

}  // namespace
