#include "VaroMint_Pro/settingspages/search/SearchRows.h"
#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"

namespace varomint {

using namespace search;

const QList<corvalle::SettingsSearchItem>& SettingsSearchCatalog::aboutItems() {
    constexpr int tab = tabs::about;
    static const QList<corvalle::SettingsSearchItem> items = localizedItems({
        {"about.updates", "Updates", "Check for updates and configure automatic updates",
         {"update", "check", "automatic", "version"}, tab, "Updates", "arrow.clockwise"},
        {"about.updateChannel", "Update Channel", "Choose between stable releases and early beta builds",
         {"beta", "channel", "stable", "prerelease", "update"}, tab, "Updates", "antenna.radiowaves.left.and.right"},
        {"about.support", "Support", "Contact support or report a problem",
         {"help", "contact", "email", "bug", "feedback", "report"}, tab, "Support", "questionmark.circle"},
        {"about.appIcon", "App Icon", "Choose the icon VaroMint Pro shows in the dock and the app switcher",
         {"icon", "app icon", "alternate icon", "appearance"}, tab, "Support", "app.gift"},
        {"about.translations", "Help Translate VaroMint Pro", "Help translate VaroMint Pro into your language",
         {"translate", "translation", "language", "localization", "contribute"}, tab, "Support", "globe"},
        {"about.backup", "Backup & Restore", "Export or import all VaroMint Pro settings and profiles",
         {"backup", "restore", "export", "import", "sync", "transfer", "migrate", "settings"}, tab, "Backup & Restore",
         "externaldrive"},
        {"about.automaticBackups", "Automatic Backups", "Back up all settings once a day, keeping the most recent copies",
         {"backup", "automatic", "daily", "schedule", "restore", "history", "snapshot"}, tab, "Backup & Restore",
         "clock.arrow.circlepath"},
        {"about.diagnostics", "Diagnostics", "Collect debug logs to help track down a problem",
         {"debug", "log", "diagnostics", "troubleshoot", "crash"}, tab, "Diagnostics", "stethoscope"},
        {"about.legal", "Legal", "Read the license, privacy policy and acknowledgements",
         {"license", "privacy", "terms", "acknowledgements", "credits"}, tab, "About", "doc.text"},
        {"about.markSettingsSeen", "Mark Settings as Seen", "Clear all new-setting badges",
         {"new", "badge", "seen", "read", "red dot", "settings"}, tab, "Diagnostics", "checkmark.circle"},
    });
    return items;
}

}  // namespace varomint
