#include "VaroMint_Pro/settingspages/setup/NativeDockClone.h"

#include "Platform/core/Platform.h"
#include "Platform/ui/Constants.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/SystemDockPinnedItems.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

namespace varomint::nativedockclone {

using settingsrows::localized;

DockReading read(platform::Platform& platform) {
    const platform::Result<QList<DockItem>> items = SystemDockPinnedItems(platform).importablePinnedItems();
    if (!items) return {};
    return {.readable = true, .count = items->size()};
}

platform::Alert confirmation(const QString& profileName, qsizetype count) {
    return {.messageText = localized("Clone Native Dock?", "Clone native dock confirmation title"),
            .informativeText = safeLocalizedFormat(
                QStringLiteral("This replaces the pinned items in your active profile \"%@\" with the %lld "
                               "items from your native Dock, including apps, folders, and files."),
                {profileName, qint64(count)}),
            .style = platform::Alert::Style::warning,
            .buttons = {localized("Clone", "Clone native dock confirm button"), localized("Cancel", "Cancel button")}};
}

platform::Alert failure(const QString& reason) {
    return {.messageText = localized("Could Not Clone Native Dock", "Clone native dock failure title"),
            .informativeText = reason,
            .style = platform::Alert::Style::warning};
}

QString refusal(const DockReading& reading, const QString& profileName) {
    if (reading.readable && reading.count > 0) return {};
    return safeLocalizedFormat(
        QStringLiteral("No items could be read from your Dock, so your active profile \"%@\" was left as it was."),
        {profileName});
}

void askAndClone(platform::Platform& platform, const DockReading& reading, const QString& profileId,
                 const QString& profileName) {
    if (const QString reason = refusal(reading, profileName); !reason.isEmpty()) {
        presentAlertModally(platform, failure(reason));
        return;
    }
    if (presentAlertModally(platform, confirmation(profileName, reading.count)) != platform::kAlertFirstButtonReturn)
        return;
    // The import reads the Dock again off the main thread and refuses a read that gives nothing.
    DockProfileManager::shared().importSystemDock(
        profileId, [&platform](const DockProfileManager::SystemDockImportResult& result) {
            if (!result) presentAlertModally(platform, failure(result.error().text));
        });
}

}  // namespace varomint::nativedockclone
