#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "Platform/shortcuts/ShortcutStore.h"

#include <QPushButton>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// The name a single key is shown by: one symbol for either side of a modifier key, else the
// shortcut store's text for the bare key. Not localized.
QString singleKeyDisplayName(std::uint16_t keyCode);

// A button that records one key without modifiers. It records exactly while it has the focus
// (a click, its action or focus moving onto it starts; Tab, Escape, an accepted key or clear and
// any loss of focus end); the store's hot keys pause meanwhile. The next key pressed is offered
// to the owner, who accepts or refuses it (a refusal beeps and recording goes on); Delete
// offers a clear; a key held down is offered once. With capturesModifierKeys a modifier key
// pressed on its own is offered too, told apart by side. [main]
class SingleKeyRecorderButton : public QPushButton {
public:
    // Called with a key code to record it, with nothing to clear; true accepts.
    using Capture = std::function<bool(std::optional<std::uint16_t> keyCode)>;

    explicit SingleKeyRecorderButton(platform::Platform& platform, QWidget* parent = nullptr);
    ~SingleKeyRecorderButton() override;

    std::optional<std::uint16_t> keyCode() const { return keyCode_; }
    void setKeyCode(std::optional<std::uint16_t> keyCode);
    bool capturesModifierKeys() const { return capturesModifierKeys_; }
    void setCapturesModifierKeys(bool captures) { capturesModifierKeys_ = captures; }
    void setOnCapture(Capture onCapture) { onCapture_ = std::move(onCapture); }
    bool isRecording() const { return isRecording_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // "Press Key" while recording, "Record Key" without a key, else the key's name.
    void refreshTitle();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void offer(std::optional<std::uint16_t> keyCode);
    void endRecording();

    platform::Platform& platform_;
    std::optional<std::uint16_t> keyCode_;
    bool capturesModifierKeys_ = false;
    Capture onCapture_;
    bool isRecording_ = false;
    std::optional<platform::ShortcutStore::PauseToken> pause_;
};

// A key that is always set, with the owner's enabled flag for it: a key records it and switches
// the flag on, Delete switches the flag off and keeps the key. [main]
class SingleKeyRecorder : public SingleKeyRecorderButton {
public:
    SingleKeyRecorder(std::shared_ptr<corvalle::ValueBinding<std::uint16_t>> keyCode,
                      std::shared_ptr<corvalle::ValueBinding<bool>> isEnabled,
                      std::function<bool(std::uint16_t keyCode)> hasConflict, platform::Platform& platform,
                      QWidget* parent = nullptr);

private:
    std::shared_ptr<corvalle::ValueBinding<std::uint16_t>> boundKey_;
    std::shared_ptr<corvalle::ValueBinding<bool>> isEnabled_;
    std::function<bool(std::uint16_t)> hasConflict_;
};

// A key that may be absent: Delete clears it. [main]
class OptionalSingleKeyRecorder : public SingleKeyRecorderButton {
public:
    OptionalSingleKeyRecorder(std::shared_ptr<corvalle::ValueBinding<std::optional<std::uint16_t>>> keyCode,
                              bool capturesModifierKeys, std::function<bool(std::uint16_t keyCode)> hasConflict,
                              platform::Platform& platform, QWidget* parent = nullptr);

private:
    std::shared_ptr<corvalle::ValueBinding<std::optional<std::uint16_t>>> boundKey_;
    std::function<bool(std::uint16_t)> hasConflict_;
};

}  // namespace varomint
