#include "Platform/x11/DesktopEntries.h"

#include "Platform/bundle/Constants.h"
#include "Platform/files/LocalFileUrl.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

namespace platform::x11 {

namespace {

constexpr QLatin1StringView kDesktopSuffix{".desktop"};
constexpr QLatin1StringView kDesktopEntryGroup{"[Desktop Entry]"};
constexpr QLatin1StringView kDesktopActionGroupPrefix{"[Desktop Action "};

QString processExecutable(qint32 pid) {
    if (pid <= 0) return {};
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}

QString processCommand(qint32 pid) {
    if (pid <= 0) return {};
    QFile file(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(file.readAll()).trimmed();
}

// A desktop entry's field codes; none stands for anything passed on a launch without files.
constexpr QStringView kFieldCodes{u"fFuUdDnNickvm"};

// Surrounding whitespace of a line, key or value: ASCII only, so U+00A0 stays part of a key.
QString trimmedAscii(const QString& s) {
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r'; };
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && blank(s[begin])) ++begin;
    while (end > begin && blank(s[end - 1])) --end;
    return s.mid(begin, end - begin);
}

// The items of a list value ("AudioVideo;Audio;Mixer;").
QStringList listOf(const QString& value) {
    QStringList items;
    for (const QString& item : value.split(u';', Qt::SkipEmptyParts)) items.append(trimmedAscii(item));
    return items;
}

// The string escapes of a value (\s \n \t \r \\); any other backslash stays for the quoting.
QString unescapedValue(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        QChar c = value[i];
        if (c == u'\\' && i + 1 < value.size()) {
            switch (value[i + 1].unicode()) {
            case u's': c = u' '; break;
            case u'n': c = u'\n'; break;
            case u't': c = u'\t'; break;
            case u'r': c = u'\r'; break;
            case u'\\': c = u'\\'; break;
            default: out += c; continue;
            }
            ++i;
        }
        out += c;
    }
    return out;
}

// The characters an argument must quote (the space separates arguments).
bool isReserved(QChar c) { return QStringView(u"\t\n\"'\\><~|&;$*?#()`").contains(c); }

// The characters a backslash escapes inside quotes; before any other it is itself.
bool isQuotedEscape(QChar c) { return QStringView(u"\"`$\\").contains(c); }

QString describe(QChar c) {
    if (c.isPrint()) return QStringLiteral("\"%1\"").arg(c);
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
}

// The argument with its field codes expanded; nothing when only codes made it up.
std::expected<std::optional<QString>, QString> withFieldCodesExpanded(const QString& argument) {
    QString out;
    bool coded = false;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        if (argument[i] != u'%') {
            out += argument[i];
            continue;
        }
        if (++i == argument.size())
            return std::unexpected(QStringLiteral("the Exec line has a \"%\" at the end of an argument"));
        const QChar code = argument[i];
        if (code == u'%') out += code;
        else if (kFieldCodes.contains(code)) coded = true;
        else return std::unexpected(QStringLiteral("the Exec line has the unknown field code %%1").arg(code));
    }
    if (coded && out.isEmpty()) return std::nullopt;
    return out;
}

// The locale of a localized key ("Name[de_DE]" of "Name"), none for any other key.
std::optional<QString> localeOfKey(const QString& key, QStringView base) {
    if (!key.startsWith(base) || key.size() < base.size() + 3 || key.at(base.size()) != u'[' || !key.endsWith(u']'))
        return std::nullopt;
    return key.mid(base.size() + 1, key.size() - base.size() - 2);
}

// The Name[...] keys to try for a POSIX locale, most specific first: lang_COUNTRY@MODIFIER,
// lang_COUNTRY, lang@MODIFIER, lang (the encoding never counts).
QStringList localeCandidates(const QString& locale) {
    QString rest = locale;
    QString modifier;
    if (const qsizetype at = rest.indexOf(u'@'); at >= 0) {
        modifier = rest.mid(at + 1);
        rest.truncate(at);
    }
    if (const qsizetype dot = rest.indexOf(u'.'); dot >= 0) rest.truncate(dot);
    QString country;
    if (const qsizetype bar = rest.indexOf(u'_'); bar >= 0) {
        country = rest.mid(bar + 1);
        rest.truncate(bar);
    }
    const QString& lang = rest;
    if (lang.isEmpty() || lang == u"C" || lang == u"POSIX") return {};
    QStringList out;
    if (!country.isEmpty() && !modifier.isEmpty()) out << lang + u'_' + country + u'@' + modifier;
    if (!country.isEmpty()) out << lang + u'_' + country;
    if (!modifier.isEmpty()) out << lang + u'@' + modifier;
    out << lang;
    return out;
}

}  // namespace

QString DesktopEntries::Entry::localizedName(const QString& locale) const {
    for (const QString& candidate : localeCandidates(locale))
        if (const QString value = localizedNames.value(candidate); !value.isEmpty()) return value;
    return name;
}

QString DesktopEntries::messagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const QString value = qEnvironmentVariable(variable); !value.isEmpty()) return value;
    return {};
}

std::optional<Bundle> DesktopEntries::bundleAt(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    const std::optional<Entry> entry = read(QFileInfo(clean).completeBaseName(), clean);
    if (!entry) return std::nullopt;
    // The entry's id is what the workspace finds the application by.
    return Bundle(clean, ValueMap{{QString(kCFBundleNameKey), entry->localizedName(messagesLocale())},
                                  {QString(kCFBundleIdentifierKey), entry->id}});
}

DesktopEntries::DesktopEntries(QStringList folders) : folders_(std::move(folders)) {}

std::optional<DesktopEntries::Entry> DesktopEntries::parse(const QString& id, const QString& path, const QByteArray& text) {
    // A NUL would end an argument early when the program starts.
    if (text.contains('\0')) return std::nullopt;
    Entry entry{id, path, {}, {}, {}, {}, false, false, {}, {}, {}};
    bool inEntry = false;
    bool entryRead = false;
    QSet<QString> keys;
    QString type;
    QStringList listedActions;
    QString action;  // the action group being read
    QHash<QString, QString> actionExecs;
    // Lines end at line feeds only; a carriage return inside a line is part of its value.
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = trimmedAscii(QString::fromUtf8(raw));
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            // Only the first entry group counts: a later one overrides nothing.
            if (inEntry) entryRead = true;
            inEntry = !entryRead && line == kDesktopEntryGroup;
            action.clear();
            if (entryRead && line.startsWith(kDesktopActionGroupPrefix) && line.endsWith(u']'))
                action = line.mid(kDesktopActionGroupPrefix.size(), line.size() - kDesktopActionGroupPrefix.size() - 1);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        const QString key = trimmedAscii(line.left(eq));
        const QString value = trimmedAscii(line.mid(eq + 1));
        if (!action.isEmpty()) {
            if (key == u"Exec" && !actionExecs.contains(action)) actionExecs.insert(action, value);
            continue;
        }
        if (!inEntry) continue;
        if (keys.contains(key)) continue;  // the first of a key holds
        keys.insert(key);
        if (key == u"Type") type = value;
        else if (key == u"Name") entry.name = value;
        else if (const auto locale = localeOfKey(key, u"Name")) entry.localizedNames.insert(*locale, value);
        else if (key == u"Icon") entry.icon = value;
        else if (key == u"Exec") entry.exec = value;
        else if (key == u"StartupWMClass") entry.startupWMClass = value;
        else if (key == u"NoDisplay") entry.noDisplay = value == u"true";
        else if (key == u"Hidden") entry.hidden = value == u"true";
        else if (key == u"Actions") listedActions = value.split(u';', Qt::SkipEmptyParts);
        else if (key == u"MimeType") entry.mimeTypes = listOf(value);
        else if (key == u"Categories") entry.categories = listOf(value);
    }
    // An action counts only when the entry lists it and its group gives it a command.
    for (const QString& listed : std::as_const(listedActions))
        if (const auto it = actionExecs.constFind(trimmedAscii(listed)); it != actionExecs.constEnd())
            entry.actionExecs.insert(it.key(), it.value());
    if (type != u"Application" || entry.name.isEmpty()) return std::nullopt;
    return entry;
}

std::optional<DesktopEntries::Entry> DesktopEntries::read(const QString& id, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = file.read(kMaxFileSize + 1);
    if (text.size() > kMaxFileSize) return std::nullopt;
    return parse(id, path, text);
}

std::expected<QStringList, QString> DesktopEntries::commandOf(const QString& exec, const QList<QUrl>& files) {
    // The value's string escapes come first, then the command line's quoting.
    const QString line = unescapedValue(exec);
    QStringList out;
    bool filesPassed = false;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && line[i] == u' ') ++i;
        if (i == n) break;
        QString argument;
        if (line[i] == u'"') {
            bool closed = false;
            for (++i; i < n; ++i) {
                if (line[i] == u'"') {
                    closed = true;
                    ++i;
                    break;
                }
                if (line[i] == u'\\' && i + 1 < n && isQuotedEscape(line[i + 1])) ++i;
                argument += line[i];
            }
            if (!closed) return std::unexpected(QStringLiteral("a quote in the Exec line is not closed"));
            if (i < n && line[i] != u' ')
                return std::unexpected(QStringLiteral("an argument of the Exec line goes on after its closing quote"));
        } else {
            for (; i < n && line[i] != u' '; ++i) {
                if (isReserved(line[i]))
                    return std::unexpected(QStringLiteral("the Exec line has %1 outside quotes").arg(describe(line[i])));
                argument += line[i];
            }
        }
        // A file code stands alone as its argument: one file or a list, as paths or as URLs.
        if (!files.isEmpty() && !filesPassed && argument.size() == 2 && argument[0] == u'%' &&
            QStringView(u"fFuU").contains(argument[1])) {
            const QChar code = argument[1];
            const qsizetype count = code == u'f' || code == u'u' ? 1 : files.size();
            for (qsizetype k = 0; k < count; ++k) {
                // A relative path would reach the program as an option or a file of its folder.
                if (code.toLower() == u'f') {
                    const std::expected<QString, QString> path = localFilePath(files[k]);
                    if (!path) return std::unexpected(QStringLiteral("a file to open is no absolute local path (%1)").arg(path.error()));
                    out.append(*path);
                } else {
                    if (!files[k].isValid()) return std::unexpected(QStringLiteral("a file to open is no valid URL"));
                    out.append(files[k].toString(QUrl::FullyEncoded));
                }
            }
            filesPassed = true;
            continue;
        }
        auto expanded = withFieldCodesExpanded(argument);
        if (!expanded) return std::unexpected(expanded.error());
        if (*expanded) out.append(**expanded);
    }
    if (out.isEmpty()) return std::unexpected(QStringLiteral("the Exec line names no program"));
    if (!files.isEmpty() && !filesPassed) return std::unexpected(QStringLiteral("the application takes no files"));
    return out;
}

std::expected<DesktopEntries::Launch, QString> DesktopEntries::launchOf(const QString& exec, const QList<QUrl>& files) {
    auto command = commandOf(exec, files);
    if (!command) return std::unexpected(command.error());
    const QString named = command->takeFirst();
    // Only a bare name is looked up in PATH: a relative path would be taken from each PATH folder.
    if (named.contains(u'/') && !QFileInfo(named).isAbsolute())
        return std::unexpected(QStringLiteral("the program \"%1\" is neither a full path nor a bare name").arg(named));
    const QString program = QStandardPaths::findExecutable(named);
    if (program.isEmpty()) return std::unexpected(QStringLiteral("the program \"%1\" is not found").arg(named));
    return Launch{program, *command};
}

void DesktopEntries::load() {
    if (loaded_) return;
    loaded_ = true;
    QStringList folders = folders_;
    if (folders.isEmpty()) folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& folder : folders) {
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Ids of entries in subfolders join the folder names with "-".
            QString id = QDir(folder).relativeFilePath(path);
            id.chop(kDesktopSuffix.size());
            id.replace(u'/', u'-');
            if (byId_.contains(id)) continue;  // the earlier folder wins
            if (auto entry = read(id, path)) {
                // A hidden entry takes its id from later folders and stands for no application.
                if (entry->hidden) {
                    byId_.insert(id, -1);
                    continue;
                }
                byId_.insert(id, entries_.size());
                entries_.append(std::move(*entry));
            }
        }
    }
}

QList<DesktopEntries::Entry> DesktopEntries::entries() {
    std::lock_guard lock(mutex_);
    load();
    return entries_;
}

std::optional<DesktopEntries::Entry> DesktopEntries::entry(const QString& id) {
    std::lock_guard lock(mutex_);
    load();
    if (const auto it = byId_.constFind(id); it != byId_.cend() && *it >= 0) return entries_.at(*it);
    return std::nullopt;
}

ApplicationIdentity DesktopEntries::identify(qint32 pid, const QString& wmClass, const QString& wmInstance) {
    ApplicationIdentity out = identifyProgram(processExecutable(pid), wmClass, wmInstance);
    if (out.bundleIdentifier.isEmpty()) out.bundleIdentifier = processCommand(pid);
    if (out.name.isEmpty()) out.name = processCommand(pid);
    return out;
}

ApplicationIdentity DesktopEntries::identifyProgram(const QString& executable, const QString& wmClass,
                                                    const QString& wmInstance) {
    ApplicationIdentity out;
    out.executable = executable;
    const QString program = QFileInfo(executable).fileName();
    std::lock_guard lock(mutex_);
    load();
    const auto same = [](const QString& a, const QString& b) { return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0; };
    const Entry* found = nullptr;
    // The window class the entry declares, then the entry named after the class, then the program.
    for (const Entry& e : entries_)
        if (same(e.startupWMClass, wmClass) || same(e.startupWMClass, wmInstance)) {
            found = &e;
            break;
        }
    for (qsizetype i = 0; !found && i < entries_.size(); ++i) {
        const Entry& e = entries_.at(i);
        const QString lastPart = e.id.section(u'.', -1);
        if (same(e.id, wmClass) || same(e.id, wmInstance) || same(lastPart, wmClass) || same(lastPart, wmInstance))
            found = &e;
    }
    for (qsizetype i = 0; !found && !program.isEmpty() && i < entries_.size(); ++i) {
        const Entry& e = entries_.at(i);
        const auto command = commandOf(e.exec);
        if (command && QFileInfo(command->first()).fileName() == program && !e.noDisplay) found = &e;
    }
    if (found) {
        out.bundleIdentifier = found->id;
        out.name = found->localizedName(messagesLocale());
        out.iconName = found->icon;
        out.desktopFile = found->path;
        return out;
    }
    out.bundleIdentifier = !program.isEmpty() ? program : wmInstance;
    out.name = !wmClass.isEmpty() ? wmClass : program;
    out.iconName = wmInstance.isEmpty() ? program : wmInstance;
    return out;
}

}  // namespace platform::x11
