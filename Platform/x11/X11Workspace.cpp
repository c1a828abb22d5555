#include "Platform/x11/X11Workspace.h"

#include "Platform/core/Subscribers.h"
#include "Platform/log/SystemLog.h"
#include "Platform/process/DetachedProcess.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/SystemSettingsCommand.h"
#include "Platform/x11/ApplicationGroups.h"
#include "Platform/x11/ApplicationIcon.h"
#include "Platform/x11/DesktopEntries.h"
#include "Platform/x11/FileManagerBus.h"
#include "Platform/x11/MimeApplications.h"
#include "Platform/x11/ProcessExitWatcher.h"
#include "Platform/x11/TaskbarPresence.h"
#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Connection.h"
#include "Platform/x11/X11Log.h"
#include "Platform/x11/X11RunningApplication.h"
#include "Platform/x11/X11Session.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QProcess>
#include <QSemaphore>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace platform::x11 {

namespace {

using AppRef = std::shared_ptr<X11RunningApplication>;
constexpr QLatin1StringView kXdgOpen{"xdg-open"};
constexpr QLatin1StringView kFolderContentType{"inode/directory"};

constexpr QLatin1StringView kSchemeHandlerPrefix{"x-scheme-handler/"};
constexpr QLatin1StringView kTrashSchemeHandler{"x-scheme-handler/trash"};
// File managers that open the desktop's trash location ("trash:///") without listing its handler
// type in their entries: through GVfs, or (Dolphin) through KIO.
constexpr QLatin1StringView kGvfsTrashViewers[] = {
    QLatin1StringView("org.gnome.Nautilus"), QLatin1StringView("nautilus"),        QLatin1StringView("nemo"),
    QLatin1StringView("caja"),               QLatin1StringView("thunar"),          QLatin1StringView("org.xfce.Thunar"),
    QLatin1StringView("pcmanfm"),            QLatin1StringView("pcmanfm-qt"),
};
constexpr QLatin1StringView kKioTrashViewers[] = {QLatin1StringView("org.kde.dolphin")};

// GVfs serves "trash:///" with its trash backend, described by a mount file in its folder of them.
bool gvfsOpensTrash() {
    const QString folder = qEnvironmentVariableIsSet("GVFS_MOUNTABLE_DIR") ? qEnvironmentVariable("GVFS_MOUNTABLE_DIR")
                                                                           : QStringLiteral("/usr/share/gvfs/mounts");
    return QFileInfo::exists(folder + QStringLiteral("/trash.mount"));
}

// KIO's trash worker ships with its ktrash tool.
bool kioOpensTrash() {
    return !QStandardPaths::findExecutable(QStringLiteral("ktrash6")).isEmpty() ||
           !QStandardPaths::findExecutable(QStringLiteral("ktrash5")).isEmpty();
}

QString currentDesktop() { return qEnvironmentVariable("XDG_CURRENT_DESKTOP"); }

// The installed program of a settings command; empty without one.
QString settingsProgram(const std::expected<SystemSettingsCommand, QString>& command) {
    return command ? QStandardPaths::findExecutable(command->program) : QString();
}

// The content types whose handler opens `url`, the most specific first: a file's own type and
// the types it is a kind of, or the handler type of the address's scheme.
QStringList contentTypesOf(const QUrl& url) {
    if (!url.isLocalFile()) return {kSchemeHandlerPrefix + url.scheme().toLower()};
    const QMimeType type = QMimeDatabase().mimeTypeForFile(url.toLocalFile());
    if (!type.isValid()) return {};
    QStringList types{type.name()};
    types.append(type.allAncestors());
    return types;
}

// Icon themes and pixmaps belong to the GUI thread, and icon memos ask from their own: such a
// caller waits while the GUI thread looks the icon up, for a while only (at exit the GUI thread
// may itself be waiting for the caller), and then goes without.
QImage onGuiThread(std::function<QImage()> lookUp) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) return lookUp();
    struct Answer {
        QSemaphore done;
        QImage image;
    };
    const auto answer = std::make_shared<Answer>();
    QMetaObject::invokeMethod(
        app,
        [answer, lookUp = std::move(lookUp)] {
            answer->image = lookUp();
            answer->done.release();
        },
        Qt::QueuedConnection);
    if (!answer->done.tryAcquire(1, 2000)) return {};
    return answer->image;
}

QImage themeIcon(const QString& name, const QString& fallback = QStringLiteral("unknown")) {
    if (QImage image = ApplicationIcon::themed(name); !image.isNull()) return image;
    return ApplicationIcon::themed(fallback);
}

}  // namespace

struct X11Workspace::Shared : std::enable_shared_from_this<X11Workspace::Shared> {
    Shared(std::shared_ptr<X11Session> s, SystemLog* l) : session(std::move(s)), log(l) {}

    std::shared_ptr<X11Session> session;
    SystemLog* const log;
    mutable std::mutex mutex;
    QList<AppRef> running;
    qint32 frontmost = 0;
    Subscribers<> listObservers;
    std::map<QString, std::unique_ptr<Subscribers<WorkspaceNotification>>> notificationObservers;
    std::unique_ptr<ProcessExitWatcher> exits;
    Subscription changes;
    Subscription hidden;

    AppRef find(qint32 pid) const {
        std::lock_guard lock(mutex);
        for (const AppRef& app : running)
            if (app->processIdentifier() == pid) return app;
        return nullptr;
    }

    Subscribers<WorkspaceNotification>& observersOf(const QString& name) {
        std::lock_guard lock(mutex);
        auto& slot = notificationObservers[name];
        if (!slot) slot = std::make_unique<Subscribers<WorkspaceNotification>>();
        return *slot;
    }

    void notify(QLatin1StringView name, RunningApplicationRef app = {}) {
        observersOf(QString(name)).notify(WorkspaceNotification{QString(name), std::move(app)});
    }

    // A window of the application's `process`: the application is new when it is the first.
    // Each process is watched, and the application ends with its last.
    AppRef launched(qint32 application, qint32 process, bool announce) {
        if (application <= 0) return nullptr;
        AppRef app = find(application);
        const bool known = app != nullptr;
        const bool regular = hasTaskbarWindow(application);
        if (!known) {
            const auto active = session->clients().window(session->clients().activeWindow());
            app = std::make_shared<X11RunningApplication>(session, application, session->identity(application),
                                                          active && active->application == application, regular);
        } else if (regular) {
            app->becomeRegular();
        }
        bool alive = false;
        {
            // The watcher is used under the lock the destructor takes it away with: a change may
            // still be delivered while the workspace goes. An exit it reports waits for this lock,
            // so it comes after the append.
            std::lock_guard lock(mutex);
            if (!exits) return nullptr;  // closing down
            alive = exits->watch(process > 0 ? process : application);
            if (alive && !known) {
                for (const AppRef& a : running)
                    if (a->processIdentifier() == application) return a;
                running.append(app);
                const auto active = session->clients().window(session->clients().activeWindow());
                if (active && active->application == application) frontmost = application;
            }
        }
        if (!alive) {
            // A window left behind by a process that exited.
            session->groups().forget(process > 0 ? process : application);
            return known ? app : nullptr;
        }
        if (announce && !known) {
            notify(NSWorkspaceWillLaunchApplicationNotification, app);
            listObservers.notify();
            notify(NSWorkspaceDidLaunchApplicationNotification, app);
        }
        return app;
    }

    bool hasTaskbarWindow(qint32 application) const {
        const xcb_ewmh_connection_t& ewmh = *session->connection().ewmh();
        const std::vector<ClientWindow> windows = session->clients().windows();
        return std::any_of(windows.cbegin(), windows.cend(), [&](const ClientWindow& w) {
            return w.application == application && showsOnTaskbar(w, ewmh);
        });
    }

    void exited(qint32 pid) {
        const std::optional<qint32> ended = session->groups().forget(pid);
        if (!ended) return;  // its application has other processes
        AppRef app;
        {
            std::lock_guard lock(mutex);
            for (qsizetype i = 0; i < running.size(); ++i)
                if (running[i]->processIdentifier() == *ended) app = running.takeAt(i);
            if (frontmost == *ended) frontmost = 0;
        }
        if (!app) return;
        app->setActive(false);
        app->setTerminated();
        listObservers.notify();
        notify(NSWorkspaceDidTerminateApplicationNotification, app);
    }

    void activeChanged(qint32 pid, qint32 process) {
        qint32 previous = 0;
        {
            std::lock_guard lock(mutex);
            if (pid == frontmost || pid == 0) return;
            previous = std::exchange(frontmost, pid);
        }
        if (const AppRef old = find(previous)) {
            old->setActive(false);
            notify(NSWorkspaceDidDeactivateApplicationNotification, old);
        }
        if (const AppRef now = launched(pid, process, true)) {
            now->setActive(true);
            notify(NSWorkspaceDidActivateApplicationNotification, now);
        }
    }

    void handle(const ClientChange& c) {
        using K = ClientChange::Kind;
        switch (c.kind) {
        case K::created: launched(c.application, c.pid, true); break;
        case K::activeWindowChanged: activeChanged(c.application, c.pid); break;
        case K::currentDesktopChanged: notify(NSWorkspaceActiveSpaceDidChangeNotification); break;
        default: break;
        }
    }

    void logRefusal(SystemLog::Type type, const QString& text) const {
        if (log) log->log(QString(kX11LogSubsystem), QString(kX11LogCategory), type, text);
    }

    // Starts an Exec value of the entry at `path` (no shell); a refused one is logged.
    bool startCommand(const QString& path, const QString& exec, const QList<QUrl>& files) const {
        const auto launch = DesktopEntries::launchOf(exec, files);
        if (!launch) {
            logRefusal(SystemLog::Type::debug, QStringLiteral("Not starting %1: %2").arg(path, launch.error()));
            return false;
        }
        // A file whose name is not UTF-8 reaches the program by its own bytes.
        return startDetachedProcess(launch->program, launch->arguments, QDir::homePath());
    }

    // Starts a desktop entry, with `files` passed through its file code.
    bool startEntry(const QString& path, const QList<QUrl>& files) const {
        const auto entry = DesktopEntries::read(QFileInfo(path).completeBaseName(), path);
        return entry && startCommand(path, entry->exec, files);
    }

    std::optional<QString> defaultApplication(const QString& contentType) const {
        DesktopEntries& entries = session->entries();
        return MimeApplications(MimeApplications::standardFolders())
            .defaultApplication(contentType, [&entries](const QString& id) { return entries.entry(id).has_value(); });
    }

    // The address with the application the desktop entries choose for it, else with xdg-open
    // where it is installed; why not is logged.
    bool openWithHandler(const QUrl& url) const {
        const QStringList types = contentTypesOf(url);
        for (const QString& type : types) {
            const std::optional<QString> id = defaultApplication(type);
            if (!id) continue;
            if (const auto entry = session->entries().entry(*id)) return startEntry(entry->path, {url});
        }
        const QString opener = QStandardPaths::findExecutable(QString(kXdgOpen));
        if (!opener.isEmpty()) return QProcess::startDetached(opener, {url.toString(QUrl::FullyEncoded)});
        logRefusal(SystemLog::Type::error,
                   QStringLiteral("Not opening %1: no installed application opens %2, and xdg-open is not installed")
                       .arg(url.toDisplayString(), types.isEmpty() ? QStringLiteral("it") : types.first()));
        return false;
    }

    void hiddenChanged(qint32 pid, bool isHidden) {
        const AppRef app = find(pid);
        if (!app) return;
        app->setHidden(isHidden);
        notify(isHidden ? NSWorkspaceDidHideApplicationNotification : NSWorkspaceDidUnhideApplicationNotification, app);
    }
};

X11Workspace::X11Workspace(std::shared_ptr<X11Session> session, SystemLog* log)
    : shared_(std::make_shared<Shared>(std::move(session), log)) {
    ApplicationIcon::ensureFullTheme();
    std::weak_ptr<Shared> weak = shared_;
    shared_->exits = std::make_unique<ProcessExitWatcher>([weak](qint32 pid) {
        if (const auto shared = weak.lock()) shared->exited(pid);
    });
    shared_->changes = shared_->session->clients().subscribe([weak](const ClientChange& change) {
        if (const auto shared = weak.lock()) shared->handle(change);
    });
    shared_->hidden = shared_->session->onHiddenChanged([weak](qint32 pid, bool hidden) {
        if (const auto shared = weak.lock()) shared->hiddenChanged(pid, hidden);
    });
    for (const ClientWindow& w : shared_->session->clients().windows()) shared_->launched(w.application, w.pid, false);
}

X11Workspace::~X11Workspace() {
    // Cancelling does not wait for a delivery already running on the event thread; it may be in
    // launched(), which uses the watcher under the mutex. The watcher's own thread takes the
    // mutex to report an exit, so it is stopped only after the lock is released.
    shared_->changes.cancel();
    shared_->hidden.cancel();
    std::unique_ptr<ProcessExitWatcher> exits;
    {
        std::lock_guard lock(shared_->mutex);
        exits = std::move(shared_->exits);
    }
}

QList<RunningApplicationRef> X11Workspace::runningApplications() {
    std::lock_guard lock(shared_->mutex);
    return {shared_->running.cbegin(), shared_->running.cend()};
}

RunningApplicationRef X11Workspace::frontmostApplication() {
    qint32 pid = 0;
    {
        std::lock_guard lock(shared_->mutex);
        pid = shared_->frontmost;
    }
    return pid == 0 ? nullptr : shared_->find(pid);
}

RunningApplicationRef X11Workspace::runningApplication(qint32 pid) { return shared_->find(pid); }

Subscription X11Workspace::onRunningApplicationsChanged(Queue& queue, Cb<> callback) {
    return shared_->listObservers.add(queue, [callback = std::move(callback)] { callback(); });
}

Subscription X11Workspace::observe(const QString& notification, Queue& queue, Cb<WorkspaceNotification> callback) {
    return shared_->observersOf(notification).add(queue, std::move(callback));
}

bool X11Workspace::openURL(const QUrl& url) {
    if (!url.isValid()) return false;
    if (SystemSettingsCommand::isSystemSettingsAddress(url)) return openSystemSettings(url);
    if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1StringView(".desktop")))
        return shared_->startEntry(url.toLocalFile(), {});
    return shared_->openWithHandler(url);
}

std::optional<QUrl> X11Workspace::urlForApplication(const QString& bundleIdentifier) {
    const auto entry = shared_->session->entries().entry(bundleIdentifier);
    if (!entry) return std::nullopt;
    return QUrl::fromLocalFile(entry->path);
}

std::optional<QUrl> X11Workspace::urlForApplicationToOpenContentType(const QString& contentType) {
    const auto id = shared_->defaultApplication(contentType);
    if (!id) return std::nullopt;
    return urlForApplication(*id);
}

QList<QUrl> X11Workspace::urlsForApplicationsToOpenContentType(const QString& contentType) {
    DesktopEntries& entries = shared_->session->entries();
    QList<QUrl> urls;
    for (const QString& id : MimeApplications(MimeApplications::standardFolders())
                                 .applications(contentType, [&entries](const QString& id) { return entries.entry(id).has_value(); }))
        if (const auto url = urlForApplication(id)) urls.append(*url);
    return urls;
}

std::optional<QUrl> X11Workspace::urlForApplicationToOpenURL(const QUrl& url) {
    if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
    return urlForApplicationToOpenContentType(kSchemeHandlerPrefix + url.scheme().toLower());
}

bool X11Workspace::applicationOpensContentType(const QUrl& application, const QString& contentType) {
    const QString path = application.toLocalFile();
    if (!path.endsWith(QLatin1StringView(".desktop"))) return false;
    const QString id = QFileInfo(path).completeBaseName();
    if (const auto entry = DesktopEntries::read(id, path); entry && entry->mimeTypes.contains(contentType)) return true;
    if (contentType == kTrashSchemeHandler) {
        if (std::ranges::find(kGvfsTrashViewers, id) != std::end(kGvfsTrashViewers)) return gvfsOpensTrash();
        if (std::ranges::find(kKioTrashViewers, id) != std::end(kKioTrashViewers)) return kioOpensTrash();
    }
    return urlsForApplicationsToOpenContentType(contentType).contains(application);
}

std::optional<QUrl> X11Workspace::urlForSystemDestination(SystemDestination destination) {
    QList<InstalledApplication> installed;
    for (const DesktopEntries::Entry& entry : shared_->session->entries().entries())
        installed.append({entry.id, entry.categories, !entry.noDisplay});
    if (const auto id = systemDestinationEntry(destination, currentDesktop(), installed)) return urlForApplication(*id);
    const std::optional<QUrl> address = systemDestinationSettingsAddress(destination);
    if (address && !settingsProgram(SystemSettingsCommand::forAddress(*address, currentDesktop())).isEmpty()) return address;
    return std::nullopt;
}

void X11Workspace::openApplication(const QUrl& url) {
    for (const RunningApplicationRef& app : runningApplications())
        if (app->bundleURL() == url && !app->isTerminated()) {
            app->activate(kActivateAllWindows);
            return;
        }
    openURL(url);
}

bool X11Workspace::openURLs(const QList<QUrl>& urls, const QUrl& application) {
    const QString path = application.toLocalFile();
    if (urls.isEmpty() || !path.endsWith(QLatin1StringView(".desktop"))) return false;
    return shared_->startEntry(path, urls);
}

bool X11Workspace::activateFileViewerSelecting(const QList<QUrl>& urls) {
    if (urls.isEmpty()) return false;
    const bool local = urls.first().isLocalFile();
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(urls.first().toLocalFile()).absolutePath());
    const std::optional<QString> fileManager = fileManagerBundleIdentifier();
    if (!fileManager || !QDBusConnection::sessionBus().isConnected()) return local && shared_->openWithHandler(folder);
    showItemsInFileManager(*fileManager, urls, [folder, local, weak = std::weak_ptr<Shared>(shared_)] {
        if (const auto shared = weak.lock(); shared && local) shared->openWithHandler(folder);
    });
    return true;
}

void X11Workspace::showItemsInFileManager(const QString& bundleIdentifier, const QList<QUrl>& urls,
                                          std::function<void()> otherwise) {
    const std::weak_ptr<Shared> weak = shared_;
    FileManagerBus::Identities identities{
        [weak](qint32 pid) {
            const auto shared = weak.lock();
            return shared && pid > 0 ? shared->session->identity(pid).bundleIdentifier : QString();
        },
        [weak](const QString& program) {
            const auto shared = weak.lock();
            return shared ? shared->session->entries().identifyProgram(program, {}, {}).bundleIdentifier : QString();
        }};
    FileManagerBus::showItems(QDBusConnection::sessionBus(), bundleIdentifier, urls, std::move(identities),
                              [weak, otherwise = std::move(otherwise)] {
                                  if (weak.lock() && otherwise) otherwise();
                              });
}

bool X11Workspace::openNewWindow(const QUrl& application) {
    const QString path = application.toLocalFile();
    if (!path.endsWith(QLatin1StringView(".desktop"))) return false;
    const auto entry = DesktopEntries::read(QFileInfo(path).completeBaseName(), path);
    if (!entry) return false;
    // Without a new-window action a new start of the application is its new window: most
    // programs started again open one (in the running instance or in a new one).
    const auto exec = entry->actionExecs.constFind(QString(DesktopEntries::kNewWindowAction));
    return shared_->startCommand(path, exec != entry->actionExecs.constEnd() ? *exec : entry->exec, {});
}

bool X11Workspace::openSystemSettings(const QUrl& url) {
    const auto command = SystemSettingsCommand::forAddress(url, currentDesktop());
    const QString program = settingsProgram(command);
    if (!program.isEmpty()) return QProcess::startDetached(program, command->arguments, QDir::homePath());
    if (shared_->log)
        shared_->log->log(QString(kX11LogSubsystem), QString(kX11LogCategory), SystemLog::Type::error,
                          QStringLiteral("Not opening %1: %2")
                              .arg(url.toString(), command ? QStringLiteral("%1 is not installed").arg(command->program)
                                                           : command.error()));
    return false;
}

std::optional<QString> X11Workspace::fileManagerBundleIdentifier() {
    return shared_->defaultApplication(QString(kFolderContentType));
}

QImage X11Workspace::iconForFile(const QString& path) {
    return onGuiThread([path] {
        if (path.endsWith(QLatin1StringView(".desktop"))) {
            // An application is always drawn, as its running tile would be.
            if (const auto entry = DesktopEntries::read(QFileInfo(path).completeBaseName(), path))
                return ApplicationIcon::resolve(entry->icon, {});
        }
        const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
        return themeIcon(type.iconName(), type.genericIconName());
    });
}

QImage X11Workspace::iconForContentType(const QString& type) {
    return onGuiThread([type] {
        if (type == u"com.apple.application-bundle") return ApplicationIcon::generic();
        if (type == u"public.folder") return themeIcon(QStringLiteral("folder"));
        if (type == u"public.url" || type == u"public.html" || type == u"public.internet-location")
            return themeIcon(QStringLiteral("text-html"));
        return themeIcon(QStringLiteral("unknown"));
    });
}

QImage X11Workspace::namedImage(const QString& name) {
    return onGuiThread([name] {
        if (name == NSImageNameTrashFull) return ApplicationIcon::themed(QStringLiteral("user-trash-full"));
        if (name == NSImageNameTrashEmpty) return ApplicationIcon::themed(QStringLiteral("user-trash"));
        return QImage();
    });
}

}  // namespace platform::x11
