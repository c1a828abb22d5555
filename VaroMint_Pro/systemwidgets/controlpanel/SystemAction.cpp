#include "VaroMint_Pro/systemwidgets/controlpanel/SystemAction.h"

#include "VaroMint_Pro/core/ScriptRunner.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/ui/Alert.h"
#include "Platform/ui/Constants.h"

#include <optional>

namespace varomint {

namespace {

struct Confirmation {
    QString title;
    QString message;
    QString confirmButton;
};

// Locking needs no confirmation; restarting and shutting down lose the user's open work.
std::optional<Confirmation> confirmationOf(const platform::Localizer& localizer, SystemAction action) {
    const auto tr = [&localizer](const char* text, const char* comment) {
        return localizer.localized(QString::fromLatin1(text), QString::fromLatin1(comment));
    };
    switch (action) {
        case SystemAction::lockScreen: return std::nullopt;
        case SystemAction::restart:
            return Confirmation{tr("Restart?", "Restart confirmation title"),
                                tr("Are you sure you want to restart your computer?", "Restart confirmation message"),
                                tr("Restart", "Restart confirmation button")};
        case SystemAction::shutDown:
            return Confirmation{tr("Shut Down?", "Shut down confirmation title"),
                                tr("Are you sure you want to shut down your computer?", "Shut down confirmation message"),
                                tr("Shut Down", "Shut down confirmation button")};
    }
    return std::nullopt;
}

bool confirmed(platform::Platform& platform, const Confirmation& confirmation) {
    const QString cancel =
        platform.localizer().localized(QStringLiteral("Cancel"), QStringLiteral("Default cancel alert button"));
    platform::Alert alert{confirmation.title, confirmation.message, platform::Alert::Style::warning,
                          {confirmation.confirmButton, cancel}};
    return presentAlertModally(platform, std::move(alert)) == platform::kAlertFirstButtonReturn;
}

}  // namespace

QString tooltip(SystemAction action) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    switch (action) {
        case SystemAction::lockScreen:
            return localizer.localized(QStringLiteral("Lock"), QStringLiteral("System action tooltip: lock screen"));
        case SystemAction::restart:
            return localizer.localized(QStringLiteral("Restart"),
                                       QStringLiteral("System action tooltip: restart computer"));
        case SystemAction::shutDown:
            return localizer.localized(QStringLiteral("Power Off"),
                                       QStringLiteral("System action tooltip: shut down computer"));
    }
    return {};
}

QString symbolName(SystemAction action) {
    switch (action) {
        case SystemAction::lockScreen: return QStringLiteral("lock.fill");
        case SystemAction::restart: return QStringLiteral("arrow.clockwise");
        case SystemAction::shutDown: return QStringLiteral("power");
    }
    return {};
}

QString appleScript(SystemAction action) {
    switch (action) {
        case SystemAction::lockScreen:
            return QStringLiteral(
                R"(tell application "System Events" to keystroke "q" using {command down, control down})");
        case SystemAction::restart: return QStringLiteral(R"(tell application "System Events" to restart)");
        case SystemAction::shutDown: return QStringLiteral(R"(tell application "System Events" to shut down)");
    }
    return {};
}

void perform(platform::Platform& platform, SystemAction action) {
    if (const std::optional<Confirmation> confirmation = confirmationOf(platform.localizer(), action);
        confirmation && !confirmed(platform, *confirmation))
        return;
    runAppleScriptInBackground(platform, appleScript(action));
}

void perform(SystemAction action) { perform(platform::Platform::current(), action); }

}  // namespace varomint
