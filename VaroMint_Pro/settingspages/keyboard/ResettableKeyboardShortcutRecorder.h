#pragma once

#include "Corvalle/controls/SettingsRow.h"
#include "Platform/core/Subscription.h"
#include "Platform/shortcuts/Shortcut.h"
#include "VaroMint_Pro/settingspages/keyboard/ResettableKeyboardShortcutKind.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QAbstractButton;
class QHBoxLayout;
class QVBoxLayout;

namespace platform {
class Platform;
}

namespace varomint {

class KeyboardShortcutStatusBadge;
struct ShortcutContext;

// The trailing control of a settings row that edits one shortcut kind: its recorder, a status
// badge while the shortcut is disabled or overridden, and a reset button while it differs from
// its default. Shown, it brings the kind in line and loads the stored shortcut; initializer
// kinds do so again when the initializer modifier changes. [main]
class ResettableKeyboardShortcutRecorder : public QWidget {
public:
    ResettableKeyboardShortcutRecorder(ResettableKeyboardShortcutKind kind, platform::Platform& platform,
                                       QWidget* parent = nullptr);
    ~ResettableKeyboardShortcutRecorder() override;

    const ResettableKeyboardShortcutKind& kind() const { return kind_; }
    const std::optional<platform::Shortcut>& currentShortcut() const { return currentShortcut_; }
    bool shortcutLoaded() const { return shortcutLoaded_; }
    // The recorder in the row: a ShortcutRecorderField, or an OptionalSingleKeyRecorder for the
    // confirm and back keys.
    QWidget* field() const { return field_; }
    // "Disabled" or "Overridden", or null while the shortcut needs no badge.
    KeyboardShortcutStatusBadge* statusBadge() const { return badge_; }
    QAbstractButton* resetButton() const { return resetButton_; }
    // Why the last combination was refused (another application holds it); none after a
    // recording.
    std::optional<QString> refusalMessage() const;

    // Reads the stored shortcut again and redraws badge and reset button.
    void reloadShortcut();

protected:
    void showEvent(QShowEvent* event) override;

private:
    class KeyBinding;

    ShortcutContext context() const;
    QWidget* makeField();
    void record(const std::optional<platform::Shortcut>& shortcut);
    void showRefusal(const std::optional<QString>& message);
    void refreshStatus();

    ResettableKeyboardShortcutKind kind_;
    platform::Platform& platform_;
    std::optional<platform::Shortcut> currentShortcut_;
    bool shortcutLoaded_ = false;
    QWidget* field_ = nullptr;
    QHBoxLayout* row_ = nullptr;
    KeyboardShortcutStatusBadge* badge_ = nullptr;
    QAbstractButton* resetButton_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QWidget* refusal_ = nullptr;
    std::optional<QString> refusalMessage_;
    std::shared_ptr<KeyBinding> keyBinding_;
    platform::Subscription storeChanges_;
};

// The recorder of one initializer shortcut; the host gives the row's title and description.
class InitializerShortcutRecorder : public ResettableKeyboardShortcutRecorder {
public:
    InitializerShortcutRecorder(InitializerShortcutDefinition shortcut, platform::Platform& platform,
                                QWidget* parent = nullptr)
        : ResettableKeyboardShortcutRecorder(ResettableKeyboardShortcutKind::initializer(shortcut), platform, parent) {}
};

// "Confirm Key": the row of the switcher's confirm key.
class ConfirmKeyRecorder : public corvalle::SettingsRow {
public:
    explicit ConfirmKeyRecorder(platform::Platform& platform, QWidget* parent = nullptr);
};

// "Back Key": the row of the key that cycles backward.
class BackKeyRecorder : public corvalle::SettingsRow {
public:
    explicit BackKeyRecorder(platform::Platform& platform, QWidget* parent = nullptr);
};

}  // namespace varomint
