#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/shortcuts/Shortcut.h"
#include "VaroMint_Pro/keyboard/ShortcutContext.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace platform {
class Platform;
class Queue;
}

namespace varomint {

class KeyboardInputRouter;

// The combinations the keyboard features may take, sorted: every named shortcut that carries a
// modifier; while letter navigation may start, each letter with the initializer modifier (other
// modifiers held or not); and while a feature holds bare key presses (`keyDownHeld`), the keys
// its navigation takes, bare, shifted or with the initializer modifier. Other bare keys stay
// out: claiming them would stall all typing. `takenKeys` are the router's handlers' own.
std::vector<platform::Shortcut> claimedShortcuts(const ShortcutContext& context, bool keyDownHeld,
                                                 const std::vector<platform::Shortcut>& takenKeys = {});

// Keeps the presses of claimedShortcuts() from the focused application until the router's taps
// have judged them, so that a key the program acts on reaches no other client while every other
// press goes on to it. Renewed whenever a stored shortcut, a setting the combinations follow,
// the router's key-down hold or its handlers' taken keys change. Main thread.
class ShortcutClaims : public QObject {
    Q_OBJECT

public:
    ShortcutClaims(platform::Platform& platform, const Defaults& defaults, KeyboardInputRouter& router,
                   QObject* parent = nullptr);

    // Claims and follows the changes from now on; later calls do nothing.
    void start();
    const std::vector<platform::Shortcut>& claimed() const { return claimed_; }

private:
    // Any thread: the renewal runs on the main queue.
    static void scheduleRefresh(platform::Queue& main, const QPointer<ShortcutClaims>& self);
    void refresh();

    platform::Platform& platform_;
    const Defaults& defaults_;
    KeyboardInputRouter& router_;
    bool keyDownHeld_ = false;
    std::vector<platform::Shortcut> claimed_;
    platform::Subscription claim_;
    std::vector<platform::Subscription> observations_;
};

}  // namespace varomint
