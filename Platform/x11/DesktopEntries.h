#pragma once

#include "Platform/x11/ApplicationIdentity.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

namespace platform::x11 {

// The XDG desktop entries of the installed applications ($XDG_DATA_HOME and $XDG_DATA_DIRS,
// "applications" folders), read once on first use, and the identity of a running process
// matched against them. Thread-safe.
class DesktopEntries {
public:
    struct Entry {
        QString id;  // the file name without ".desktop"
        QString path;
        QString name;
        QString icon;
        QString exec;
        QString startupWMClass;
        bool noDisplay = false;
    };

    // `folders` replaces the XDG search path (tests); empty: the standard folders.
    explicit DesktopEntries(QStringList folders = {});

    // The entry's fields from a .desktop file's text; nothing when it is no application entry.
    static std::optional<Entry> parse(const QString& id, const QString& path, const QByteArray& text);
    // The program an Exec line runs and its arguments, the field codes removed.
    static QStringList commandOf(const QString& exec);

    QList<Entry> entries();
    std::optional<Entry> entry(const QString& id);
    ApplicationIdentity identify(qint32 pid, const QString& wmClass, const QString& wmInstance);

private:
    void load();

    const QStringList folders_;
    std::mutex mutex_;
    bool loaded_ = false;
    QList<Entry> entries_;
    QHash<QString, qsizetype> byId_;
};

}  // namespace platform::x11
