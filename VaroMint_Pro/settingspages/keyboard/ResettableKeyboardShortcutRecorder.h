#pragma once

#include "Corvalle/controls/SettingsRow.h"
#include "Platform/shortcuts/Shortcut.h"
#include "VaroMint_Pro/settingspages/keyboard/ResettableKeyboardShortcutKind.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QHBoxLayout;

namespace platform {
class Platform;
}

namespace varomint {

class KeyboardShortcutStatusBadge;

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

    // Reads the stored shortcut again and redraws badge and reset button.
    void reloadShortcut();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ResettableKeyboardShortcutKind kind_;
    platform::Platform& platform_;
    std::optional<platform::Shortcut> currentShortcut_;
    bool shortcutLoaded_ = false;
    QWidget* field_ = nullptr;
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
