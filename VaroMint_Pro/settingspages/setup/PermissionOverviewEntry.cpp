#include "VaroMint_Pro/settingspages/setup/PermissionOverviewEntry.h"

#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settingspages/setup/DesktopFileManager.h"

#include "Platform/core/Platform.h"
#include "Platform/files/Locations.h"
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

PermissionOverviewEntry accessibilitySwitchEntry(platform::AccessibilityBusState bus,
                                                 quellarix::SystemPermissions& permissions) {
    using platform::AccessibilityBusState;
    const Status status = bus == AccessibilityBusState::on        ? Status::ready
                          : bus == AccessibilityBusState::off     ? Status::off
                          : bus == AccessibilityBusState::unknown ? Status::checking
                                                                  : Status::missing;
    std::function<void()> open;
    if (status == Status::off) open = [&permissions] { permissions.enableAccessibilityBus(); };
    return entry(QStringLiteral("accessibility"), QStringLiteral("hand.raised.fill"), u"Accessibility",
                 status == Status::checking
                     ? u"Asking the desktop whether accessibility is on: the command browser reads your applications' "
                       u"menus over the accessibility bus (AT-SPI)."
                 : status == Status::missing
                     ? u"This desktop has no accessibility bus (at-spi2-core), so the command browser cannot read menus."
                 : status == Status::off
                     ? u"Off: the command browser cannot read your applications' menus. Press to turn on the "
                       u"accessibility bus (AT-SPI), which Qt and GTK applications follow."
                     : u"Lets the command browser read your applications' menus over the accessibility bus (AT-SPI), "
                       u"which Qt and GTK applications follow.",
                 status, std::move(open));
}

PermissionOverviewEntry fileManagerEntry(const DesktopFileManager& fileManager) {
    PermissionOverviewEntry made =
        entry(QStringLiteral("fileManager"), QStringLiteral("folder"), u"File Manager",
              u"Opens folders, reveals items, and shows the Trash. No file manager was found: install one to use them.",
              fileManager.found() ? Status::ready : Status::missing, {});
    if (!fileManager.found()) return made;
    made.detail = fileManager.name
                      ? safeLocalizedFormat(QStringLiteral("%@ opens folders, reveals items, and shows the Trash."),
                                            {*fileManager.name})
                      : localizedText(u"Your file manager opens folders, reveals items, and shows the Trash.",
                                      u"Permission overview detail");
    made.open = [] {
        platform::Platform& platform = platform::Platform::current();
        platform.workspace().openURL(QUrl::fromLocalFile(platform.locations().home()));
    };
    return made;
}

std::vector<PermissionOverviewEntry> switchDesktopEntries(quellarix::SystemPermissions& permissions,
                                                          PermissionOverviewEntry captureGrant) {
    const quellarix::PermissionState state = permissions.currentState();
    std::vector<PermissionOverviewEntry> entries{accessibilitySwitchEntry(state.accessibilityBus, permissions)};
    if (state.screenCaptureNeedsGrant)
        entries.push_back(std::move(captureGrant));
    else
        entries.push_back(entry(QStringLiteral("screenRecording"), QStringLiteral("rectangle.dashed.badge.record"),
                                u"Screen Recording",
                                u"Draws live window thumbnails in previews and the window switcher. They need no "
                                u"permission on this desktop.",
                                Status::ready, {}));
    entries.push_back(fileManagerEntry(DesktopFileManager::find(platform::Platform::current())));
    return entries;
}

}  // namespace

bool grantsPerProgram(const quellarix::PermissionState& state) {
    return state.accessibilityBus == platform::AccessibilityBusState::perProgramGrant;
}

std::vector<PermissionOverviewEntry> permissionSystemEntries(quellarix::SystemPermissions& permissions) {
    using quellarix::SystemPermissions;
    const quellarix::PermissionState state = permissions.currentState();
    std::vector<PermissionOverviewEntry> grants{entry(QStringLiteral("accessibility"), QStringLiteral("hand.raised.fill"), u"Accessibility",
                  u"Powers window focus, switching, dock overlap avoidance, and shortcuts.",
                  state.accessibilityGranted ? Status::granted : Status::denied,
                  [] { SystemPermissions::openSystemSettings(SystemPermissions::PermissionType::accessibility); }),
            entry(QStringLiteral("screenRecording"), QStringLiteral("rectangle.dashed.badge.record"), u"Screen Recording",
                  u"Draws live window thumbnails in previews and the window switcher.",
                  state.screenCaptureGranted ? Status::granted : Status::denied,
                  [] { SystemPermissions::openSystemSettings(SystemPermissions::PermissionType::screenRecording); })};
    if (grantsPerProgram(state)) return grants;
    return switchDesktopEntries(permissions, std::move(grants.back()));
}

std::vector<PermissionOverviewEntry> permissionContextualEntries(quellarix::PermissionState state) {
    if (!grantsPerProgram(state)) return {};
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
        std::ranges::count_if(entries, [](const PermissionOverviewEntry& e) {
            return e.status == Status::granted || e.status == Status::ready;
        }));
}

}  // namespace varomint
