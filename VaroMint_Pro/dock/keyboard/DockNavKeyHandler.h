#pragma once

#include "Platform/input/KeyEvent.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewNavigationKey.h"

#include <QChar>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {
class Queue;
class ShortcutStore;
}  // namespace platform

namespace varomint {

class DockNavController;

// What the dock's keyboard navigation takes from the keyboard: the dock shortcuts, and while it
// runs its navigation, confirm, Escape and action keys, and the release of the modifier. It
// only decides whether an event is consumed; the change it implies runs right after, on the
// main queue. [main]
class DockNavKeyHandler {
public:
    struct Settings {
        std::function<bool()> shortcutsEnabled;
        // Shift 0x20000, Control 0x40000, Option 0x80000 or Command 0x100000.
        std::function<std::uint64_t()> initializerModifier;
        // The enabled profile whose direct shortcut the event presses, if any.
        std::function<std::optional<QString>(const platform::KeyEvent&)> directProfile;
    };
    struct Commands {
        std::function<void(const QString& profileId)> switchDirectProfile;
        std::function<void()> openControlPanelDrawer;
        std::function<void()> hideActiveWindow;
        QPointer<PanelCoordinator> panels;
    };

    DockNavKeyHandler(DockNavController& nav, const platform::ShortcutStore& shortcuts, platform::Queue& main,
                      Settings settings, Commands commands);

    // True consumes the event. While a shortcut recorder holds the store paused every key is
    // the recorder's.
    bool handle(const platform::KeyEvent& event);
    // The letter a key types on the US layout, upper-cased; none for every other key. (Key
    // events carry no text.)
    static std::optional<QChar> letterOfKey(std::uint16_t keyCode);

private:
    bool handleKeyDown(const platform::KeyEvent& event);
    bool handleNavigatorKey(const platform::KeyEvent& event);
    bool handleLetterNavigationKey(const platform::KeyEvent& event);
    bool handleShortcut(const platform::KeyEvent& event);
    bool startLetterNavigationFromKey(const platform::KeyEvent& event);
    void handleModifierChange(const platform::KeyEvent& event);
    void later(std::function<void(DockNavController&)> change);
    void cancelNavigation(DockNavController& nav) const;
    // Confirm or Escape, applied while `stillRunning` holds when its turn comes.
    bool confirmOrCancel(PreviewNavigationKey key, bool (DockNavController::*stillRunning)() const);

    QPointer<DockNavController> nav_;
    const platform::ShortcutStore& shortcuts_;
    platform::Queue& main_;
    Settings settings_;
    Commands commands_;
};

}  // namespace varomint
