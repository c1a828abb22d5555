#include "VaroMint_Pro/settingspages/setup/PermissionOverviewEntry.h"

#include "VaroMint_Pro/settings/LocalizedText.h"

#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/system/SystemPermissions.h"

#include <QUrl>

#include <algorithm>

namespace varomint {

namespace {

using Status = PermissionOverviewEntry::Status;

// Nothing opens when the text is no address.
void openAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) return;
    platform::Platform::current().workspace().openURL(url);
}

void openPrivacyPane(const QString& anchor) {
    openAddress(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?") + anchor);
}

void openLoginItemsSettings() {
    openAddress(QStringLiteral("x-apple.systempreferences:com.apple.LoginItems-Settings.extension"));
}

PermissionOverviewEntry entry(QString id, QString icon, QStringView title, QStringView detail, Status status,
                              std::function<void()> open) {
    return {std::move(id),
            std::move(icon),
            localizedText(title, u"Permission overview title"),
            localizedText(detail, u"Permission overview detail"),
            status,
            std::move(open)};
}

}  // namespace

std::vector<PermissionOverviewEntry> permissionSystemEntries(quellarix::PermissionState state) {
    using quellarix::SystemPermissions;
    return {entry(QStringLiteral("accessibility"), QStringLiteral("hand.raised.fill"), u"Accessibility",
                  u"Powers window focus, switching, dock overlap avoidance, and shortcuts.",
                  state.accessibilityGranted ? Status::granted : Status::denied,
                  [] { SystemPermissions::openSystemSettings(SystemPermissions::PermissionType::accessibility); }),
            entry(QStringLiteral("screenRecording"), QStringLiteral("rectangle.dashed.badge.record"), u"Screen Recording",
                  u"Draws live window thumbnails in previews and the window switcher.",
                  state.screenCaptureGranted ? Status::granted : Status::denied,
                  [] { SystemPermissions::openSystemSettings(SystemPermissions::PermissionType::screenRecording); })};
}

std::vector<PermissionOverviewEntry> permissionContextualEntries() {
    return {entry(QStringLiteral("automation"), QStringLiteral("app.badge.checkmark"), u"Automation: File Manager",
                  u"Opening, revealing, or emptying Trash through your file manager when you choose those actions.",
                  Status::contextual, [] { openPrivacyPane(QStringLiteral("Privacy_Automation")); }),
            entry(QStringLiteral("calendars"), QStringLiteral("calendar"), u"Calendars",
                  u"Showing your events in the Calendar and Daily Agenda widgets. Requires Full Access.",
                  Status::contextual, [] { openPrivacyPane(QStringLiteral("Privacy_Calendars")); }),
            entry(QStringLiteral("filesAndFolders"), QStringLiteral("folder"), u"Files and Folders",
                  u"Showing chosen folder contents and moving files you drag onto the dock.", Status::contextual,
                  [] { openPrivacyPane(QStringLiteral("Privacy_FilesAndFolders")); }),
            entry(QStringLiteral("systemChanges"), QStringLiteral("power"), u"System Changes",
                  u"Launch on Login and hiding the native Dock \u2014 settings you control.", Status::contextual,
                  [] { openLoginItemsSettings(); })};
}

int grantedCount(const std::vector<PermissionOverviewEntry>& entries) {
    return static_cast<int>(
        std::ranges::count(entries, Status::granted, &PermissionOverviewEntry::status));
}

}  // namespace varomint
