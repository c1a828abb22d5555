#include "VaroMint_Pro/settingspages/setup/NativeDockClone.h"

#include "Platform/core/Platform.h"
#include "Platform/ui/Constants.h"
#include "VaroMint_Pro/dockmodel/DesktopDockLaunchers.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/SystemDockPinnedItems.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

namespace varomint::nativedockclone {

using settingsrows::localized;

DockReading read(platform::Platform& platform, bool nativeDock) {
    const SystemDockPinnedItems dock(platform);
    if (!nativeDock && !dock.loadDockPreferenceFile()) {
        const std::optional<DesktopDockLaunchers::Reading> desktop = DesktopDockLaunchers(platform).read();
        if (!desktop) return {.nativeDock = false};
        return {.readable = true, .count = desktop->items.size(), .desktopDock = desktop->dockName, .nativeDock = false};
    }
    const platform::Result<QList<DockItem>> items = dock.importablePinnedItems();
    if (!items) return {};
    return {.readable = true, .count = items->size()};
}

platform::Alert confirmation(const QString& profileName, const DockReading& reading) {
    if (reading.desktopDock)
        return {.messageText = safeLocalizedFormat(QStringLiteral("Clone %@?"), {*reading.desktopDock}),
                .informativeText = safeLocalizedFormat(
                    QStringLiteral("This replaces the pinned items in your active profile \"%@\" with the items "
                                   "pinned in %@ (%lld)."),
                    {profileName, *reading.desktopDock, qint64(reading.count)}),
                .style = platform::Alert::Style::warning,
                .buttons = {localized("Clone", "Clone native dock confirm button"), localized("Cancel", "Cancel button")}};
    return {.messageText = localized("Clone Native Dock?", "Clone native dock confirmation title"),
            .informativeText = safeLocalizedFormat(
                QStringLiteral("This replaces the pinned items in your active profile \"%@\" with the %lld "
                               "items from your native Dock, including apps, folders, and files."),
                {profileName, qint64(reading.count)}),
            .style = platform::Alert::Style::warning,
            .buttons = {localized("Clone", "Clone native dock confirm button"), localized("Cancel", "Cancel button")}};
}

platform::Alert failure(const QString& reason, bool nativeDock) {
    return {.messageText = nativeDock ? localized("Could Not Clone Native Dock", "Clone native dock failure title")
                                      : localized("No Dock or Panel Found", "Clone desktop dock failure title"),
            .informativeText = reason,
            .style = platform::Alert::Style::warning};
}

QString refusal(const DockReading& reading, const QString& profileName) {
    if (reading.readable && reading.count > 0) return {};
    if (!reading.nativeDock)
        return safeLocalizedFormat(
            QStringLiteral("No launchers were found in a dock or panel of this desktop (Plank, KDE Plasma, or GNOME "
                           "Shell), so your active profile \"%@\" was left as it was."),
            {profileName});
    return safeLocalizedFormat(
        QStringLiteral("No items could be read from your Dock, so your active profile \"%@\" was left as it was."),
        {profileName});
}

void askAndClone(platform::Platform& platform, DockProfileManager& profiles, const DockReading& reading,
                 const QString& profileId, const QString& profileName, std::function<void()> finished) {
    if (const QString reason = refusal(reading, profileName); !reason.isEmpty()) {
        presentAlertModally(platform, failure(reason, reading.nativeDock));
        finished();
        return;
    }
    if (presentAlertModally(platform, confirmation(profileName, reading)) != platform::kAlertFirstButtonReturn) {
        finished();
        return;
    }
    // The import reads the Dock again off the main thread and refuses a read that gives nothing.
    profiles.transfer().importSystemDock(
        profileId, [&platform, nativeDock = reading.nativeDock,
                    finished = std::move(finished)](const DockProfileTransfer::SystemDockImportResult& result) {
            if (!result) presentAlertModally(platform, failure(result.error().text, nativeDock));
            finished();
        });
}

}  // namespace varomint::nativedockclone
