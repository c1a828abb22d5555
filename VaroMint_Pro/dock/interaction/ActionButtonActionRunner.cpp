#include "VaroMint_Pro/dock/interaction/ActionButtonActionRunner.h"

#include "Platform/app/Application.h"
#include "Platform/bundle/Bundle.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/process/Constants.h"
#include "Platform/process/Processes.h"
#include "Platform/ui/Constants.h"
#include "VaroMint_Pro/core/Overloaded.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"
#include "VaroMint_Pro/ui/RestartFailedAlert.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"

namespace varomint {

namespace {

constexpr QLatin1StringView kShortcutsTool{"/usr/bin/shortcuts"};
constexpr QLatin1StringView kShell{"/bin/sh"};
constexpr QLatin1StringView kFallbackDisplayName{"VaroMint Pro"};

// Output and errors go nowhere and nobody waits; a start that fails is dropped.
void startShortcut(platform::Processes& processes, const QString& name) {
    processes.launchDetached(QString(kShortcutsTool), ActionButtonActionRunner::shortcutRunArguments(name));
}

}  // namespace

ActionButtonActionRunner::ActionButtonActionRunner(platform::Platform& platform, Services services)
    : platform_(platform), services_(std::move(services)) {}

QStringList ActionButtonActionRunner::shortcutRunArguments(const QString& name) {
    if (name.startsWith(u'-')) return {QStringLiteral("run"), QStringLiteral("--"), name};
    return {QStringLiteral("run"), name};
}

QString ActionButtonActionRunner::currentAppDisplayName(const platform::Bundle& bundle) {
    return bundle.displayName().value_or(QString(kFallbackDisplayName));
}

bool ActionButtonActionRunner::confirm(const QString& message, const QString& informative, const QString& button,
                                       const QString& buttonComment) const {
    const QString name = currentAppDisplayName(platform_.bundles().mainBundle());
    platform::Alert alert{safeLocalizedFormat(message, {name}),
                          safeLocalizedFormat(informative, {name}),
                          platform::Alert::Style::warning,
                          {localizedText(button, buttonComment), localizedText(u"Cancel", u"Default cancel alert button")},
                          {}};
    return presentAlertModally(platform_, std::move(alert)) == platform::kAlertFirstButtonReturn;
}

void ActionButtonActionRunner::perform(const ActionButtonAction& action, DockExpansionController* expansion,
                                       bool confirmsDestructiveAction, const std::function<void()>& completion) const {
    const auto complete = [&completion] {
        if (completion) completion();
    };
    std::visit(Overloaded{
                   [&](const ActionButtonAction::LaunchItem& launch) {
                       openDockItem(platform::Platform::current(), launch.item);
                       complete();
                   },
                   [&](const ActionButtonAction::RunShortcut& shortcut) {
                       // Holds nothing of the runner, which may be gone when this runs.
                       platform_.executor().global(platform::QoS::userInitiated).post(
                           [&processes = platform_.processes(), name = shortcut.name] {
                               startShortcut(processes, name);
                           });
                       complete();
                   },
                   [&](const ActionButtonAction::OpenSettings&) {
                       if (services_.openSettingsWindow) services_.openSettingsWindow();
                   },
                   [&](const ActionButtonAction::QuitApp&) {
                       if (!confirmsDestructiveAction ||
                           confirm(QStringLiteral("Quit %@?"), QStringLiteral("Are you sure you want to quit %@?"),
                                   QStringLiteral("Quit"), QStringLiteral("Quit confirmation button")))
                           platform_.application().terminate();
                   },
                   [&](const ActionButtonAction::RestartApp&) {
                       if (!confirmsDestructiveAction ||
                           confirm(QStringLiteral("Restart %@?"),
                                   QStringLiteral("Are you sure you want to restart %@?"), QStringLiteral("Restart"),
                                   QStringLiteral("Restart confirmation button")))
                           relaunchAfterDelay();
                   },
                   [&](const ActionButtonAction::FileTrayInfo&) {
                       if (!expansion) return;
                       if (expansion->state() == DockExpansionState::expanded) expansion->expand(false);
                       else expansion->collapse();
                   },
                   [](const ActionButtonAction::None&) {},
               },
               action.value());
}

void ActionButtonActionRunner::runShortcutNamed(const QString& name) const {
    startShortcut(platform_.processes(), name);
}

void ActionButtonActionRunner::relaunchAfterDelay() const {
    const QString bundlePath = platform_.bundles().mainBundle().bundlePath();
    const bool started = platform_.processes().launchDetached(
        QString(kShell), {QStringLiteral("-c"), QString(platform::kRelaunchScript),
                          QString(platform::kRelaunchShellName), bundlePath});
    if (!started) {
        presentRestartFailedAlert(platform_);
        return;
    }
    platform_.application().terminate();
}

}  // namespace varomint
