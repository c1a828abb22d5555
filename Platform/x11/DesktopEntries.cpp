#include "Platform/x11/DesktopEntries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform::x11 {

namespace {

constexpr QLatin1StringView kDesktopSuffix{".desktop"};
constexpr QLatin1StringView kDesktopEntryGroup{"[Desktop Entry]"};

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

}  // namespace

DesktopEntries::DesktopEntries(QStringList folders) : folders_(std::move(folders)) {}

std::optional<DesktopEntries::Entry> DesktopEntries::parse(const QString& id, const QString& path, const QByteArray& text) {
    Entry entry{id, path, {}, {}, {}, {}, false};
    bool inEntry = false;
    QString type;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            inEntry = line == kDesktopEntryGroup;
            continue;
        }
        if (!inEntry) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == u"Type") type = value;
        else if (key == u"Name") entry.name = value;
        else if (key == u"Icon") entry.icon = value;
        else if (key == u"Exec") entry.exec = value;
        else if (key == u"StartupWMClass") entry.startupWMClass = value;
        else if (key == u"NoDisplay") entry.noDisplay = value == u"true";
    }
    if (type != u"Application" || entry.name.isEmpty()) return std::nullopt;
    return entry;
}

QStringList DesktopEntries::commandOf(const QString& exec) {
    QStringList out;
    for (const QString& argument : QProcess::splitCommand(exec)) {
        // %f %F %u %U %i %c %k and the deprecated codes stand for nothing we pass.
        if (argument.size() == 2 && argument.startsWith(u'%') && argument != u"%%") continue;
        QString a = argument;
        a.replace(QStringLiteral("%%"), QStringLiteral("%"));
        out.append(a);
    }
    return out;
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
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) continue;
            if (auto entry = parse(id, path, file.read(1 << 20))) {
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
    if (const auto it = byId_.constFind(id); it != byId_.cend()) return entries_.at(*it);
    return std::nullopt;
}

ApplicationIdentity DesktopEntries::identify(qint32 pid, const QString& wmClass, const QString& wmInstance) {
    ApplicationIdentity out;
    out.executable = processExecutable(pid);
    const QString program = QFileInfo(out.executable).fileName();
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
        const QStringList command = commandOf(e.exec);
        if (!command.isEmpty() && QFileInfo(command.first()).fileName() == program && !e.noDisplay) found = &e;
    }
    if (found) {
        out.bundleIdentifier = found->id;
        out.name = found->name;
        out.iconName = found->icon;
        out.desktopFile = found->path;
        return out;
    }
    out.bundleIdentifier = !program.isEmpty() ? program : !wmInstance.isEmpty() ? wmInstance : processCommand(pid);
    out.name = !wmClass.isEmpty() ? wmClass : !program.isEmpty() ? program : processCommand(pid);
    out.iconName = wmInstance.isEmpty() ? program : wmInstance;
    return out;
}

}  // namespace platform::x11
