#pragma once

#include "Platform/shortcuts/Shortcut.h"
#include "VaroMint_Pro/keyboard/InitializerShortcutDefinition.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>

namespace varomint {

struct ShortcutContext;

// One shortcut the settings let the user record, clear and reset, with the rules of each kind:
// its store name, its default, how a recording is stored, what reset does, what a recorder
// brings in line before it shows the shortcut, which keys its single-key field refuses and the
// help texts of its badge and reset button. Every operation reads the settings and the store
// when it runs; a change of a stored shortcut runs the context's change hook.
class ResettableKeyboardShortcutKind {
public:
    enum class Kind { initializer, directProfile, confirmKey, backKey, controlPanelDrawer, hideActiveWindow };

    static ResettableKeyboardShortcutKind initializer(InitializerShortcutDefinition definition);
    static ResettableKeyboardShortcutKind directProfile(const QString& profileId);
    static ResettableKeyboardShortcutKind confirmKey();
    static ResettableKeyboardShortcutKind backKey();
    static ResettableKeyboardShortcutKind controlPanelDrawer();
    static ResettableKeyboardShortcutKind hideActiveWindow();

    Kind kind() const { return kind_; }
    // The definition of an initializer kind.
    std::optional<InitializerShortcutDefinition> definition() const { return definition_; }
    // The field records a bare key (confirm and back keys) rather than a combination.
    bool recordsSingleKey() const { return kind_ == Kind::confirmKey || kind_ == Kind::backKey; }

    QString shortcutName() const;
    bool isAtDefault(const ShortcutContext& context) const;
    // Brings the store and the settings in step before a recorder shows the shortcut.
    void syncStoredShortcut(const ShortcutContext& context) const;
    // A recording, or nothing when the user cleared the field.
    void store(const ShortcutContext& context, const std::optional<platform::Shortcut>& shortcut) const;
    void resetToDefault(const ShortcutContext& context) const;
    // The keys the single-key field of this kind refuses.
    QSet<std::uint16_t> reservedKeyCodes(const ShortcutContext& context) const;

    QString disabledHelp() const;
    std::optional<QString> overriddenHelp(const QSet<QString>& overrides) const;
    QString resetHelp() const;

    bool operator==(const ResettableKeyboardShortcutKind&) const = default;

private:
    explicit ResettableKeyboardShortcutKind(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::optional<InitializerShortcutDefinition> definition_;
    QString profileId_;
};

}  // namespace varomint
