#include "VaroMint_Pro/settingspages/setup/PermissionPreflightItem.h"

#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settingspages/setup/DesktopFileManager.h"

#include "Platform/core/Platform.h"
#include "Platform/files/Locations.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/system/SystemPermissions.h"

#include <QUrl>

namespace varomint {

namespace {

using platform::AccessibilityBusState;

PermissionPreflightItem item(QString icon, QStringView title, const QString& prompt, QStringView why,
                             QStringView reassurance, std::function<void()> request,
                             QStringView requestTitle = u"Request") {
    PermissionPreflightItem made{std::move(icon),
                                 localizedText(title, u"Setup permission preflight title"),
                                 prompt,
                                 localizedText(why, u"Setup permission preflight explanation"),
                                 localizedText(reassurance, u"Setup permission preflight reassurance"),
                                 std::nullopt,
                                 std::move(request)};
    if (made.requestAction) made.requestTitle = localizedText(requestTitle, u"Setup permission request button");
    return made;
}

PermissionPreflightItem item(QString icon, QStringView title, QStringView prompt, QStringView why,
                             QStringView reassurance, std::function<void()> request) {
    return item(std::move(icon), title, localizedText(prompt, u"Setup permission preflight prompt"), why, reassurance,
                std::move(request));
}

QString prompt(QStringView english) { return localizedText(english, u"Setup permission preflight prompt"); }

PermissionPreflightItem accessibilitySwitchItem(AccessibilityBusState state, quellarix::SystemPermissions& permissions) {
    const QString said =
        state == AccessibilityBusState::on
            ? prompt(u"Accessibility is on: your applications publish their menus on the desktop's accessibility bus.")
        : state == AccessibilityBusState::off
            ? prompt(u"Accessibility is off on this desktop. Turn it on so that the command browser can read your "
                     u"applications' menus.")
        : state == AccessibilityBusState::unknown
            ? prompt(u"Asking the desktop whether accessibility is on…")
            : prompt(u"This desktop has no accessibility bus, so the command browser cannot read menus. Installing "
                     u"at-spi2-core adds one.");
    std::function<void()> turnOn;
    if (state == AccessibilityBusState::off) turnOn = [&permissions] { permissions.enableAccessibilityBus(); };
    return item(QStringLiteral("hand.raised.fill"), u"Accessibility", said,
                u"VaroMint Pro reads your applications' menus through the accessibility bus (AT-SPI) to list and run "
                u"their commands. Qt and GTK applications follow this switch; one started before it was turned on "
                u"shows its menus once it is restarted.",
                u"It does not grant access to your passwords, messages, or document contents. Windows, focus, and "
                u"switching work without it.",
                std::move(turnOn), u"Turn On");
}

PermissionPreflightItem readyCaptureItem() {
    return item(QStringLiteral("rectangle.dashed.badge.record"), u"Screen Recording",
                u"Window thumbnails need no permission on this desktop: they are ready.",
                u"VaroMint Pro uses this to draw live window thumbnails in previews and the window switcher.",
                u"VaroMint Pro does not record video or send screenshots anywhere.", {});
}

PermissionPreflightItem fileManagerItem(const DesktopFileManager& fileManager) {
    const QString said =
        fileManager.name
            ? safeLocalizedFormat(QStringLiteral("VaroMint Pro opens folders, reveals items, and shows the Trash in %@."),
                                  {*fileManager.name})
            : prompt(u"No file manager was found. Install one, such as PCManFM, Thunar, or Files, so that folders and "
                     u"the Trash can open.");
    std::function<void()> openHome;
    if (fileManager.found())
        openHome = [] {
            platform::Platform& platform = platform::Platform::current();
            platform.workspace().openURL(QUrl::fromLocalFile(platform.locations().home()));
        };
    return item(QStringLiteral("folder"), u"File Manager", said,
                u"VaroMint Pro reaches your file manager over its D-Bus interface (org.freedesktop.FileManager1) or its "
                u"desktop entry when you open a folder, reveal an item, or open or empty the Trash.",
                u"This is not broad file scanning. Your file manager is used only for the action you choose.",
                std::move(openHome), u"Open Home Folder");
}

// What a desktop with an accessibility switch has; file access is the user's own there, so
// there is nothing to ask for it, nor for starting at login.
std::vector<PermissionPreflightItem> switchDesktopItems(quellarix::SystemPermissions& permissions,
                                                        PermissionPreflightItem captureGrant) {
    const quellarix::PermissionState state = permissions.currentState();
    std::vector<PermissionPreflightItem> items;
    items.push_back(accessibilitySwitchItem(state.accessibilityBus, permissions));
    items.push_back(state.screenCaptureNeedsGrant ? std::move(captureGrant) : readyCaptureItem());
    items.push_back(fileManagerItem(DesktopFileManager::find(platform::Platform::current())));
    return items;
}

}  // namespace

std::vector<PermissionPreflightItem> permissionPreflightItems(quellarix::SystemPermissions& permissions) {
    const quellarix::PermissionState state = permissions.currentState();
    std::vector<PermissionPreflightItem> items;
    items.reserve(kPermissionPreflightCount);
    items.push_back(item(
        QStringLiteral("hand.raised.fill"), u"Accessibility",
        u"Your desktop may ask you to allow VaroMint Pro in its accessibility settings.",
        u"VaroMint Pro uses this to understand window focus, switch windows, support dock overlap avoidance, and "
        u"react to fullscreen/window state.",
        u"It does not grant access to your passwords, messages, or document contents.",
        [] { quellarix::SystemPermissions::requestAccessibility(); }));
    items.push_back(item(
        QStringLiteral("rectangle.dashed.badge.record"), u"Screen Recording",
        u"Your desktop may ask for Screen Recording before thumbnail previews can appear.",
        u"VaroMint Pro uses this to draw live window thumbnails in previews and the window switcher.",
        u"VaroMint Pro does not record video or send screenshots anywhere. Without this, previews can fall back to "
        u"compact text-only rows.",
        [] { quellarix::SystemPermissions::requestScreenRecording(); }));
    if (state.accessibilityBus != platform::AccessibilityBusState::perProgramGrant)
        return switchDesktopItems(permissions, std::move(items.back()));
    items.push_back(item(
        QStringLiteral("app.badge.checkmark"), u"Automation: File Manager",
        u"Your desktop may say VaroMint Pro wants to control your file manager.",
        u"That can happen when you open Trash, empty Trash, reveal an item in your file manager, or use file "
        u"actions backed by it. Empty Trash is user-initiated and destructive after confirmation.",
        u"This is not broad file scanning. File manager automation is used only for the action you choose.",
        [] { requestFinderAutomation(); }));
    items.push_back(item(
        QStringLiteral("folder"), u"Files and Folders",
        u"The system may ask for file access when you choose a folder, use the File Tray with protected locations, or "
        u"perform a file action.",
        u"VaroMint Pro needs access to show chosen folder contents, move files you dragged, and keep staged tray "
        u"items useful.",
        u"Access is requested in context for the files and folders you choose. VaroMint Pro does not inventory "
        u"your disk during setup.",
        {}));
    items.push_back(item(
        QStringLiteral("power"), u"System Changes",
        u"Some setup choices affect how your desktop behaves, such as Launch on Login or hiding the native Dock.",
        u"Launch on Login adds VaroMint Pro as a login item. Hiding the native Dock changes Dock preferences and "
        u"restarts the Dock process, so the desktop may flash briefly.",
        u"These are settings you control. Keep the tray icon on until you know how to reopen Settings, and "
        u"restore the native Dock from Placement & Hiding if needed.",
        {}));
    return items;
}

void requestFinderAutomation() {
    // The desktop's file manager takes no automation requests and so has no prompt to raise;
    // there is nothing to send, and above all nothing to wait for on the main thread.
}

}  // namespace varomint
