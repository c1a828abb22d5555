#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "Platform/input/KeyCodes.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/keyboard/ShortcutClaims.h"
#include "VaroMint_Pro/keyboard/ShortcutRules.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using platform::Shortcut;
namespace K = varomint::SettingsKeys;

constexpr std::uint32_t kCmd = 0x100, kShift = 0x200, kOption = 0x800, kControl = 0x1000;
constexpr std::uint16_t kG = 5, kC = 8, kW = 13, kOne = 18;

// Fresh settings and shortcuts for each case.
struct Settings {
    Settings() { varomint::ShortcutNames::registerAll(store); }
    varomint::ShortcutContext context() { return {defaults, store, {}}; }

    platform::InMemoryDefaultsDomain domain{"com.varomintpro.VaroMintPro"};
    varomint::Defaults defaults{domain};
    platform::ShortcutStore store{domain};
};

// What the key handlers take is claimed; what they let through is not, bare typing above all.
TEST(ShortcutClaims, TheCombinationsTheKeyHandlersTakeAreClaimedAndNoOthers) {
    struct Case {
        const char* what;
        std::function<void(Settings&)> setUp;
        bool keyDownHeld;
        std::vector<Shortcut> claimed;
        std::vector<Shortcut> notClaimed;
        std::vector<Shortcut> takenKeys = {};
    };
    const Case cases[] = {
        {"defaults",
         [](Settings& t) { varomint::applyControlPanelDrawerShortcut(t.context()); },
         false,
         {{platform::kTabKeyCode, kOption}, {kW, kOption}, {kC, kOption}},
         {{kG, kOption}, {kG, 0}, {platform::kEscapeKeyCode, 0}}},
        {"letter navigation, with other modifiers held or not",
         [](Settings& t) { t.defaults.set(K::enableLetterNav(), true); },
         false,
         {{kG, kOption}, {kG, kOption | kShift}, {kG, kOption | kControl | kCmd}},
         {{kG, 0}, {kG, kShift}, {kOne, kOption}}},
        {"letter navigation on the Control key",
         [](Settings& t) {
             t.defaults.set(K::enableLetterNav(), true);
             t.defaults.set(K::keyboardInitializerModifier(), varomint::KeyboardInitializerModifier::control);
         },
         false,
         {{kG, kControl}, {kG, kControl | kShift}},
         {{kG, kOption}}},
        {"letter navigation while the shortcuts are off",
         [](Settings& t) {
             t.defaults.set(K::enableLetterNav(), true);
             t.defaults.set(K::enableKeyboardShortcuts(), false);
         },
         false,
         {},
         {{kG, kOption}}},
        {"a bare drawer shortcut",
         [](Settings& t) { varomint::storeControlPanelDrawerShortcut(t.context(), Shortcut{kC, 0}); },
         false,
         {},
         {{kC, 0}, {kC, kOption}}},
        {"while navigation takes bare keys",
         [](Settings&) {},
         true,
         {{kG, 0}, {kG, kShift}, {platform::kEscapeKeyCode, 0}, {platform::kReturnKeyCode, 0},
          {platform::kLeftArrowKeyCode, kOption}},
         {{kOne, 0}}},
        {"a panel's handler taking Escape",
         [](Settings&) {},
         false,
         {{platform::kEscapeKeyCode, 0}, {platform::kTabKeyCode, kOption}},
         {{platform::kEscapeKeyCode, kShift}, {kG, 0}, {platform::kTabKeyCode, 0}},
         {{platform::kEscapeKeyCode, 0}}},
    };
    for (const Case& c : cases) {
        Settings t;
        c.setUp(t);
        const std::vector<Shortcut> claimed = varomint::claimedShortcuts(t.context(), c.keyDownHeld, c.takenKeys);
        for (const Shortcut& s : c.claimed)
            EXPECT_TRUE(std::ranges::find(claimed, s) != claimed.end()) << c.what << ": " << s.keyCode << "/" << s.modifiers;
        for (const Shortcut& s : c.notClaimed)
            EXPECT_TRUE(std::ranges::find(claimed, s) == claimed.end()) << c.what << ": " << s.keyCode << "/" << s.modifiers;
    }
}

}  // namespace
