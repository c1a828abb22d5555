#include "Platform/sim/SimWorkspace.h"

#include "Platform/sim/Desktop.h"
#include "Platform/sim/DesktopEvent.h"
#include "Platform/sim/FaultPoints.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/core/Subscribers.h"
#include "Platform/sim/SimRunningApplication.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/SystemSettingsCommand.h"

#include <QHash>
#include <QSet>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QImage>
#include <QStringList>

#include <map>
#include <mutex>

namespace platform::sim {

namespace {

constexpr QLatin1StringView kOpenURLEntry{"workspace.openURL"};
constexpr QLatin1StringView kUrlField{"url"};

using AppRef = std::shared_ptr<SimRunningApplication>;

}  // namespace

struct SimWorkspace::Shared {
    explicit Shared(std::shared_ptr<Desktop> d) : desktop(std::move(d)) {}

    const std::shared_ptr<Desktop> desktop;
    mutable std::mutex mutex;
    QList<AppRef> running;  // in launch order
    QHash<qint64, AppRef> byPid;  // the first running application of each pid, for lookups in O(1)
    Subscribers<> listObservers;
    std::map<QString, std::unique_ptr<Subscribers<WorkspaceNotification>>> notificationObservers;
    QHash<QString, QString> installed;  // bundle identifier -> path
    QHash<QString, QStringList> contentTypeHandlers;  // content type -> bundle identifiers
    QHash<QString, QString> schemeHandlers;           // lower-case scheme -> bundle identifier
    QHash<QString, QImage> icons;       // by path or content type, so an icon keeps its identity
    std::optional<QString> fileManager = QString(kFinderBundleIdentifier);
    QSet<QString> showingItems;  // file managers that take requests to show items
    QString currentDesktop = QStringLiteral("GNOME");

    AppRef find(qint64 pid) const {
        std::lock_guard lock(mutex);
        return byPid.value(pid);
    }

    // Under the lock.
    void add(AppRef app) {
        if (!byPid.contains(app->processIdentifier())) byPid.insert(app->processIdentifier(), app);
        running.append(std::move(app));
    }
    void remove(const AppRef& app) {
        running.removeOne(app);
        const qint64 pid = app->processIdentifier();
        if (byPid.value(pid) != app) return;
        byPid.remove(pid);
        for (const AppRef& other : std::as_const(running))
            if (other->processIdentifier() == pid) {
                byPid.insert(pid, other);
                break;
            }
    }

    Subscribers<WorkspaceNotification>& observersOf(const QString& name) {
        std::lock_guard lock(mutex);
        auto& slot = notificationObservers[name];
        if (!slot) slot = std::make_unique<Subscribers<WorkspaceNotification>>();
        return *slot;
    }

    void notify(QLatin1StringView name, RunningApplicationRef app = {}) {
        observersOf(name).notify(WorkspaceNotification{QString(name), std::move(app)});
    }

    void handle(const DesktopEvent& event);
};

SimWorkspace::SimWorkspace(std::shared_ptr<Desktop> desktop) : shared_(std::make_shared<Shared>(std::move(desktop))) {
    const qint64 frontmost = shared_->desktop->frontmostPid();
    for (const ApplicationState& app : shared_->desktop->applications())
        shared_->add(std::make_shared<SimRunningApplication>(shared_->desktop, app, app.pid == frontmost));
    // Events come on the thread that changed the desktop; holding the shared part weakly keeps
    // a delivery that races with our destruction safe.
    std::weak_ptr<Shared> weak = shared_;
    desktopEvents_ = shared_->desktop->subscribe([weak](const DesktopEvent& event) {
        if (const auto shared = weak.lock()) shared->handle(event);
    });
}

SimWorkspace::~SimWorkspace() { desktopEvents_.cancel(); }

QList<RunningApplicationRef> SimWorkspace::runningApplications() {
    std::lock_guard lock(shared_->mutex);
    return {shared_->running.cbegin(), shared_->running.cend()};
}

RunningApplicationRef SimWorkspace::frontmostApplication() {
    const qint64 pid = shared_->desktop->frontmostPid();
    return pid == 0 ? nullptr : shared_->find(pid);
}

RunningApplicationRef SimWorkspace::runningApplication(qint32 pid) { return shared_->find(pid); }

Subscription SimWorkspace::onRunningApplicationsChanged(Queue& queue, Cb<> callback) {
    return shared_->listObservers.add(queue, std::move(callback));
}

Subscription SimWorkspace::observe(const QString& notification, Queue& queue, Cb<WorkspaceNotification> callback) {
    return shared_->observersOf(notification).add(queue, std::move(callback));
}

bool SimWorkspace::openURL(const QUrl& url) {
    if (const auto action = shared_->desktop->faults().check(QString(kWorkspaceOpenURL), {});
        action && action->kind == FaultAction::Kind::fail)
        return false;
    ValueMap fields{{QString(kUrlField), url.toString()}};
    bool opened = true;
    if (SystemSettingsCommand::isSystemSettingsAddress(url)) {
        const auto command = SystemSettingsCommand::forAddress(url, currentDesktop());
        opened = command.has_value();
        if (command)
            fields.insert(QStringLiteral("command"), (QStringList{command->program} + command->arguments).join(u' '));
        else
            fields.insert(QStringLiteral("refused"), command.error());
    }
    shared_->desktop->journal().record(QString(kOpenURLEntry), std::move(fields));
    return opened;
}

QString SimWorkspace::currentDesktop() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->currentDesktop;
}

void SimWorkspace::setCurrentDesktop(const QString& names) {
    std::lock_guard lock(shared_->mutex);
    shared_->currentDesktop = names;
}

std::optional<QUrl> SimWorkspace::urlForApplication(const QString& bundleIdentifier) {
    {
        std::lock_guard lock(shared_->mutex);
        if (const auto it = shared_->installed.constFind(bundleIdentifier); it != shared_->installed.constEnd())
            return QUrl::fromLocalFile(*it);
    }
    if (const auto app = shared_->desktop->applicationWithBundleIdentifier(bundleIdentifier); app && !app->path.isEmpty())
        return QUrl::fromLocalFile(app->path);
    return std::nullopt;
}

std::optional<QUrl> SimWorkspace::urlForSystemDestination(SystemDestination destination) {
    QStringList ids;
    {
        std::lock_guard lock(shared_->mutex);
        ids = shared_->installed.keys();
    }
    ids.sort();
    QList<InstalledApplication> installed;
    for (const QString& id : std::as_const(ids)) installed.append({id});
    if (const auto id = systemDestinationEntry(destination, currentDesktop(), installed)) return urlForApplication(*id);
    const std::optional<QUrl> address = systemDestinationSettingsAddress(destination);
    if (address && SystemSettingsCommand::forAddress(*address, currentDesktop())) return address;
    return std::nullopt;
}

std::optional<QUrl> SimWorkspace::urlForApplicationToOpenContentType(const QString& contentType) {
    const QList<QUrl> all = urlsForApplicationsToOpenContentType(contentType);
    if (all.isEmpty()) return std::nullopt;
    return all.first();
}

QList<QUrl> SimWorkspace::urlsForApplicationsToOpenContentType(const QString& contentType) {
    QStringList ids;
    {
        std::lock_guard lock(shared_->mutex);
        ids = shared_->contentTypeHandlers.value(contentType);
    }
    QList<QUrl> urls;
    for (const QString& id : ids)
        if (const auto url = urlForApplication(id)) urls.append(*url);
    return urls;
}

std::optional<QUrl> SimWorkspace::urlForApplicationToOpenURL(const QUrl& url) {
    if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
    QString id;
    {
        std::lock_guard lock(shared_->mutex);
        id = shared_->schemeHandlers.value(url.scheme().toLower());
    }
    if (id.isEmpty()) return std::nullopt;
    return urlForApplication(id);
}

void SimWorkspace::openApplication(const QUrl& url) {
    shared_->desktop->journal().record(QStringLiteral("workspace.openApplication"), {{QString(kUrlField), url.toString()}});
}

bool SimWorkspace::openURLs(const QList<QUrl>& urls, const QUrl& application) {
    if (urls.isEmpty() || !application.isValid()) return false;
    if (const auto action = shared_->desktop->faults().check(QString(kWorkspaceOpenURLs), {});
        action && action->kind == FaultAction::Kind::fail)
        return false;
    QStringList list;
    for (const QUrl& url : urls) list.push_back(url.toString());
    shared_->desktop->journal().record(QStringLiteral("workspace.openURLs"),
                                       {{QString(kUrlField), list.join(u' ')}, {QStringLiteral("application"), application.toString()}});
    return true;
}

bool SimWorkspace::activateFileViewerSelecting(const QList<QUrl>& urls) {
    if (urls.isEmpty()) return false;
    if (const auto action = shared_->desktop->faults().check(QString(kWorkspaceRevealFiles), {});
        action && action->kind == FaultAction::Kind::fail)
        return false;
    QStringList list;
    for (const QUrl& url : urls) list.push_back(url.toString());
    shared_->desktop->journal().record(QStringLiteral("workspace.revealFiles"), {{QString(kUrlField), list.join(u' ')}});
    return true;
}

bool SimWorkspace::sendReopenEvent(qint32 pid) {
    if (!runningApplication(pid)) return false;
    shared_->desktop->journal().record(QStringLiteral("workspace.reopen"), {{QStringLiteral("pid"), pid}});
    return true;
}

namespace {

QImage tile(const QString& name, QRgb color) {
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    image.setText(QStringLiteral("source"), name);
    return image;
}

// The simulated desktop's trash can, with paper heaped in it when it holds items.
QImage trashCan(bool full) {
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (full) {
        p.setBrush(QColor(0xf2, 0xf2, 0xee));
        p.drawEllipse(QRectF(34, 14, 34, 30));
        p.setBrush(QColor(0xd9, 0xe4, 0xf2));
        p.drawEllipse(QRectF(58, 10, 36, 32));
    }
    QLinearGradient body(QPointF(28, 0), QPointF(100, 0));
    body.setColorAt(0, QColor(0x8f, 0x98, 0xa3));
    body.setColorAt(0.5, QColor(0xd5, 0xda, 0xe0));
    body.setColorAt(1, QColor(0x8f, 0x98, 0xa3));
    p.setBrush(body);
    QPainterPath can;
    can.moveTo(26, 34);
    can.lineTo(102, 34);
    can.lineTo(94, 118);
    can.lineTo(34, 118);
    can.closeSubpath();
    p.drawPath(can);
    p.setBrush(QColor(0x6b, 0x73, 0x7d));
    p.drawRoundedRect(QRectF(22, 28, 84, 9), 4, 4);
    p.setPen(QPen(QColor(0x75, 0x7d, 0x88), 3, Qt::SolidLine, Qt::RoundCap));
    for (const double x : {46.0, 64.0, 82.0}) p.drawLine(QPointF(x, 46), QPointF(x + (x - 64) * 0.08, 108));
    p.end();
    image.setText(QStringLiteral("source"), full ? QStringLiteral("trash.full") : QStringLiteral("trash.empty"));
    return image;
}

}  // namespace

QImage SimWorkspace::namedImage(const QString& name) {
    if (name != NSImageNameTrashFull && name != NSImageNameTrashEmpty) return {};
    std::lock_guard lock(shared_->mutex);
    QImage& image = shared_->icons[QStringLiteral("named:") + name];
    if (image.isNull()) image = trashCan(name == NSImageNameTrashFull);
    return image;
}

QImage SimWorkspace::iconForFile(const QString& path) {
    std::lock_guard lock(shared_->mutex);
    QImage& icon = shared_->icons[QStringLiteral("file:") + path];
    if (icon.isNull()) icon = tile(path, qRgb(40 + qHash(path) % 200, 90, 160));
    return icon;
}

QImage SimWorkspace::iconForContentType(const QString& type) {
    std::lock_guard lock(shared_->mutex);
    QImage& icon = shared_->icons[QStringLiteral("type:") + type];
    if (icon.isNull()) icon = tile(type, qRgb(128, 128, 128));
    return icon;
}

std::optional<QString> SimWorkspace::fileManagerBundleIdentifier() {
    std::lock_guard lock(shared_->mutex);
    return shared_->fileManager;
}

void SimWorkspace::setFileManager(const std::optional<QString>& bundleIdentifier) {
    std::lock_guard lock(shared_->mutex);
    shared_->fileManager = bundleIdentifier;
}

bool SimWorkspace::applicationOpensContentType(const QUrl& application, const QString& contentType) {
    return urlsForApplicationsToOpenContentType(contentType).contains(application);
}

void SimWorkspace::showItemsInFileManager(const QString& bundleIdentifier, const QList<QUrl>& urls,
                                          std::function<void()> otherwise) {
    bool shows = false;
    {
        std::lock_guard lock(shared_->mutex);
        shows = shared_->showingItems.contains(bundleIdentifier);
    }
    if (shows && activateFileViewerSelecting(urls)) return;
    if (otherwise) otherwise();
}

void SimWorkspace::setFileManagerShowsItems(const QString& bundleIdentifier, bool shows) {
    std::lock_guard lock(shared_->mutex);
    if (shows) shared_->showingItems.insert(bundleIdentifier);
    else shared_->showingItems.remove(bundleIdentifier);
}

void SimWorkspace::setContentTypeHandlers(const QString& contentType, const QStringList& bundleIdentifiers) {
    std::lock_guard lock(shared_->mutex);
    if (bundleIdentifiers.isEmpty())
        shared_->contentTypeHandlers.remove(contentType);
    else
        shared_->contentTypeHandlers.insert(contentType, bundleIdentifiers);
}

void SimWorkspace::setURLSchemeHandler(const QString& scheme, const std::optional<QString>& bundleIdentifier) {
    std::lock_guard lock(shared_->mutex);
    if (bundleIdentifier)
        shared_->schemeHandlers.insert(scheme.toLower(), *bundleIdentifier);
    else
        shared_->schemeHandlers.remove(scheme.toLower());
}

void SimWorkspace::setInstalledApplication(const QString& bundleIdentifier, const QString& path) {
    std::lock_guard lock(shared_->mutex);
    if (path.isEmpty())
        shared_->installed.remove(bundleIdentifier);
    else
        shared_->installed.insert(bundleIdentifier, path);
}

void SimWorkspace::Shared::handle(const DesktopEvent& event) {
    Shared& s = *this;
    using Kind = DesktopEvent::Kind;
    switch (event.kind) {
    case Kind::applicationWillLaunch: {
        const auto state = s.desktop->application(event.pid);
        if (!state) return;
        auto app = std::make_shared<SimRunningApplication>(s.desktop, *state, false);
        {
            std::lock_guard lock(s.mutex);
            s.add(app);
        }
        s.listObservers.notify();
        s.notify(NSWorkspaceWillLaunchApplicationNotification, app);
        return;
    }
    case Kind::applicationFinishedLaunching:
        if (const AppRef app = s.find(event.pid)) {
            app->setFinishedLaunching();
            s.notify(NSWorkspaceDidLaunchApplicationNotification, app);
        }
        return;
    case Kind::applicationTerminated: {
        const AppRef app = s.find(event.pid);
        if (!app) return;
        app->setActive(false);
        app->setTerminated();
        {
            std::lock_guard lock(s.mutex);
            s.remove(app);
        }
        s.listObservers.notify();
        s.notify(NSWorkspaceDidTerminateApplicationNotification, app);
        return;
    }
    case Kind::applicationActivated:
        if (const AppRef previous = s.find(event.previousPid); previous && event.previousPid != event.pid) {
            previous->setActive(false);
            s.notify(NSWorkspaceDidDeactivateApplicationNotification, previous);
        }
        if (const AppRef app = s.find(event.pid)) {
            app->setActive(true);
            s.notify(NSWorkspaceDidActivateApplicationNotification, app);
        }
        return;
    case Kind::applicationHidden:
    case Kind::applicationShown:
        if (const AppRef app = s.find(event.pid)) {
            const bool hidden = event.kind == Kind::applicationHidden;
            app->setHidden(hidden);
            s.notify(hidden ? NSWorkspaceDidHideApplicationNotification : NSWorkspaceDidUnhideApplicationNotification,
                     app);
        }
        return;
    case Kind::activationPolicyChanged:
        if (const AppRef app = s.find(event.pid))
            if (const auto state = s.desktop->application(event.pid)) app->setActivationPolicy(state->policy);
        return;
    case Kind::activeSpaceChanged:
        s.notify(NSWorkspaceActiveSpaceDidChangeNotification);
        return;
    case Kind::willSleep:
        s.notify(NSWorkspaceWillSleepNotification);
        return;
    case Kind::didWake:
        s.notify(NSWorkspaceDidWakeNotification);
        s.notify(NSWorkspaceScreensDidWakeNotification);
        return;
    default:
        return;
    }
}

}  // namespace platform::sim
