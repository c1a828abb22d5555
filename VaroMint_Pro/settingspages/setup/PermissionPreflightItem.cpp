#include "VaroMint_Pro/settingspages/setup/PermissionPreflightItem.h"

#include "VaroMint_Pro/settings/LocalizedText.h"

#include "Quellarix/system/SystemPermissions.h"

namespace varomint {

namespace {

PermissionPreflightItem item(QString icon, QStringView title, QStringView prompt, QStringView why,
                             QStringView reassurance, std::function<void()> request) {
    PermissionPreflightItem made{std::move(icon),
                                 localizedText(title, u"Setup permission preflight title"),
                                 localizedText(prompt, u"Setup permission preflight prompt"),
                                 localizedText(why, u"Setup permission preflight explanation"),
                                 localizedText(reassurance, u"Setup permission preflight reassurance"),
                                 std::nullopt,
                                 std::move(request)};
    if (made.requestAction) made.requestTitle = localizedText(u"Request", u"Setup permission request button");
    return made;
}

}  // namespace

std::vector<PermissionPreflightItem> permissionPreflightItems() {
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
        u"These are settings you control. Keep the menu bar icon on until you know how to reopen Settings, and "
        u"restore the native Dock from Placement & Hiding if needed.",
        {}));
    return items;
}

void requestFinderAutomation() {
    // The desktop's file manager takes no automation requests and so has no prompt to raise;
    // there is nothing to send, and above all nothing to wait for on the main thread.
}

}  // namespace varomint
