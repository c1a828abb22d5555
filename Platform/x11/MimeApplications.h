#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform::x11 {

// The application that opens a content type, by the freedesktop MIME applications rules: the
// first installed application of "Default Applications" in the mimeapps.list files, most
// important first (the desktop's own list before the common one in each folder); else the
// first of "Added Associations" in the same order; else the first the desktop entries declare
// (mimeinfo.cache of each applications folder), leaving out "Removed Associations".
class MimeApplications {
public:
    struct Folders {
        QStringList config;    // $XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS
        QStringList data;      // $XDG_DATA_HOME, then $XDG_DATA_DIRS
        QStringList desktops;  // $XDG_CURRENT_DESKTOP, lowercased
    };
    // Whether a desktop entry id ("org.gnome.Nautilus") names an installed application.
    using Installed = std::function<bool(const QString& id)>;

    // The folders of the environment, with the standard defaults.
    static Folders standardFolders();

    explicit MimeApplications(Folders folders) : folders_(std::move(folders)) {}

    // The desktop entry id of the application that opens `mimeType`; none when no installed
    // application does.
    std::optional<QString> defaultApplication(const QString& mimeType, const Installed& installed) const;

    // Every installed application that opens `mimeType`, each once: the default one first, then
    // the added associations and the ones the desktop entries declare, in the same order.
    QStringList applications(const QString& mimeType, const Installed& installed) const;

private:
    // The mimeapps.list files, most important first.
    QStringList listFiles() const;

    const Folders folders_;
};

}  // namespace platform::x11
