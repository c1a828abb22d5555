// The window switcher of the running program on the desk: its cards' window pictures.
#include "DeskProgramFixture.h"

#include "Platform/sim/SimKeyboard.h"
#include "VaroMint_Pro/app/AppContainer.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/settingsvalues/WindowSwitcherPreviewTiming.h"
#include "VaroMint_Pro/switcher/WindowSwitcherController.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"

#include <chrono>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;

namespace {

constexpr std::uint16_t kLeftOption = 58, kTab = 48;

class SwitcherCardPicturesProgramTest : public DeskProgramTest {
protected:
    SwitcherCardPicturesProgramTest() {
        set(K::enableKeyboardShortcuts(), true);
        set(K::enableAltTabWindowSwitcher(), true);
        set(K::windowSwitcherPreviewTiming(), varomint::WindowSwitcherPreviewTiming::immediate);
    }
    varomint::WindowSwitcherController& switcher() { return *delegate->container().windowSwitcherController; }
    qsizetype cardsWithPictures() {
        const QList<varomint::WindowPreview>& shown = switcher().panelState().previews();
        return std::count_if(shown.begin(), shown.end(), [](const varomint::WindowPreview& p) { return p.image.has_value(); });
    }
};

// The first opening after the start has no picture of any window yet: once the desk has
// captured them, the cards show them without a further wait.
TEST_F(SwitcherCardPicturesProgramTest, TheFirstOpeningShowsThePicturesAsSoonAsTheyAreCaptured) {
    launch();
    settle(3s);
    sim.keyboard().pressModifier(kLeftOption);
    sim.keyboard().key(kTab);
    settle(10ms);
    ASSERT_TRUE(switcher().isActive());
    const qsizetype cards = switcher().panelState().previews().size();
    ASSERT_GE(cards, 3) << "every window of the desk";
    EXPECT_EQ(cardsWithPictures(), cards);
    sim.keyboard().releaseModifier(kLeftOption);
    settle(300ms);
    EXPECT_FALSE(switcher().isActive());
}

}  // namespace
