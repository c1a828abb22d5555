#pragma once

#include "Platform/x11/ApplicationIdentity.h"

#include "Platform/bundle/Bundle.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <expected>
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
        QString exec;  // as written in the file, escapes and quotes still in it
        QString startupWMClass;
        bool noDisplay = false;
        // "Hidden=true": the entry is deleted, and so is any entry of its id in a later folder.
        bool hidden = false;
        // The Exec value of each action the entry lists in "Actions" and describes in its
        // "[Desktop Action <id>]" group, by the action's id.
        QHash<QString, QString> actionExecs{};
        // "Name[xx]" values by their locale ("de", "pt_BR", "sr@latin").
        QHash<QString, QString> localizedNames;
        // The content types it opens ("MimeType"), as listed.
        QStringList mimeTypes{};
        // The menu categories it is listed under ("Categories"), as listed.
        QStringList categories{};

        // The name shown in `locale` (a POSIX locale, "de_DE.UTF-8@euro"): the most specific
        // Name[...] that matches its language, country and modifier, else Name.
        QString localizedName(const QString& locale) const;
    };

    // The action that opens another window of a running application, where the entry has one.
    static constexpr QLatin1StringView kNewWindowAction{"new-window"};

    // What starting an entry runs: the program found, and its arguments.
    struct Launch {
        QString program;
        QStringList arguments;
    };

    // The most of one file that is read; a longer file is refused, as its cut line could lose an
    // argument.
    static constexpr qint64 kMaxFileSize = 1 << 20;

    // `folders` replaces the XDG search path (tests); empty: the standard folders.
    explicit DesktopEntries(QStringList folders = {});

    // The entry's fields from a .desktop file's text; nothing when it is no application entry or
    // the text holds a NUL. The first "[Desktop Entry]" group and the first of each key count.
    static std::optional<Entry> parse(const QString& id, const QString& path, const QByteArray& text);
    // parse() on the file at `path`; nothing when it cannot be read or is too long.
    static std::optional<Entry> read(const QString& id, const QString& path);
    // The program an Exec value runs and its arguments, unescaped and unquoted, the field codes
    // expanded to nothing; why not, when the value is no valid command line. With `files`, the
    // first file code passes them (%f one path, %F every path, %u and %U the same as URLs), and an
    // entry without one is refused.
    [[nodiscard]] static std::expected<QStringList, QString> commandOf(const QString& exec, const QList<QUrl>& files = {});
    // commandOf() with its program found: a bare name in PATH, a full path as it is; a relative
    // path is refused.
    [[nodiscard]] static std::expected<Launch, QString> launchOf(const QString& exec, const QList<QUrl>& files = {});

    // The user's message locale: LC_ALL, else LC_MESSAGES, else LANG.
    static QString messagesLocale();
    // An application entry file as a bundle: its name in the user's locale as "CFBundleName"
    // and its id as "CFBundleIdentifier";
    // nothing when it is no readable application entry.
    static std::optional<Bundle> bundleAt(const QString& path);

    QList<Entry> entries();
    std::optional<Entry> entry(const QString& id);
    // The identity of the process: identifyProgram() on its executable, else named by its
    // command name.
    ApplicationIdentity identify(qint32 pid, const QString& wmClass, const QString& wmInstance);
    // The entry whose StartupWMClass is the window's class or instance, else the entry named
    // after either, else the shown entry whose Exec runs the program; without one, the program
    // is named by its file name and its window class.
    ApplicationIdentity identifyProgram(const QString& executable, const QString& wmClass, const QString& wmInstance);

private:
    void load();

    const QStringList folders_;
    std::mutex mutex_;
    bool loaded_ = false;
    QList<Entry> entries_;
    QHash<QString, qsizetype> byId_;
};

}  // namespace platform::x11
