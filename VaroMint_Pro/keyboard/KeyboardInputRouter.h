#pragma once

#include "Platform/input/KeyEvent.h"
#include "Platform/shortcuts/Shortcut.h"
#include "VaroMint_Pro/keyboard/KeyMonitorHolder.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {
class Platform;
}

namespace varomint {

// The one entry of keyboard input for every keyboard feature: two session taps (modifier
// changes, key presses) whose events are offered to the registered handlers, panel handlers
// first and the newest first within a priority, until one consumes the event; a consumed event
// never reaches any application. The key-press tap runs only while a modifier is held,
// something holds it, a forcing handler is registered or a bare-key shortcut exists, so plain
// typing passes untouched. Main thread.
class KeyboardInputRouter : public QObject {
    Q_OBJECT

public:
    enum class Priority { navigation = 0, panel = 100 };
    static std::optional<Priority> priorityFromRaw(int raw);

    // Shift, Control, Option and Command; Caps Lock and Function do not count.
    static constexpr std::uint64_t kGatingMask = 0x1E0000;

    using Action = std::function<bool(const platform::KeyEvent&)>;  // true consumes

    struct Handler {
        QUuid id;
        Priority priority = Priority::navigation;
        qint64 order = 0;
        bool forcesKeyDown = false;
        Action action;
        std::vector<platform::Shortcut> takenKeys;
    };

    // Keeps one handler registered; cancelling or destroying it removes the handler.
    class Registration {
    public:
        Registration() = default;
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration() { cancel(); }

        void cancel();
        bool isCancelled() const { return isCancelled_; }
        QUuid id() const { return id_; }

    private:
        friend class KeyboardInputRouter;
        Registration(KeyboardInputRouter* router, QUuid id) : router_(router), id_(id) {}
        QPointer<KeyboardInputRouter> router_;
        QUuid id_;
        bool isCancelled_ = true;
    };

    explicit KeyboardInputRouter(platform::Platform& platform, QObject* parent = nullptr);
    explicit KeyboardInputRouter(QObject* parent = nullptr);
    ~KeyboardInputRouter() override;

    // `takenKeys` are combinations without a modifier that the handler consumes (Escape closing
    // its panel): they are kept from other applications while it is registered, as the named
    // shortcuts are (ShortcutClaims).
    [[nodiscard]] Registration registerHandler(Priority priority, bool forcesKeyDown, Action action,
                                               std::vector<platform::Shortcut> takenKeys = {});
    void unregister(QUuid id);
    // The registered handlers' taken keys, each once.
    std::vector<platform::Shortcut> takenKeys() const;

    void updateTapEnabled();
    void installMonitors();

    // Objects that need key presses without a modifier; the holder calls updateTapEnabled()
    // after changing them.
    void insertKeyDownHold(const void* holder);
    void removeKeyDownHold(const void* holder);
    const QSet<const void*>& keyDownHolds() const { return keyDownHolds_; }

    void setBareKeyShortcutProvider(std::function<bool()> provider) { bareKeyShortcutProvider_ = std::move(provider); }
    void setOnEventConsumed(std::function<void(const platform::KeyEvent&)> observer) {
        onEventConsumed_ = std::move(observer);
    }

    const QList<Handler>& handlers() const { return handlers_; }
    bool gatingModifierHeld() const { return gatingModifierHeld_; }
    KeyMonitorHolder& flagsMonitor() { return flagsMonitor_; }
    KeyMonitorHolder& keyMonitor() { return keyMonitor_; }

    // Offers the event to a copy of the handler list, in order; true when one consumed it.
    bool dispatch(const platform::KeyEvent& event);

signals:
    // The first hold came or the last went.
    void keyDownHeldChanged(bool held);
    // A handler with taken keys came or went.
    void takenKeysChanged();

private:
    bool handleFlagsChanged(const platform::KeyEvent& event);

    platform::Platform& platform_;
    KeyMonitorHolder flagsMonitor_;
    KeyMonitorHolder keyMonitor_;
    QList<Handler> handlers_;
    qint64 nextOrder_ = 0;
    bool gatingModifierHeld_ = false;
    QSet<const void*> keyDownHolds_;
    std::function<void(const platform::KeyEvent&)> onEventConsumed_;
    std::function<bool()> bareKeyShortcutProvider_;
};

}  // namespace varomint
