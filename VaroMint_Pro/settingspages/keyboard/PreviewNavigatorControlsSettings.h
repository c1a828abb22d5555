#pragma once

#include "Corvalle/controls/SettingsRow.h"
#include "VaroMint_Pro/previews/PreviewKeyboardActionBinding.h"

#include <QList>
#include <QSet>

#include <cstdint>
#include <memory>
#include <optional>

class QComboBox;
class QGraphicsOpacityEffect;

namespace corvalle {
class SettingsSwitch;
}

namespace platform {
class Platform;
}

namespace varomint {

class KeyboardShortcutStatusBadge;
class SingleKeyRecorder;
struct ShortcutContext;

// Escape, Left and Right, the effective confirm key and the back key: never a preview action's key.
QSet<std::uint16_t> previewActionReservedKeyCodes(const ShortcutContext& context);

// One of the three preview action keys: on/off, action, key and a conflict badge. [main]
class PreviewKeyboardActionBindingRow : public QWidget {
public:
    // `defaultBinding` names the row (its id); the row reads and writes its binding through the
    // stored list.
    PreviewKeyboardActionBindingRow(PreviewKeyboardActionBinding defaultBinding, platform::Platform& platform,
                                    QWidget* parent = nullptr);

    PreviewKeyboardActionBinding binding() const;
    // Writes the row's binding into the stored list, which stays sorted by id.
    void setBinding(const PreviewKeyboardActionBinding& binding);
    bool keyIsTaken(std::uint16_t keyCode) const;
    bool showsConflict() const;
    // Redraws the row from the stored list and mirrors a changed key into the store.
    void refresh();

    corvalle::SettingsSwitch* enabledSwitch() const { return switch_; }
    QComboBox* actionPicker() const { return picker_; }
    SingleKeyRecorder* keyRecorder() const { return recorder_; }
    // Shown while showsConflict() holds.
    KeyboardShortcutStatusBadge* conflictBadge() const { return badge_; }

private:
    template <typename T>
    class FieldBinding;

    void syncShortcut();

    PreviewKeyboardActionBinding default_;
    platform::Platform& platform_;
    std::shared_ptr<FieldBinding<bool>> isEnabled_;
    std::shared_ptr<FieldBinding<std::uint16_t>> keyCode_;
    corvalle::SettingsSwitch* switch_ = nullptr;
    QComboBox* picker_ = nullptr;
    SingleKeyRecorder* recorder_ = nullptr;
    KeyboardShortcutStatusBadge* badge_ = nullptr;
    QGraphicsOpacityEffect* opacity_ = nullptr;
    std::optional<std::uint16_t> mirroredKey_;
};

// "Preview Navigator Actions": the keys that act on the selected preview while previews are
// driven from the keyboard. Shown, it normalizes the stored list and mirrors every key into the
// shortcut store. [main]
class PreviewNavigatorControlsSettings : public corvalle::SettingsRow {
public:
    explicit PreviewNavigatorControlsSettings(platform::Platform& platform, QWidget* parent = nullptr);

    // Writes the normalized list when it differs from the stored one.
    static void normalizeStoredBindings();
    static void syncAllShortcuts(platform::Platform& platform);

    // One for each default binding, in order.
    const QList<PreviewKeyboardActionBindingRow*>& bindingRows() const { return rows_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    PreviewNavigatorControlsSettings(platform::Platform& platform, QList<PreviewKeyboardActionBindingRow*> rows,
                                     QWidget* parent);

    platform::Platform& platform_;
    QList<PreviewKeyboardActionBindingRow*> rows_;
};

}  // namespace varomint
