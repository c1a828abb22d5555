#pragma once

#include "Platform/loginitem/LoginItem.h"

#include <QString>

namespace platform {

// The login item as a desktop entry in the user's autostart folder, named after the bundle
// identifier and starting the program's own executable. [main]
class XdgAutostartLoginItem : public LoginItem {
public:
    struct Entry {
        QString bundleIdentifier;  // the file's name, before ".desktop"
        QString name;              // what session managers list
        QString executable;        // an absolute path
    };

    // `autostartFolder`: where the entry lives (made on the first registration).
    XdgAutostartLoginItem(QString autostartFolder, Entry entry);

    // "autostart" in the user's configuration folder, which XDG_CONFIG_HOME moves.
    static QString userAutostartFolder();
    // The entry's text: a launchable application entry.
    static QString desktopEntryText(const Entry& entry);
    // `argument` as one argument of an Exec line, quoted and escaped as a desktop entry string.
    static QString execArgument(const QString& argument);

    QString entryPath() const;

    Status status() const override;
    [[nodiscard]] Result<void> registerMainApp() override;
    [[nodiscard]] Result<void> unregisterMainApp() override;

private:
    QString folder_;
    Entry entry_;
};

}  // namespace platform
