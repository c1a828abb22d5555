#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/core/Subscription.h"
#include "Platform/shortcuts/ModifierKeySide.h"
#include "Platform/shortcuts/Shortcut.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {

class DefaultsDomain;

// The named global keyboard shortcuts of the program, kept in the application's defaults
// domain. A name may have a default that applies until the user records or clears it. No
// system hot key is registered: the key router asks shouldFire() for each key-down it sees.
// Thread-safe.
class ShortcutStore {
public:
    // Held by every shortcut recorder while it records; hot keys do not fire while any is held.
    class PauseToken {
    public:
        PauseToken() = default;
        PauseToken(PauseToken&& other) noexcept;
        PauseToken& operator=(PauseToken&& other) noexcept;
        PauseToken(const PauseToken&) = delete;
        PauseToken& operator=(const PauseToken&) = delete;
        ~PauseToken();

        // Ends the pause early; later calls do nothing.
        void release();

    private:
        friend class ShortcutStore;
        explicit PauseToken(std::shared_ptr<std::atomic<int>> count);
        std::shared_ptr<std::atomic<int>> count_;
    };

    explicit ShortcutStore(DefaultsDomain& domain);
    ShortcutStore(const ShortcutStore&) = delete;
    ShortcutStore& operator=(const ShortcutStore&) = delete;

    // Declares `name`, with the shortcut it has while nothing is stored for it. Registering
    // again replaces the default.
    void registerName(const QString& name, std::optional<Shortcut> defaultShortcut = std::nullopt);
    std::optional<Shortcut> defaultShortcut(const QString& name) const;

    // The stored shortcut, else the default; nothing when the user cleared it. An entry that
    // does not decode counts as no entry.
    std::optional<Shortcut> shortcut(const QString& name) const;
    // Stores `value`. Clearing a name that has a default stores an explicit none, so the
    // default does not come back; clearing any other name removes its entry.
    void setShortcut(const QString& name, const std::optional<Shortcut>& value);
    // Whether the domain holds an entry for `name`, an explicit none included.
    bool hasEntry(const QString& name) const;
    QStringList namesWithEntries() const;

    PauseToken pause();
    bool isPaused() const;

    void setModifierKeySide(ModifierKeySide side);
    ModifierKeySide modifierKeySide() const;
    // Whether every modifier among `carbonModifiers` is held on the allowed side, judged from
    // the device-dependent bits of the event.
    bool heldOnAllowedSide(std::uint32_t carbonModifiers, std::uint32_t deviceFlags) const;
    // Whether a key-down of `pressed` (with `deviceFlags`) triggers the shortcut `name`: not
    // paused, the same key and modifiers, and the modifiers held on the allowed side.
    bool shouldFire(const QString& name, const Shortcut& pressed, std::uint32_t deviceFlags) const;

    // The held modifiers and the key's name on the US layout, as a Linux user reads a shortcut:
    // "Ctrl+Shift+N", "Alt+Tab", "Super+K".
    static QString displayText(const Shortcut& shortcut);
    // The same for a key given by its text (a menu's key equivalent).
    static QString displayText(std::uint32_t carbonModifiers, const QString& key);
    // The names of the held modifiers alone, in the order displayText writes them ("Ctrl+Alt").
    static QString modifierText(std::uint32_t carbonModifiers);
    static QString keyName(std::uint16_t keyCode);

    // Runs after each setShortcut, on the writing thread, with the name.
    Subscription onChanged(Cb<const QString&> callback);

    static QString defaultsKey(const QString& name);

private:
    DefaultsDomain& domain_;
    mutable std::mutex mutex_;
    QHash<QString, std::optional<Shortcut>> names_;
    std::atomic<ModifierKeySide> side_{ModifierKeySide::both};
    std::shared_ptr<std::atomic<int>> pauseCount_ = std::make_shared<std::atomic<int>>(0);
    Subscribers<QString> changed_;
};

}  // namespace platform
