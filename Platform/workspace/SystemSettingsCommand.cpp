#include "Platform/workspace/SystemSettingsCommand.h"

#include "Platform/workspace/DesktopFamily.h"

#include <QUrl>

#include <optional>

namespace platform {

namespace {

constexpr QLatin1StringView kScheme{"x-apple.systempreferences"};
constexpr QLatin1StringView kGnomeSettings{"gnome-control-center"};
constexpr QLatin1StringView kKdeSettings{"systemsettings"};
// A desktop name from the environment is shown to the user: no longer than this.
constexpr qsizetype kShownNameLength = 40;

// A page of the system settings and where each desktop keeps its counterpart; none where it
// keeps none.
struct Page {
    QLatin1StringView address;  // after the scheme
    std::optional<QLatin1StringView> gnomePanel;
    std::optional<QLatin1StringView> kdeModule;
};

constexpr Page kPages[] = {
    {QLatin1StringView("com.apple.preference.security"), QLatin1StringView("privacy"), std::nullopt},
    {QLatin1StringView("com.apple.preference.security?Privacy_Accessibility"), QLatin1StringView("universal-access"),
     QLatin1StringView("kcm_access")},
    {QLatin1StringView("com.apple.preference.security?Privacy_ScreenCapture"), QLatin1StringView("privacy"), std::nullopt},
    // Controlling the file manager: the desktop's choice of default applications.
    {QLatin1StringView("com.apple.preference.security?Privacy_Automation"), QLatin1StringView("applications"),
     QLatin1StringView("kcm_componentchooser")},
    {QLatin1StringView("com.apple.preference.security?Privacy_Calendars"), QLatin1StringView("online-accounts"),
     QLatin1StringView("kcm_kaccounts")},
    {QLatin1StringView("com.apple.preference.security?Privacy_FilesAndFolders"), QLatin1StringView("privacy"),
     std::nullopt},
    {QLatin1StringView("com.apple.preference.security?Privacy_LocationServices"), QLatin1StringView("location"),
     std::nullopt},
    {QLatin1StringView("com.apple.LoginItems-Settings.extension"), QLatin1StringView("applications"),
     QLatin1StringView("kcm_autostart")},
    {QLatin1StringView("com.apple.Battery-Settings.extension"), QLatin1StringView("power"),
     QLatin1StringView("kcm_powerdevilprofilesconfig")},
    {QLatin1StringView("com.apple.Sound-Settings.extension"), QLatin1StringView("sound"),
     QLatin1StringView("kcm_pulseaudio")},
};

// As the user may see it: printable characters only, and short.
QString shownName(QStringView text) {
    QString shown;
    for (const QChar c : text.left(kShownNameLength))
        if (c.isPrint()) shown.append(c);
    return shown;
}

}  // namespace

bool SystemSettingsCommand::isSystemSettingsAddress(const QUrl& url) {
    return url.scheme().compare(kScheme, Qt::CaseInsensitive) == 0;
}

std::expected<SystemSettingsCommand, QString> SystemSettingsCommand::forAddress(const QUrl& url,
                                                                                QStringView currentDesktop) {
    if (!isSystemSettingsAddress(url)) return std::unexpected(QStringLiteral("This is not a system settings address."));
    // Xfce's settings manager opens no page by name.
    std::optional<DesktopFamily> desktop = knownDesktop(currentDesktop);
    if (desktop == DesktopFamily::xfce) desktop.reset();
    if (!desktop) {
        if (currentDesktop.trimmed().isEmpty())
            return std::unexpected(QStringLiteral("The desktop does not say which it is, so its settings cannot be opened."));
        return std::unexpected(
            QStringLiteral("Open the settings of your desktop (%1) to change this.").arg(shownName(currentDesktop)));
    }
    const QString address = url.path() + (url.hasQuery() ? u'?' + url.query() : QString());
    for (const Page& page : kPages) {
        if (address != page.address) continue;
        const auto place = *desktop == DesktopFamily::gnome ? page.gnomePanel : page.kdeModule;
        if (!place) break;
        return SystemSettingsCommand{QString(*desktop == DesktopFamily::gnome ? kGnomeSettings : kKdeSettings), {QString(*place)}};
    }
    return std::unexpected(QStringLiteral("Your desktop's settings have no page for this."));
}

}  // namespace platform
