#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <expected>

class QUrl;

namespace platform {

// The desktop's own settings application, started at the page that stands for a system settings
// address ("x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility"),
// which no opener on Linux knows. Only the settings applications of GNOME and KDE are run, with
// an argument list and never through a shell.
struct SystemSettingsCommand {
    QString program;
    QStringList arguments;

    bool operator==(const SystemSettingsCommand&) const = default;

    static bool isSystemSettingsAddress(const QUrl& url);
    // For the desktops that `currentDesktop` names (XDG_CURRENT_DESKTOP, colon-separated; the
    // first known one wins); why none, to tell the user, for another desktop or an unknown page.
    [[nodiscard]] static std::expected<SystemSettingsCommand, QString> forAddress(const QUrl& url, QStringView currentDesktop);
};

}  // namespace platform
