#include "VaroMint_Pro/dockmodel/DesktopDockLaunchers.h"

#include "Platform/core/Platform.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/KeyFileValue.h"
#include "Platform/files/LocalFileUrl.h"
#include "Platform/files/Locations.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/process/Processes.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <chrono>

namespace varomint {

namespace {

using namespace std::chrono_literals;

// A dock's settings file is a few kilobytes; anything far larger is not one.
constexpr qint64 kFileLimit = 4 * 1024 * 1024;
constexpr QLatin1StringView kDesktopSuffix{".desktop"};
constexpr QLatin1StringView kDockItemSuffix{".dockitem"};

QString idOfDesktopFile(const QString& path) {
    QString name = QFileInfo(path).fileName();
    name.chop(kDesktopSuffix.size());
    return name;
}

}  // namespace

DesktopDockLaunchers::DesktopDockLaunchers(platform::Platform& platform) : platform_(platform) {}

QStringList DesktopDockLaunchers::plankOrder(const QByteArray& settings) {
    const std::optional<QString> items = platform::keyFileValue(QString::fromUtf8(settings), u"[PlankDockPreferences]", u"DockItems");
    if (!items) return {};
    return items->split(QStringLiteral(";;"), Qt::SkipEmptyParts);
}

std::optional<QString> DesktopDockLaunchers::plankLauncher(const QByteArray& dockItem) {
    std::optional<QString> launcher = platform::keyFileValue(QString::fromUtf8(dockItem), u"[PlankDockItemPreferences]", u"Launcher");
    if (launcher && launcher->isEmpty()) return std::nullopt;
    return launcher;
}

QStringList DesktopDockLaunchers::plasmaLaunchers(const QByteArray& appletsFile) {
    QString group;
    for (const QByteArray& raw : appletsFile.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            group = line;
            continue;
        }
        // A task manager keeps its launchers in its applet's "[Configuration][General]".
        if (!group.endsWith(QLatin1StringView("[Configuration][General]")) || !line.startsWith(u"launchers="))
            continue;
        const QStringList launchers = line.mid(10).split(u',', Qt::SkipEmptyParts);
        if (!launchers.isEmpty()) return launchers;
    }
    return {};
}

QStringList DesktopDockLaunchers::printedStrings(const QByteArray& printed) {
    static const QRegularExpression quoted(QStringLiteral(R"('((?:[^'\\]|\\.)*)')"));
    QStringList strings;
    for (const QRegularExpressionMatch& m : quoted.globalMatch(QString::fromUtf8(printed)))
        strings.append(m.captured(1));
    return strings;
}

QByteArray DesktopDockLaunchers::readFile(const QString& path) const {
    const platform::Result<QByteArray> data = platform_.fileSystem().readRegularFile(path, kFileLimit);
    return data ? *data : QByteArray();
}

std::optional<DockItem> DesktopDockLaunchers::appFor(const QString& desktopEntryId) const {
    if (desktopEntryId.isEmpty()) return std::nullopt;
    const std::optional<QUrl> url = platform_.workspace().urlForApplication(desktopEntryId);
    if (!url) return std::nullopt;  // not installed here
    return DockItem(DockItem::App{desktopEntryId,
                                  AppRuntimeIdentity::bundleDisplayName(*url).value_or(desktopEntryId), std::nullopt,
                                  url->toLocalFile()});
}

std::optional<DockItem> DesktopDockLaunchers::itemFor(const QString& launcher) const {
    if (launcher.startsWith(QLatin1StringView("applications:"))) {
        QString id = launcher.mid(13);
        if (id.endsWith(kDesktopSuffix)) id.chop(kDesktopSuffix.size());
        return appFor(id);
    }
    if (launcher == QLatin1StringView("preferred://filemanager")) {
        const std::optional<QString> id = platform_.workspace().fileManagerBundleIdentifier();
        return id ? appFor(*id) : std::nullopt;
    }
    if (launcher == QLatin1StringView("preferred://browser")) {
        const std::optional<QUrl> url =
            platform_.workspace().urlForApplicationToOpenURL(QUrl(QStringLiteral("https://localhost/")));
        return url ? appFor(idOfDesktopFile(url->toLocalFile())) : std::nullopt;
    }
    const QUrl url(launcher, QUrl::StrictMode);
    const std::expected<QString, QString> path =
        platform::localFilePath(url.scheme().isEmpty() ? QUrl::fromLocalFile(launcher) : url);
    if (!path) return std::nullopt;  // docklets ("docklet://trash"), links, relative paths
    if (path->endsWith(kDesktopSuffix)) return appFor(idOfDesktopFile(*path));
    const std::optional<bool> folder = platform_.fileSystem().isDirectory(*path);
    if (!folder) return std::nullopt;  // gone
    const QString name = QFileInfo(*path).fileName();
    if (*folder) return DockItem(DockItem::Folder{*path, name, std::nullopt});
    return DockItem(DockItem::File{*path, name, std::nullopt});
}

std::optional<QStringList> DesktopDockLaunchers::printedSetting(const QString& schema, const QString& key) const {
    // Fixed arguments; where the schema is not installed the tool exits non-zero.
    const platform::RunResult run =
        platform_.processes().run(QString(kSettingsTool), {QStringLiteral("get"), schema, key},
                                  {.captureStdout = true, .timeout = std::chrono::duration_cast<platform::Duration>(5s)});
    if (!run.launched || run.timedOut || run.exitStatus != 0) return std::nullopt;
    return printedStrings(run.standardOutput);
}

QStringList DesktopDockLaunchers::plankSettingsOrder(const QString& dock) const {
    // Plank 0.11 keeps each dock's order in the settings store, at a path named after the dock;
    // the tool refuses a dock name that would not make a plain path.
    return printedSetting(QStringLiteral("net.launchpad.plank.dock.settings:/net/launchpad/plank/docks/%1/").arg(dock),
                          QStringLiteral("dock-items"))
        .value_or(QStringList());
}

std::optional<DesktopDockLaunchers::Reading> DesktopDockLaunchers::readPlank() const {
    const QString docks = platform_.locations().configuration() + QStringLiteral("/plank");
    const platform::Result<QStringList> names = platform_.fileSystem().list(docks);
    if (!names) return std::nullopt;
    QStringList sorted = *names;
    std::ranges::sort(sorted);  // "dock1" first
    for (const QString& dock : sorted) {
        const QString folder = docks + u'/' + dock + QStringLiteral("/launchers");
        const platform::Result<QStringList> files = platform_.fileSystem().list(folder);
        if (!files) continue;
        // The settings store's order; without one, the file older Planks write.
        QStringList order = plankSettingsOrder(dock);
        if (order.isEmpty()) order = plankOrder(readFile(docks + u'/' + dock + QStringLiteral("/settings")));
        // Items the order leaves out follow it by name, as Plank adds them.
        QStringList rest;
        for (const QString& file : *files)
            if (file.endsWith(kDockItemSuffix) && !order.contains(file)) rest.append(file);
        std::ranges::sort(rest);
        order.append(rest);
        Reading reading{QStringLiteral("Plank"), {}};
        for (const QString& file : order) {
            if (file.contains(u'/') || !files->contains(file)) continue;
            if (const std::optional<QString> launcher = plankLauncher(readFile(folder + u'/' + file)))
                if (std::optional<DockItem> item = itemFor(*launcher)) reading.items.append(std::move(*item));
        }
        if (!reading.items.isEmpty()) return reading;
    }
    return std::nullopt;
}

std::optional<DesktopDockLaunchers::Reading> DesktopDockLaunchers::readPlasma() const {
    const QStringList launchers = plasmaLaunchers(
        readFile(platform_.locations().configuration() + QStringLiteral("/plasma-org.kde.plasma.desktop-appletsrc")));
    Reading reading{QStringLiteral("KDE Plasma"), {}};
    for (const QString& launcher : launchers)
        if (std::optional<DockItem> item = itemFor(launcher)) reading.items.append(std::move(*item));
    if (reading.items.isEmpty()) return std::nullopt;
    return reading;
}

std::optional<DesktopDockLaunchers::Reading> DesktopDockLaunchers::readGnome() const {
    const std::optional<QStringList> favourites =
        printedSetting(QStringLiteral("org.gnome.shell"), QStringLiteral("favorite-apps"));
    if (!favourites) return std::nullopt;
    Reading reading{QStringLiteral("GNOME Shell"), {}};
    for (QString id : *favourites) {
        if (id.endsWith(kDesktopSuffix)) id.chop(kDesktopSuffix.size());
        if (std::optional<DockItem> item = appFor(id)) reading.items.append(std::move(*item));
    }
    if (reading.items.isEmpty()) return std::nullopt;
    return reading;
}

std::optional<DesktopDockLaunchers::Reading> DesktopDockLaunchers::read() const {
    using Reader = std::optional<Reading> (DesktopDockLaunchers::*)() const;
    const QString desktop = platform_.processInfo().environment(QStringLiteral("XDG_CURRENT_DESKTOP")).value_or(QString());
    // Plank is a dock the user added, so it is the one in use; of the desktops' own panels, the
    // running desktop's counts first.
    std::vector<Reader> readers{&DesktopDockLaunchers::readPlank, &DesktopDockLaunchers::readPlasma,
                                &DesktopDockLaunchers::readGnome};
    if (desktop.contains(QLatin1StringView("GNOME"), Qt::CaseInsensitive) ||
        desktop.contains(QLatin1StringView("ubuntu"), Qt::CaseInsensitive))
        std::swap(readers[1], readers[2]);
    for (const Reader reader : readers)
        if (std::optional<Reading> reading = (this->*reader)()) return reading;
    return std::nullopt;
}

}  // namespace varomint
