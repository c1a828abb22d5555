#pragma once

#include "VaroMint_Pro/dockmodel/ActionButtonAction.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
class Bundle;
class Platform;
}  // namespace platform

namespace varomint {

class DockExpansionController;

// Runs an action button's action when it is clicked. Quit and restart ask first when the button
// says so; a restart that cannot be started is told and the program keeps running. A shortcut
// starts off the main thread and is never waited for. [main]
class ActionButtonActionRunner {
public:
    struct Services {
        // Opens the settings window on the page it shows.
        std::function<void()> openSettingsWindow;
    };

    ActionButtonActionRunner(platform::Platform& platform, Services services);

    // `completion` runs once, at once, after a launched item or a started shortcut; never for
    // the other actions.
    void perform(const ActionButtonAction& action, DockExpansionController* expansion, bool confirmsDestructiveAction,
                 const std::function<void()>& completion = {}) const;

    // Starts the Shortcuts tool for one shortcut; failures are dropped.
    void runShortcutNamed(const QString& name) const;
    // Starts the delayed reopening of our bundle, then terminates; when it cannot start, says so
    // and keeps running.
    void relaunchAfterDelay() const;

    // "run" and the name, one argument even with blanks; a name that begins with "-" follows
    // "--", so the tool never reads it as an option.
    static QStringList shortcutRunArguments(const QString& name);
    // The bundle's "CFBundleDisplayName", else "CFBundleName", else "VaroMint Pro".
    static QString currentAppDisplayName(const platform::Bundle& bundle);

private:
    bool confirm(const QString& message, const QString& informative, const QString& button,
                 const QString& buttonComment) const;

    platform::Platform& platform_;
    Services services_;
};

}  // namespace varomint
