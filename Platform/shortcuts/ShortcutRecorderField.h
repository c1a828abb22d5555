#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/WorkItem.h"
#include "Platform/input/EventTap.h"
#include "Platform/shortcuts/ShortcutStore.h"

#include <QPushButton>

#include <QList>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

class Application;
class Input;
class Localizer;

// The field in which the user records a shortcut: focused by the user (a click, Tab) or clicked
// while it has the focus, it records, and the store's hot keys pause meanwhile; the focus a
// window hands back when it is activated again starts nothing. A key pressed with at least one
// of Control, Option, Shift or Command is offered, unless another application holds that
// combination: then it is refused and the field says so. Delete or Backspace offers a clear,
// Escape and any loss of focus end without a change; Tab alone moves the focus on. While it
// records it holds the keyboard, so that a combination another client binds reaches the field
// to be refused rather than that client. The key that ends a recording reaches the event taps
// on its own way, maybe after the field saw it: the hot keys stay paused until the taps have
// had it (a second at most), so that a combination just recorded does not fire on the press
// that recorded it.
// The field stores nothing: its owner decides and sets what it shows. It beeps and speaks
// through the installed platform. [main]
class ShortcutRecorderField : public QPushButton {
    Q_OBJECT

public:
    // A press the taps never get (another client took it) ends the pause after this long.
    static constexpr Duration kLingeringPauseLimit = std::chrono::seconds(1);

    ShortcutRecorderField(ShortcutStore& store, Input& input, QWidget* parent = nullptr);
    ~ShortcutRecorderField() override;

    const std::optional<Shortcut>& shortcut() const { return shortcut_; }
    // What the field shows while it does not record.
    void setShortcut(const std::optional<Shortcut>& shortcut);
    bool isRecording() const { return pause_.has_value(); }

    QSize sizeHint() const override;

signals:
    // A combination recorded, or nothing when the user cleared the field.
    void recorded(std::optional<platform::Shortcut> shortcut);
    // A combination another application holds; `message` says so to the user.
    void refused(const QString& message);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void refreshTitle();
    void startRecording();
    void endRecording();
    // Ends recording on the press of `keyCode`: the pause lasts until the taps have had it.
    void endRecordingOn(std::uint16_t keyCode);
    void releaseLingeringPause();
    // Ends recording on the press of `keyCode` and gives the focus up.
    void finish(std::uint16_t keyCode);
    bool isHeldElsewhere(const Shortcut& shortcut);

    ShortcutStore& store_;
    Input& input_;
    Application& application_;
    const Localizer& localizer_;
    std::optional<Shortcut> shortcut_;
    std::optional<ShortcutStore::PauseToken> pause_;
    std::optional<Subscription> hold_;
    // Sees the keys while recording, and the press that ended it.
    std::shared_ptr<EventTap> tap_;
    bool tapSawKeys_ = false;
    QList<std::uint16_t> tapSawDown_;
    // The pause kept after recording ended, until the taps have had the press of `awaited_`.
    std::optional<ShortcutStore::PauseToken> lingering_;
    std::uint16_t awaited_ = 0;
    WorkItem lingeringLimit_;
};

}  // namespace platform
