#pragma once

#include "Corvalle/shell/SettingsScrollablePage.h"
#include "Platform/core/Subscription.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace corvalle {
class SettingsSection;
}

namespace platform {
class Platform;
}

namespace varomint {

class DockProfileManager;

enum class KeyboardInitializerModifier;
struct ShortcutContext;

// The guidance texts of the page, each naming the current initializer modifier.
namespace keyboardguidance {
QString initializerKeyDescription(KeyboardInitializerModifier modifier);
QString switcherNote(KeyboardInitializerModifier modifier);
QString letterNavigationDescription(KeyboardInitializerModifier modifier);
// The description and tooltip of the current-app switcher row.
QString currentAppSwitcherDescription(bool limitedToFrontmostApp);
// Whether the switcher's search trigger would collide with a key the previews already use.
bool searchTriggerConflicts(std::uint16_t keyCode, const ShortcutContext& context);
}  // namespace keyboardguidance

// The "Shortcuts" tab: keyboard shortcuts on or off, the initializer modifier and its side, the
// switcher, dock and window shortcuts and the single keys, with guidance texts that follow the
// settings. It stores no shortcut itself: each row's recorder does. [main]
class KeyboardShortcutsSettingsPage : public corvalle::SettingsScrollablePage {
public:
    KeyboardShortcutsSettingsPage(platform::Platform& platform, DockProfileManager& profiles, QWidget* parent = nullptr);
    ~KeyboardShortcutsSettingsPage() override;

    // The sections shown now, top to bottom, each with its rows in order.
    struct ShownSection {
        QPointer<corvalle::SettingsSection> section;
        QList<QPointer<QWidget>> rows;
    };
    const QList<ShownSection>& shownSections() const { return sections_; }
    // The row marked with the search id; null while the page shows none.
    QWidget* row(const QString& searchId) const;

private:
    void rebuild();
    void scheduleRebuild();
    template <typename T>
    void followStructure(const T& key);
    ShortcutContext shortcutContext() const;

    platform::Platform& platform_;
    DockProfileManager& profiles_;
    QList<ShownSection> sections_;
    std::vector<platform::Subscription> observations_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool rebuildQueued_ = false;
};

}  // namespace varomint
