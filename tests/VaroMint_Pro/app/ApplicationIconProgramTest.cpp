// The running program carries its own icons: the application icon is set at start, the About and
// set-up pages show it, and the alpha choice switches it, with nothing added by the test.

#include "SettingsWindowProgramFixture.h"

#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSheet.h"
#include "Platform/sim/SimApplication.h"
#include "VaroMint_Pro/settingspages/about/AboutSettingsPage.h"
#include "VaroMint_Pro/settingspages/about/AppIconSettingsRow.h"
#include "VaroMint_Pro/settingspages/about/SupportSection.h"
#include "VaroMint_Pro/settingspages/setup/SetupHeroView.h"
#include "VaroMint_Pro/settingspages/setup/SetupSettingsPage.h"

#include <QComboBox>
#include <QLabel>

namespace {

constexpr int kAboutTab = 9;
constexpr int kSetupTab = 14;

// The icon's body, left of its middle: mint for the current icon, violet for the alpha one.
QColor body(const QImage& icon) { return icon.pixelColor(icon.width() * 15 / 100, icon.height() / 2); }

bool isMint(const QColor& c) { return c.alpha() == 255 && c.green() > c.blue() + 20 && c.green() > c.red() + 60; }
bool isViolet(const QColor& c) { return c.alpha() == 255 && c.blue() > c.green() + 60; }

class ApplicationIconProgramTest : public SettingsWindowProgramFixture {};

TEST_F(ApplicationIconProgramTest, TheProgramsOwnIconIsSetAtStartShownOnAboutAndSetUpAndSwitchedToAlpha) {
    start();
    const QImage started = sim.application().applicationIconImage();
    ASSERT_FALSE(started.isNull()) << "the program set no icon of its own";
    EXPECT_TRUE(isMint(body(started))) << qPrintable(body(started).name());

    auto* setup = SettingsWindowProgramFixture::openPage<varomint::SetupSettingsPage>(kSetupTab);
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(setup->hero()->iconLabel(), nullptr) << "the set-up page shows no icon";
    EXPECT_TRUE(isMint(body(setup->hero()->iconLabel()->pixmap().toImage())));

    auto* page = SettingsWindowProgramFixture::openPage<varomint::AboutSettingsPage>(kAboutTab);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->headerIcon(), nullptr) << "the About page shows no icon";
    EXPECT_TRUE(isMint(body(page->headerIcon()->pixmap().toImage())));

    QComboBox* menu = page->supportSection()->appIconRow()->picker()->menu();
    menu->setCurrentIndex(1);
    emit menu->activated(1);
    settle();
    EXPECT_TRUE(isViolet(body(sim.application().applicationIconImage())));
    ASSERT_NE(page->headerIcon(), nullptr);
    EXPECT_TRUE(isViolet(body(page->headerIcon()->pixmap().toImage())));
}

}  // namespace
