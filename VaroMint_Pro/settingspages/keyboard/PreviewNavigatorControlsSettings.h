#pragma once

#include "Corvalle/controls/SettingsRow.h"
#include "VaroMint_Pro/previews/PreviewKeyboardActionBinding.h"

#include <QList>
#include <QSet>

#include <cstdint>

namespace platform {
class Platform;
}

namespace varomint {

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
    bool keyIsTaken(std::uint16_t keyCode) const;
    bool showsConflict() const;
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
};

}  // namespace varomint
