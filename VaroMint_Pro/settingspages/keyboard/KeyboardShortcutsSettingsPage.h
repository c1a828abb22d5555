#pragma once

#include "Corvalle/shell/SettingsScrollablePage.h"

namespace platform {
class Platform;
}

namespace varomint {

// The "Shortcuts" tab: keyboard shortcuts on or off, the initializer modifier and its side, the
// switcher, dock and window shortcuts and the single keys, with guidance texts that follow the
// settings. It stores no shortcut itself: each row's recorder does. [main]
class KeyboardShortcutsSettingsPage : public corvalle::SettingsScrollablePage {
public:
    explicit KeyboardShortcutsSettingsPage(platform::Platform& platform, QWidget* parent = nullptr);
    ~KeyboardShortcutsSettingsPage() override;

private:
    void rebuild();

    platform::Platform& platform_;
};

}  // namespace varomint
