#include "VaroMint_Pro/settingspages/keyboard/SingleKeyRecorder.h"

#include "Platform/app/Application.h"
#include "Platform/core/Platform.h"
#include "Platform/input/Input.h"
#include "Platform/input/KeyCodes.h"
#include "Platform/input/ModifierKeys.h"
#include "Platform/input/QtKeyEvents.h"
#include "Platform/shortcuts/Constants.h"
#include "VaroMint_Pro/keyboard/ShortcutMatching.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include <QKeyEvent>
#include <QPointer>

namespace varomint {

namespace {

using platform::kDeleteKeyCode;
using platform::kEscapeKeyCode;
using platform::kForwardDeleteKeyCode;
using platform::kTabKeyCode;
constexpr QSize kButtonSize{96, 24};

}  // namespace

QString singleKeyDisplayName(std::uint16_t keyCode) {
    if (const std::optional<std::uint64_t> flag = modifierFlagForKeyCode(keyCode))
        if (const std::uint32_t modifier = platform::carbonModifiersOf(*flag))
            return platform::ShortcutStore::modifierText(modifier);
    return platform::ShortcutStore::displayText(platform::Shortcut{keyCode, 0});
}

SingleKeyRecorderButton::SingleKeyRecorderButton(platform::Platform& platform, QWidget* parent)
    : QPushButton(parent), platform_(platform) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    // Its action: whatever gives the button the focus starts recording.
    connect(this, &QPushButton::clicked, this, [this] { setFocus(Qt::OtherFocusReason); });
    refreshTitle();
}

SingleKeyRecorderButton::~SingleKeyRecorderButton() = default;

void SingleKeyRecorderButton::setKeyCode(std::optional<std::uint16_t> keyCode) {
    keyCode_ = keyCode;
    refreshTitle();
}

QSize SingleKeyRecorderButton::sizeHint() const { return kButtonSize; }

QSize SingleKeyRecorderButton::minimumSizeHint() const { return kButtonSize; }

void SingleKeyRecorderButton::refreshTitle() {
    if (isRecording_)
        setText(localizedText(u"Press Key", u"Single-key recorder active placeholder"));
    else if (keyCode_)
        setText(singleKeyDisplayName(*keyCode_));
    else
        setText(localizedText(u"Record Key", u"Single-key recorder empty placeholder"));
}

void SingleKeyRecorderButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    isRecording_ = true;
    if (!pause_) pause_ = platform_.shortcuts().pause();
    refreshTitle();
}

void SingleKeyRecorderButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    isRecording_ = false;
    pause_.reset();
    refreshTitle();
}

bool SingleKeyRecorderButton::event(QEvent* event) {
    const auto press = [this](QKeyEvent& key) { keyPressEvent(&key); };
    if (isRecording_ && platform::takeKeyWhileRecording(*event, press)) return true;
    return QPushButton::event(event);
}

void SingleKeyRecorderButton::keyPressEvent(QKeyEvent* event) {
    if (!isRecording_) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    const std::optional<platform::KeyEvent> key = platform_.input().keyEventFromQt(*event);
    if (!key) return;
    if (key->isFlagsChanged()) {
        // Qt tells a modifier key's press from its release, so only a press gets here.
        const std::optional<std::uint64_t> flag = modifierFlagForKeyCode(key->keyCode);
        if (capturesModifierKeys_ && flag && key->has(*flag)) offer(key->keyCode);
        return;
    }
    if (key->isARepeat) return;
    switch (key->keyCode) {
    case kTabKeyCode:
        // The standard handling moves the focus on, which ends recording; without a place to go
        // the button gives the focus up itself.
        QPushButton::event(event);
        if (isRecording_) endRecording();
        return;
    case kDeleteKeyCode:
    case kForwardDeleteKeyCode: offer(std::nullopt); return;
    case kEscapeKeyCode: endRecording(); return;
    default: offer(key->keyCode); return;
    }
}

void SingleKeyRecorderButton::keyReleaseEvent(QKeyEvent* event) {
    if (isRecording_)
        event->accept();
    else
        QPushButton::keyReleaseEvent(event);
}

void SingleKeyRecorderButton::offer(std::optional<std::uint16_t> keyCode) {
    const QPointer<SingleKeyRecorderButton> alive(this);
    const bool accepted = onCapture_ && onCapture_(keyCode);
    if (!alive) return;
    if (accepted)
        endRecording();
    else
        platform_.application().beep();
}

void SingleKeyRecorderButton::endRecording() {
    clearFocus();
    // A window that is not active sends no focus-out event.
    if (!isRecording_) return;
    isRecording_ = false;
    pause_.reset();
    refreshTitle();
}

SingleKeyRecorder::SingleKeyRecorder(std::shared_ptr<corvalle::ValueBinding<std::uint16_t>> keyCode,
                                     std::shared_ptr<corvalle::ValueBinding<bool>> isEnabled,
                                     std::function<bool(std::uint16_t keyCode)> hasConflict,
                                     platform::Platform& platform, QWidget* parent)
    : SingleKeyRecorderButton(platform, parent),
      boundKey_(std::move(keyCode)),
      isEnabled_(std::move(isEnabled)),
      hasConflict_(std::move(hasConflict)) {
    // The key shows also while its flag is off.
    setKeyCode(boundKey_->value());
    boundKey_->follow([button = QPointer(this)](const std::uint16_t& key) {
        if (button) button->setKeyCode(key);
    });
    setOnCapture([this](std::optional<std::uint16_t> key) {
        if (!key) {
            isEnabled_->setValue(false);
            return true;
        }
        if (hasConflict_ && hasConflict_(*key)) return false;
        boundKey_->setValue(*key);
        isEnabled_->setValue(true);
        // A setting's binding reports the write later, on the main queue.
        setKeyCode(boundKey_->value());
        return true;
    });
}

OptionalSingleKeyRecorder::OptionalSingleKeyRecorder(
    std::shared_ptr<corvalle::ValueBinding<std::optional<std::uint16_t>>> keyCode, bool capturesModifierKeys,
    std::function<bool(std::uint16_t keyCode)> hasConflict, platform::Platform& platform, QWidget* parent)
    : SingleKeyRecorderButton(platform, parent), boundKey_(std::move(keyCode)), hasConflict_(std::move(hasConflict)) {
    setCapturesModifierKeys(capturesModifierKeys);
    setKeyCode(boundKey_->value());
    boundKey_->follow([button = QPointer(this)](const std::optional<std::uint16_t>& key) {
        if (button) button->setKeyCode(key);
    });
    setOnCapture([this](std::optional<std::uint16_t> key) {
        if (key && hasConflict_ && hasConflict_(*key)) return false;
        boundKey_->setValue(key);
        // A setting's binding reports the write later, on the main queue.
        setKeyCode(boundKey_->value());
        return true;
    });
}

}  // namespace varomint
