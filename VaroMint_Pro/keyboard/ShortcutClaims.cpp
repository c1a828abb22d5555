#include "VaroMint_Pro/keyboard/ShortcutClaims.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/input/Input.h"
#include "Platform/input/KeyCodes.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/keyboard/InitializerShortcuts.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/keyboard/ShortcutRules.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <unordered_set>

namespace varomint {

namespace K = SettingsKeys;

namespace {

constexpr std::array<std::uint32_t, 4> kModifiers{platform::kCarbonShiftKey, platform::kCarbonControlKey,
                                                  platform::kCarbonOptionKey, platform::kCarbonCmdKey};

// The keys whose name is a single letter, as letter navigation tells them.
std::vector<std::uint16_t> letterKeyCodes() {
    std::vector<std::uint16_t> codes;
    for (std::uint16_t code = 0; code < 128; ++code) {
        const QString name = platform::ShortcutStore::keyName(code);
        if (name.size() == 1 && name.front() >= u'A' && name.front() <= u'Z') codes.push_back(code);
    }
    return codes;
}

}  // namespace

std::vector<platform::Shortcut> claimedShortcuts(const ShortcutContext& c, bool keyDownHeld,
                                                 const std::vector<platform::Shortcut>& takenKeys) {
    std::unordered_set<platform::Shortcut> claimed;
    const auto add = [&](std::uint16_t keyCode, std::uint32_t modifiers) { claimed.insert({keyCode, modifiers}); };
    for (const platform::Shortcut& key : takenKeys) add(key.keyCode, key.significantModifiers());

    QStringList names{ShortcutNames::altTabWindowSwitcher, ShortcutNames::currentAppAltTabWindowSwitcher,
                      ShortcutNames::previewNavigator,     ShortcutNames::cycleDockSet,
                      ShortcutNames::toggleDockHidden,     ShortcutNames::openControlPanelDrawer,
                      ShortcutNames::hideActiveWindow};
    for (const QString& id : c.defaults.get(K::directProfileShortcutProfileIds()))
        names.append(ShortcutNames::directDockProfile(id));
    for (const QString& name : names)
        if (const std::optional<platform::Shortcut> shortcut = c.store.shortcut(name); shortcut && shortcut->hasModifiers())
            add(shortcut->keyCode, shortcut->significantModifiers());

    const std::uint32_t initializer = carbonModifier(c.defaults.get(K::keyboardInitializerModifier()));
    const std::vector<std::uint16_t> letters = letterKeyCodes();
    if (c.defaults.get(K::enableKeyboardShortcuts()) && c.defaults.get(K::enableLetterNav())) {
        std::vector<std::uint32_t> others;
        for (const std::uint32_t m : kModifiers)
            if (m != initializer) others.push_back(m);
        for (std::uint32_t subset = 0; subset < (1u << others.size()); ++subset) {
            std::uint32_t modifiers = initializer;
            for (std::size_t i = 0; i < others.size(); ++i)
                if (subset & (1u << i)) modifiers |= others[i];
            for (const std::uint16_t letter : letters) add(letter, modifiers);
        }
    }

    if (keyDownHeld) {
        std::vector<std::uint16_t> keys = letters;
        keys.insert(keys.end(), {platform::kReturnKeyCode, platform::kKeypadEnterKeyCode, platform::kEscapeKeyCode,
                                 platform::kTabKeyCode, platform::kLeftArrowKeyCode, platform::kRightArrowKeyCode,
                                 platform::kDownArrowKeyCode, platform::kUpArrowKeyCode});
        if (const std::optional<std::uint16_t> confirm = effectiveWindowCycleConfirmKeyCode(c)) keys.push_back(*confirm);
        for (const std::uint16_t key : keys)
            for (const std::uint32_t modifiers :
                 {0u, platform::kCarbonShiftKey, initializer, initializer | platform::kCarbonShiftKey})
                add(key, modifiers);
    }

    std::vector<platform::Shortcut> sorted(claimed.begin(), claimed.end());
    std::ranges::sort(sorted, [](const platform::Shortcut& a, const platform::Shortcut& b) {
        return std::pair(a.keyCode, a.modifiers) < std::pair(b.keyCode, b.modifiers);
    });
    return sorted;
}

ShortcutClaims::ShortcutClaims(platform::Platform& platform, const Defaults& defaults, KeyboardInputRouter& router,
                               QObject* parent)
    : QObject(parent), platform_(platform), defaults_(defaults), router_(router) {}

void ShortcutClaims::start() {
    if (!observations_.empty()) return;
    keyDownHeld_ = !router_.keyDownHolds().isEmpty();
    connect(&router_, &KeyboardInputRouter::keyDownHeldChanged, this, [this](bool held) {
        keyDownHeld_ = held;
        refresh();
    });
    connect(&router_, &KeyboardInputRouter::takenKeysChanged, this, &ShortcutClaims::refresh);
    // Made here, on the main thread: the observers copy it on the writing thread.
    const QPointer self(this);
    platform::Queue& main = platform_.executor().main();
    observations_.push_back(
        platform_.shortcuts().onChanged([self, &main](const QString&) { scheduleRefresh(main, self); }));
    const auto changed = [self, &main](const auto&) { scheduleRefresh(main, self); };
    observations_.push_back(defaults_.observe(K::enableKeyboardShortcuts(), {}, changed));
    observations_.push_back(defaults_.observe(K::enableLetterNav(), {}, changed));
    observations_.push_back(defaults_.observe(K::keyboardInitializerModifier(), {}, changed));
    observations_.push_back(defaults_.observe(K::directProfileShortcutProfileIds(), {}, changed));
    observations_.push_back(defaults_.observe(K::windowCycleConfirmKeyCode(), {}, changed));
    observations_.push_back(defaults_.observe(K::windowCycleConfirmKeyDisabled(), {}, changed));
    refresh();
}

void ShortcutClaims::scheduleRefresh(platform::Queue& main, const QPointer<ShortcutClaims>& self) {
    main.post([self] {
        if (self) self->refresh();
    });
}

void ShortcutClaims::refresh() {
    std::vector<platform::Shortcut> wanted =
        claimedShortcuts(ShortcutContext{defaults_, platform_.shortcuts(), {}}, keyDownHeld_, router_.takenKeys());
    if (wanted == claimed_ && claim_) return;
    // The new claim is made before the old one goes, so no combination both keep is free meanwhile.
    platform::Subscription next = platform_.input().claimKeys(wanted);
    claim_ = std::move(next);
    claimed_ = std::move(wanted);
}

}  // namespace varomint
