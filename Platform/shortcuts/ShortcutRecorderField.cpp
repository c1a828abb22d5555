#include "Platform/shortcuts/ShortcutRecorderField.h"

#include "Platform/app/Application.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/input/Constants.h"
#include "Platform/input/Input.h"
#include "Platform/input/KeyCodes.h"
#include "Platform/input/ModifierKeys.h"
#include "Platform/input/QtKeyEvents.h"
#include "Platform/locale/Localizer.h"

#include <QKeyEvent>
#include <QPointer>

#include <algorithm>

namespace platform {

namespace {

struct Text {
    const char* english;
    const char* comment;
};

constexpr Text kEmptyTitle{"Record Shortcut", "Shortcut recorder empty placeholder"};
constexpr Text kRecordingTitle{"Press Shortcut", "Shortcut recorder active placeholder"};
constexpr Text kRefusedMessage{"%1 is already used by another application.",
                               "Shortcut recorder message for a shortcut another application holds"};

QString localizedText(const Localizer& localizer, const Text& text) {
    return localizer.localized(QString::fromUtf8(text.english), QString::fromUtf8(text.comment));
}

}  // namespace

ShortcutRecorderField::ShortcutRecorderField(ShortcutStore& store, Input& input, QWidget* parent)
    : QPushButton(parent),
      store_(store),
      input_(input),
      application_(Platform::current().application()),
      localizer_(Platform::current().localizer()) {
    setFocusPolicy(Qt::StrongFocus);
    // A click on the field that has the focus without recording.
    connect(this, &QPushButton::clicked, this, [this] {
        if (hasFocus()) startRecording();
    });
    refreshTitle();
}

ShortcutRecorderField::~ShortcutRecorderField() = default;

void ShortcutRecorderField::setShortcut(const std::optional<Shortcut>& shortcut) {
    shortcut_ = shortcut;
    refreshTitle();
}

QSize ShortcutRecorderField::sizeHint() const {
    // Wide enough for either placeholder, so the field keeps its size as it starts recording.
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = std::max({metrics.horizontalAdvance(localizedText(localizer_, kEmptyTitle)),
                                    metrics.horizontalAdvance(localizedText(localizer_, kRecordingTitle)),
                                    metrics.horizontalAdvance(text())});
    const QSize base = QPushButton::sizeHint();
    return {std::max(base.width(), textWidth + 2 * metrics.averageCharWidth() + 16), base.height()};
}

void ShortcutRecorderField::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    // The focus a window hands its first field when it is activated again is not the user's:
    // recording then would take the keys meant for the window.
    if (event->reason() != Qt::ActiveWindowFocusReason) startRecording();
    refreshTitle();
}

void ShortcutRecorderField::startRecording() {
    if (!pause_) {
        releaseLingeringPause();
        pause_ = store_.pause();
        // Without the hold a key another client grabs goes to that client; recording goes on
        // without it when the system refuses.
        hold_ = input_.holdKeyboard();
        tapSawKeys_ = false;
        tapSawDown_.clear();
        // Asked first, so that it sees a press before any tap may drop it.
        const QPointer<ShortcutRecorderField> self(this);
        tap_ = input_.createTap(TapLocation::session, TapPlacement::headInsert, TapOptions::listenOnly,
                                eventMaskFor(kCGEventKeyDown) | eventMaskFor(kCGEventFlagsChanged),
                                [self](const CGEventData& event) -> std::optional<CGEventData> {
                                    if (!self) return event;
                                    self->tapSawKeys_ = true;
                                    if (event.type != kCGEventKeyDown) return event;
                                    self->tapSawDown_.append(event.keyCode);
                                    // The other taps have it in this same turn: the pause goes after.
                                    if (self->lingering_ && event.keyCode == self->awaited_)
                                        Platform::current().executor().main().post([self] {
                                            if (self) self->releaseLingeringPause();
                                        });
                                    return event;
                                });
    }
    refreshTitle();
}

void ShortcutRecorderField::endRecordingOn(std::uint16_t keyCode) {
    // Taps that see no keys (none allowed, or keys that reach only this window) have nothing
    // to wait for, nor does a press they had before the field.
    if (tap_ && tapSawKeys_ && !tapSawDown_.contains(keyCode)) {
        lingering_ = std::move(pause_);
        awaited_ = keyCode;
        const QPointer<ShortcutRecorderField> self(this);
        lingeringLimit_.cancel();
        lingeringLimit_ = Platform::current().executor().main().postAfter(kLingeringPauseLimit, [self] {
            if (self) self->releaseLingeringPause();
        });
    }
    endRecording();
}

void ShortcutRecorderField::releaseLingeringPause() {
    lingeringLimit_.cancel();
    lingering_.reset();
    if (!pause_) tap_.reset();
}

void ShortcutRecorderField::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    endRecording();
}

bool ShortcutRecorderField::event(QEvent* event) {
    const auto press = [this](QKeyEvent& key) { keyPressEvent(&key); };
    if (isRecording() && platform::takeKeyWhileRecording(*event, press)) return true;
    return QPushButton::event(event);
}

void ShortcutRecorderField::keyPressEvent(QKeyEvent* event) {
    if (!isRecording()) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    const std::optional<KeyEvent> key = input_.keyEventFromQt(*event);
    if (!key || !key->isKeyDown() || key->isARepeat) return;
    const std::uint32_t modifiers = carbonModifiersOf(key->modifierFlags);
    if (modifiers == 0) {
        switch (key->keyCode) {
        case kTabKeyCode:
            endRecording();
            focusNextChild();
            return;
        case kDeleteKeyCode:
        case kForwardDeleteKeyCode: {
            const QPointer<ShortcutRecorderField> alive(this);
            emit recorded(std::nullopt);
            if (alive) finish(key->keyCode);
            return;
        }
        case kEscapeKeyCode: finish(key->keyCode); return;
        default: application_.beep(); return;
        }
    }
    const Shortcut shortcut{key->keyCode, modifiers};
    if (isHeldElsewhere(shortcut)) {
        application_.beep();
        emit refused(localizedText(localizer_, kRefusedMessage).arg(ShortcutStore::displayText(shortcut)));
        return;
    }
    const QPointer<ShortcutRecorderField> alive(this);
    emit recorded(shortcut);
    if (alive) finish(key->keyCode);
}

bool ShortcutRecorderField::isHeldElsewhere(const Shortcut& shortcut) {
    // A trial registration, let go at once: the system refuses what another client holds.
    std::optional<Subscription> trial = input_.registerHotKey(shortcut.keyCode, shortcut.modifiers, {});
    if (!trial) return true;
    trial->cancel();
    return false;
}

void ShortcutRecorderField::refreshTitle() {
    if (isRecording())
        setText(localizedText(localizer_, kRecordingTitle));
    else if (shortcut_)
        setText(ShortcutStore::displayText(*shortcut_));
    else
        setText(localizedText(localizer_, kEmptyTitle));
}

void ShortcutRecorderField::endRecording() {
    hold_.reset();
    pause_.reset();
    if (!lingering_) tap_.reset();
    refreshTitle();
}

void ShortcutRecorderField::finish(std::uint16_t keyCode) {
    endRecordingOn(keyCode);
    clearFocus();
}

}  // namespace platform
