#include "VaroMint_Pro/dock/keyboard/DockNavKeyHandler.h"

#include "Platform/exec/Queue.h"
#include "Platform/input/Constants.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/keyboard/ShortcutMatching.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewNavigationKey.h"

namespace varomint {

namespace {
constexpr std::uint64_t kShift = 0x20000;
}

DockNavKeyHandler::DockNavKeyHandler(DockNavController& nav, const platform::ShortcutStore& shortcuts, platform::Queue& main,
                                     Settings settings, Commands commands)
    : nav_(&nav), shortcuts_(shortcuts), main_(main), settings_(std::move(settings)), commands_(std::move(commands)) {}

void DockNavKeyHandler::later(std::function<void(DockNavController&)> change) {
    main_.post([nav = nav_, change = std::move(change)] {
        if (nav) change(*nav);
    });
}

bool DockNavKeyHandler::handle(const platform::KeyEvent& event) {
    if (!nav_) return false;
    if (event.isKeyDown()) return handleKeyDown(event);
    if (event.isFlagsChanged()) handleModifierChange(event);
    return false;
}

bool DockNavKeyHandler::handleKeyDown(const platform::KeyEvent& event) {
    if (shortcuts_.isPaused()) return false;
    if (settings_.shortcutsEnabled && !settings_.shortcutsEnabled()) return false;
    if (nav_->isLetterNavActive()) return handleLetterNavigationKey(event);
    if (handleShortcut(event)) return true;
    if (nav_->isActive()) return handleNavigatorKey(event);
    return startLetterNavigationFromKey(event);
}

std::optional<QChar> DockNavKeyHandler::letterOfKey(std::uint16_t keyCode) {
    const QString name = platform::ShortcutStore::keyName(keyCode);
    if (name.size() != 1 || name.front() < u'A' || name.front() > u'Z') return std::nullopt;
    return name.front();
}

bool DockNavKeyHandler::startLetterNavigationFromKey(const platform::KeyEvent& event) {
    const DockNavController::Environment& environment = nav_->environment();
    if (!environment.letterNavEnabled || !environment.letterNavEnabled()) return false;
    const std::uint64_t initializer = settings_.initializerModifier ? settings_.initializerModifier() : 0x80000;
    if (!(event.modifierFlags & initializer) || !heldOnAllowedSide(shortcuts_, carbonModifiers(initializer), event.modifierFlags))
        return false;
    const std::optional<QChar> letter = letterOfKey(event.keyCode);
    if (!letter) return false;
    later([letter = *letter](DockNavController& nav) {
        nav.startLetterNavigation();
        nav.navigateToLetter(letter);
    });
    return true;
}

bool DockNavKeyHandler::handleShortcut(const platform::KeyEvent& event) {
    if (const std::optional<QString> profile = settings_.directProfile ? settings_.directProfile(event) : std::nullopt) {
        later([profile = *profile, perform = commands_.switchDirectProfile](DockNavController&) {
            if (perform) perform(profile);
        });
        return true;
    }
    // Shift turns the navigator backwards unless a back key of its own is set.
    if (initializerShortcutMatches(shortcuts_, event, InitializerShortcutDefinition::previewNavigator, kShift)) {
        const bool forward = !(event.modifierFlags & kShift) || shortcuts_.shortcut(ShortcutNames::windowCycleBackKey);
        later([forward](DockNavController& nav) { nav.navigatePreviews(forward); });
        return true;
    }
    if (initializerShortcutMatches(shortcuts_, event, InitializerShortcutDefinition::cycleDockSet, 0)) {
        later([](DockNavController& nav) { nav.cycleProfile(); });
        return true;
    }
    if (initializerShortcutMatches(shortcuts_, event, InitializerShortcutDefinition::toggleDockHidden, 0)) {
        later([panels = commands_.panels](DockNavController& nav) { nav.toggleDockHidden(panels); });
        return true;
    }
    const auto command = [&](const QString& name, const std::function<void()>& perform) {
        if (!eventMatchesShortcut(shortcuts_, event, name, false)) return false;
        later([perform](DockNavController&) {
            if (perform) perform();
        });
        return true;
    };
    return command(QStringLiteral("openControlPanelDrawer"), commands_.openControlPanelDrawer) ||
           command(QStringLiteral("hideActiveWindow"), commands_.hideActiveWindow);
}

void DockNavKeyHandler::cancelNavigation(DockNavController& nav) const {
    if (const std::optional<qint32> saved = nav.savedApp(); saved && nav.environment().activateApp)
        nav.environment().activateApp(*saved);
    nav.deactivate();
}

bool DockNavKeyHandler::confirmOrCancel(PreviewNavigationKey key, bool (DockNavController::*stillRunning)() const) {
    const bool confirm = key == PreviewNavigationKey::confirm;
    later([this, confirm, stillRunning](DockNavController& nav) {
        if (!(nav.*stillRunning)()) return;
        if (confirm)
            nav.confirmSelection();
        else
            cancelNavigation(nav);
    });
    return true;
}

bool DockNavKeyHandler::handleNavigatorKey(const platform::KeyEvent& event) {
    const WindowPreviewKeyboardConfig& config = nav_->previewKeyboardConfig();
    const PreviewNavigationKey key =
        WindowPreviewKeyboardConfig::navigationKey(event.keyCode, config.confirmKeyCode, config.backKeyCode);
    switch (key) {
    case PreviewNavigationKey::next:
    case PreviewNavigationKey::down: later([](DockNavController& nav) { nav.navigatePreviews(true); }); return true;
    case PreviewNavigationKey::previous:
    case PreviewNavigationKey::up: later([](DockNavController& nav) { nav.navigatePreviews(false); }); return true;
    case PreviewNavigationKey::confirm:
    case PreviewNavigationKey::escape: return confirmOrCancel(key, &DockNavController::isActive);
    case PreviewNavigationKey::none: break;
    }
    for (const PreviewKeyboardActionBinding& binding : config.actionBindings)
        if (binding.keyCode == event.keyCode) {
            later([action = binding.action](DockNavController& nav) { nav.performWindowAction(action); });
            return true;
        }
    return false;
}

// Arrows pass on to the frontmost application; confirm, Escape and letters are taken.
bool DockNavKeyHandler::handleLetterNavigationKey(const platform::KeyEvent& event) {
    const WindowPreviewKeyboardConfig& config = nav_->previewKeyboardConfig();
    const PreviewNavigationKey key =
        WindowPreviewKeyboardConfig::navigationKey(event.keyCode, config.confirmKeyCode, config.backKeyCode);
    if (key == PreviewNavigationKey::confirm || key == PreviewNavigationKey::escape)
        return confirmOrCancel(key, &DockNavController::isLetterNavActive);
    if (key != PreviewNavigationKey::none) return false;
    const std::optional<QChar> letter = letterOfKey(event.keyCode);
    if (!letter) return false;
    later([letter = *letter](DockNavController& nav) { nav.navigateToLetter(letter); });
    return true;
}

void DockNavKeyHandler::handleModifierChange(const platform::KeyEvent& event) {
    const WindowPreviewKeyboardConfig& config = nav_->previewKeyboardConfig();
    if (nav_->isActive() && config.backKeyCode && event.keyCode == *config.backKeyCode)
        if (const std::optional<std::uint64_t> flag = modifierFlagForKeyCode(*config.backKeyCode);
            flag && (event.modifierFlags & *flag)) {
            later([](DockNavController& nav) { nav.navigatePreviews(false); });
            return;
        }
    const std::uint64_t initializer = settings_.initializerModifier ? settings_.initializerModifier() : 0x80000;
    if (event.modifierFlags & initializer) return;
    later([](DockNavController& nav) {
        if ((nav.isLetterNavActive() || nav.isActive()) &&
            nav.previewKeyboardConfig().activationMode != WindowCycleActivationMode::onConfirmation)
            nav.confirmSelection();
    });
}

}  // namespace varomint
