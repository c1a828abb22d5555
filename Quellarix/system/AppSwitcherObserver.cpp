#include "Quellarix/system/AppSwitcherObserver.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/AXObserver.h"
#include "Platform/ax/Constants.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/system/Logger.h"

#include <chrono>

namespace quellarix {

namespace {

using namespace std::chrono_literals;

const QString kQueueLabel = QStringLiteral("com.quellarix.appSwitcher");
constexpr float kDockMessagingTimeout = 0.25f;
constexpr int kProbeTicks = 8;
constexpr platform::Duration kProbeInterval = 100ms;
constexpr platform::Duration kSessionPollInterval = 100ms;
// Unanswered reads of the attached list tolerated before the session is ended.
constexpr int kMaxUnknownReads = 35;

QString dockBundleIdentifier() { return QString(platform::kDockBundleIdentifier); }

}  // namespace

std::shared_ptr<AppSwitcherObserver> AppSwitcherObserver::create() {
    return create(platform::Platform::current());
}

std::shared_ptr<AppSwitcherObserver> AppSwitcherObserver::create(platform::Platform& platform) {
    return std::shared_ptr<AppSwitcherObserver>(new AppSwitcherObserver(platform));
}

AppSwitcherObserver::AppSwitcherObserver(platform::Platform& platform)
    : platform_(platform), queue_(platform.executor().serial(kQueueLabel, platform::QoS::userInitiated)) {}

AppSwitcherObserver::~AppSwitcherObserver() { stop(); }

// --- Publishing ---

std::optional<AppSwitcherSelection> AppSwitcherObserver::selection() const {
    std::lock_guard lock(selectionMutex_);
    return selectionValue_;
}

platform::Subscription AppSwitcherObserver::subscribeSelection(platform::Queue& queue, SelectionCallback callback) {
    auto alive = std::make_shared<std::atomic<bool>>(true);
    std::lock_guard lock(selectionMutex_);
    // The present value goes out ahead of any later change: both are posted under the lock.
    queue.post([alive, callback, value = selectionValue_] {
        if (alive->load(std::memory_order_acquire)) callback(value);
    });
    platform::Subscription changes = selectionSubject_.add(queue, std::move(callback));
    return platform::Subscription(std::make_shared<platform::Subscription::Token>(),
                                  [alive, changes = std::move(changes)]() mutable {
                                      alive->store(false, std::memory_order_release);
                                      changes.cancel();
                                  });
}

platform::Subscription AppSwitcherObserver::subscribeEvents(EventCallback callback) {
    return eventSubject_.add(std::move(callback));
}

platform::Subscription AppSwitcherObserver::subscribeEvents(platform::Queue& queue, EventCallback callback) {
    return eventSubject_.add(queue, std::move(callback));
}

void AppSwitcherObserver::publishSelection(const std::optional<AppSwitcherSelection>& selection) {
    std::lock_guard lock(selectionMutex_);
    // Tested under the lock stop() clears under, so a scan that passed its own test before a
    // stop on main cannot publish after stop's absent value.
    if (!isActive()) return;
    selectionValue_ = selection;
    selectionSubject_.notify(selection);
}

void AppSwitcherObserver::postToQueue(std::function<void(AppSwitcherObserver&)> work) {
    std::weak_ptr<AppSwitcherObserver> weak = weak_from_this();
    queue_.post([weak, work = std::move(work)] {
        if (const auto self = weak.lock()) work(*self);
    });
}

void AppSwitcherObserver::postToMain(std::function<void(AppSwitcherObserver&)> work) {
    std::weak_ptr<AppSwitcherObserver> weak = weak_from_this();
    platform_.executor().main().post([weak, work = std::move(work)] {
        if (const auto self = weak.lock()) work(*self);
    });
}

// --- Start and stop (main thread) ---

void AppSwitcherObserver::start() {
    if (isActive_.exchange(true, std::memory_order_acq_rel)) return;
    Logger::info(QStringLiteral("Starting Cmd+Tab process switcher observation"));
    bindDockObserver();
    installWorkspaceObservers();
    postToQueue([](AppSwitcherObserver& self) { self.scheduleScan(); });
}

void AppSwitcherObserver::stop() {
    if (!isActive_.exchange(false, std::memory_order_acq_rel)) return;
    Logger::info(QStringLiteral("Stopping Cmd+Tab process switcher observation"));
    unbindDockObserver();
    removeWorkspaceObservers();
    postToQueue([](AppSwitcherObserver& self) { self.resetSessionState(); });
    std::lock_guard lock(selectionMutex_);
    if (selectionValue_) {
        selectionValue_.reset();
        selectionSubject_.notify(std::nullopt);
    }
}

void AppSwitcherObserver::resetSessionState() {
    currentSelection_.reset();
    scanScheduled_ = false;
    probeTicksRemaining_ = 0;
    sessionPolling_ = false;
    unknownReads_ = 0;
}

// --- The Dock process (main thread) ---

qint32 AppSwitcherObserver::dockProcessIdentifier() const {
    const QString dock = dockBundleIdentifier();
    for (const platform::RunningApplicationRef& app : platform_.workspace().runningApplications()) {
        if (app && app->bundleIdentifier() == dock) return app->processIdentifier();
    }
    return 0;
}

void AppSwitcherObserver::bindDockObserver() {
    unbindDockObserver();
    const qint32 pid = dockProcessIdentifier();
    if (pid == 0) return;
    dockPID_.store(pid, std::memory_order_release);
    const platform::AXElement dock = application(pid);
    setMessagingTimeout(dock, kDockMessagingTimeout);
    dockApp_ = dock;

    std::weak_ptr<AppSwitcherObserver> weak = weak_from_this();
    auto created = platform_.ax().createObserver(pid, [weak](const platform::AXElement&, const QString&) {
        // Whatever fired, on the Dock or on the list: look again.
        if (const auto self = weak.lock()) self->postToQueue([](AppSwitcherObserver& s) { s.scheduleScan(); });
    });
    if (!created || !*created) return;
    observer_ = *created;
    observer_->addNotification(dock, QString(platform::kAXCreatedNotification));
    observer_->addNotification(dock, QString(platform::kAXUIElementDestroyedNotification));
}

void AppSwitcherObserver::unbindDockObserver() {
    if (!observer_) return;
    if (dockApp_) {
        observer_->removeNotification(*dockApp_, QString(platform::kAXCreatedNotification));
        observer_->removeNotification(*dockApp_, QString(platform::kAXUIElementDestroyedNotification));
        std::optional<platform::AXElement> list;
        {
            std::lock_guard lock(attachedListMutex_);
            list = std::exchange(attachedList_, std::nullopt);
        }
        if (list) detachListNotifications(*list);
    }
    observer_.reset();
    dockApp_.reset();
}

void AppSwitcherObserver::installWorkspaceObservers() {
    std::weak_ptr<AppSwitcherObserver> weak = weak_from_this();
    const auto handler = [weak](const platform::WorkspaceNotification& notification) {
        const auto self = weak.lock();
        if (!self || !notification.application) return;
        if (notification.application->bundleIdentifier() != dockBundleIdentifier()) return;
        self->handleDockLaunchOrTermination();
    };
    platform::Workspace& workspace = platform_.workspace();
    platform::Queue& main = platform_.executor().main();
    workspaceObservers_.push_back(
        workspace.observe(QString(platform::NSWorkspaceDidLaunchApplicationNotification), main, handler));
    workspaceObservers_.push_back(
        workspace.observe(QString(platform::NSWorkspaceDidTerminateApplicationNotification), main, handler));
}

void AppSwitcherObserver::removeWorkspaceObservers() {
    for (platform::Subscription& observer : workspaceObservers_) observer.cancel();
    workspaceObservers_.clear();
}

void AppSwitcherObserver::handleDockLaunchOrTermination() {
    bindDockObserver();
    postToQueue([](AppSwitcherObserver& self) { self.scheduleScan(); });
}

void AppSwitcherObserver::rebindIfDockChanged(qint32 livePID) {
    if (isActive() && livePID != dockPID_.load(std::memory_order_acquire)) bindDockObserver();
}

void AppSwitcherObserver::attachListNotifications(const platform::AXElement& list) {
    if (!observer_) return;
    for (const QLatin1StringView name :
         {platform::kAXSelectedChildrenChangedNotification, platform::kAXUIElementDestroyedNotification}) {
        const platform::AXError status = observer_->addNotification(list, QString(name));
        if (status == platform::AXError::success) continue;
        Logger::warning(QStringLiteral("Switcher list notification attach failed"),
                        QStringLiteral("notification=%1 error=%2").arg(name).arg(static_cast<qint32>(status)));
    }
}

void AppSwitcherObserver::detachListNotifications(const platform::AXElement& list) {
    if (!observer_) return;
    observer_->removeNotification(list, QString(platform::kAXSelectedChildrenChangedNotification));
    observer_->removeNotification(list, QString(platform::kAXUIElementDestroyedNotification));
}

// --- Scanning (the queue) ---

void AppSwitcherObserver::beginProbe() {
    postToQueue([](AppSwitcherObserver& self) {
        if (!self.isActive()) return;
        const int previous = std::exchange(self.probeTicksRemaining_, kProbeTicks);
        if (previous > 0) return;  // a running chain just got its count refilled
        Logger::debug(QStringLiteral("Switcher discovery probe started (host saw \u2318-Tab)"));
        self.probeTick();
    });
}

void AppSwitcherObserver::cancelProbe() {
    postToQueue([](AppSwitcherObserver& self) {
        if (self.probeTicksRemaining_ > 0) self.probeTicksRemaining_ = 0;
    });
}

void AppSwitcherObserver::scheduleScan() {
    if (!isActive() || scanScheduled_) return;
    scanScheduled_ = true;
    postToQueue([](AppSwitcherObserver& self) {
        self.scanScheduled_ = false;
        self.scan();
    });
}

void AppSwitcherObserver::probeTick() {
    if (!isActive() || probeTicksRemaining_ < 1) return;
    --probeTicksRemaining_;
    scan();
    bool attached = false;
    {
        std::lock_guard lock(attachedListMutex_);
        attached = attachedList_.has_value();
    }
    if (attached) {
        probeTicksRemaining_ = 0;
        return;
    }
    if (probeTicksRemaining_ == 0) {
        const platform::AXElement dock = resolveDockElement().value_or(application(0));
        const auto children = platform_.ax().copyAttributeValue(dock, QString(platform::kAXChildrenAttribute));
        const qint32 code = children ? 0 : static_cast<qint32>(children.error());
        Logger::warning(QStringLiteral("Switcher probe exhausted \u2014 list not found"),
                        QStringLiteral("pid=%1 childrenReadError=%2")
                            .arg(dockPID_.load(std::memory_order_acquire))
                            .arg(code));
        return;
    }
    std::weak_ptr<AppSwitcherObserver> weak = weak_from_this();
    queue_.postAfter(kProbeInterval, [weak] {
        if (const auto self = weak.lock()) self->probeTick();
    });
}

void AppSwitcherObserver::scheduleSessionPoll() {
    std::weak_ptr<AppSwitcherObserver> weak = weak_from_this();
    queue_.postAfter(kSessionPollInterval, [weak] {
        const auto self = weak.lock();
        if (!self || !self->isActive() || !self->sessionPolling_) return;
        self->scan();
        if (self->sessionPolling_) self->scheduleSessionPoll();
    });
}

void AppSwitcherObserver::dropAttachedList() {
    std::optional<platform::AXElement> list;
    {
        std::lock_guard lock(attachedListMutex_);
        list = std::exchange(attachedList_, std::nullopt);
    }
    if (list) postToMain([list = *list](AppSwitcherObserver& self) { self.detachListNotifications(list); });
}

void AppSwitcherObserver::scan() {
    if (!isActive()) return;
    const QString switcherSubrole(platform::kAXProcessSwitcherListSubrole);

    std::optional<platform::AXElement> list;
    {
        std::lock_guard lock(attachedListMutex_);
        list = attachedList_;
    }
    if (list) {
        // One subrole read revalidates the attached list instead of a new tree search.
        const AXRead<QString> role = subrole(*list);
        if (!role) {
            if (++unknownReads_ <= kMaxUnknownReads) return;
            Logger::warning(QStringLiteral("Dock unresponsive for %1 consecutive polls \u2014 ending switcher session")
                                .arg(unknownReads_));
            unknownReads_ = 0;
            dropAttachedList();
            list.reset();
        } else if (!*role || **role != switcherSubrole) {
            dropAttachedList();
            unknownReads_ = 0;
            list.reset();
        } else {
            unknownReads_ = 0;
        }
    }

    if (!list) {
        const std::optional<platform::AXElement> dock = resolveDockElement();
        list = dock ? findSwitcherList(*dock) : std::nullopt;
        if (!list) {
            sessionPolling_ = false;
            if (!currentSelection_) return;
            currentSelection_.reset();
            if (isActive()) publishSelection(std::nullopt);
            if (isActive()) eventSubject_.notify(AppSwitcherEvent::dismissed());
            return;
        }
        setMessagingTimeout(*list, kDockMessagingTimeout);
    }

    {
        std::lock_guard lock(attachedListMutex_);
        if (!attachedList_) {
            attachedList_ = list;
            Logger::debug(QStringLiteral("Process switcher list found \u2014 session tracking active"));
            postToMain([attached = *list](AppSwitcherObserver& self) { self.attachListNotifications(attached); });
        }
    }
    if (!sessionPolling_) {
        sessionPolling_ = true;
        scheduleSessionPoll();
    }

    const std::optional<AppSwitcherSelection> selection = readSelection(*list);
    if (!selection) return;
    if (currentSelection_ && *currentSelection_ == *selection) return;
    const bool wasAbsent = !currentSelection_;
    currentSelection_ = selection;
    if (isActive()) publishSelection(selection);
    if (isActive())
        eventSubject_.notify(wasAbsent ? AppSwitcherEvent::appeared(*selection)
                                       : AppSwitcherEvent::selectionChanged(*selection));
}

std::optional<platform::AXElement> AppSwitcherObserver::resolveDockElement() {
    const qint32 stored = dockPID_.load(std::memory_order_acquire);
    const qint32 cached = stored != 0 ? stored : dockProcessIdentifier();
    const qint32 live = dockProcessIdentifier();
    qint32 chosen = cached;
    if (live != 0 && live != cached) {
        Logger::info(QStringLiteral("Dock relaunched \u2014 rebinding switcher observer"),
                     QStringLiteral("cached=%1 live=%2").arg(cached).arg(live));
        postToMain([live](AppSwitcherObserver& self) { self.rebindIfDockChanged(live); });
        chosen = live;
    }
    if (chosen == 0) return std::nullopt;
    const platform::AXElement dock = application(chosen);
    setMessagingTimeout(dock, kDockMessagingTimeout);
    return dock;
}

std::optional<platform::AXElement> AppSwitcherObserver::findSwitcherList(const platform::AXElement& element) const {
    const AXRead<QList<platform::AXElement>> kids = children(element);
    if (!kids || !*kids) return std::nullopt;
    const QString switcherSubrole(platform::kAXProcessSwitcherListSubrole);
    for (const platform::AXElement& child : **kids) {
        // An unanswered subrole read skips only the comparison; the subtree is still searched.
        const AXRead<QString> role = subrole(child);
        if (role && *role && **role == switcherSubrole) return child;
        if (auto hit = findSwitcherList(child)) return hit;
    }
    return std::nullopt;
}

std::optional<AppSwitcherSelection> AppSwitcherObserver::readSelection(const platform::AXElement& list) const {
    const AXRead<QList<platform::AXElement>> selected =
        elementsAttribute(list, QString(platform::kAXSelectedChildrenAttribute));
    if (!selected || !*selected || (*selected)->isEmpty()) return std::nullopt;
    const platform::AXElement tile = (*selected)->first();

    const AXRead<QPointF> origin = position(tile);
    const AXRead<QSizeF> extent = size(tile);
    if (!origin || !*origin || !extent || !*extent) return std::nullopt;
    if (!((*extent)->width() > 0) || !((*extent)->height() > 0)) return std::nullopt;

    const AXRead<QString> titleRead = title(tile);
    const std::optional<QString> tileTitle = titleRead ? *titleRead : std::nullopt;
    auto [pid, bundleIdentifier] = resolveOwner(tile, tileTitle);
    return AppSwitcherSelection{pid, std::move(bundleIdentifier), tileTitle, QRectF(**origin, **extent)};
}

std::pair<qint32, std::optional<QString>> AppSwitcherObserver::resolveOwner(
    const platform::AXElement& tile, const std::optional<QString>& tileTitle) const {
    const QList<platform::RunningApplicationRef> apps = platform_.workspace().runningApplications();

    const AXRead<QUrl> url = urlAttribute(tile, QString(platform::kAXURLAttribute));
    if (url && *url) {
        const std::optional<platform::Bundle> bundle = platform_.bundles().bundleAt((*url)->toLocalFile());
        const std::optional<QString> identifier = bundle ? bundle->bundleIdentifier() : std::nullopt;
        if (identifier) {
            for (const platform::RunningApplicationRef& app : apps) {
                if (app && app->bundleIdentifier() == identifier) return {app->processIdentifier(), identifier};
            }
        }
    }

    if (!tileTitle || tileTitle->isEmpty()) return {0, std::nullopt};
    for (const platform::RunningApplicationRef& app : apps) {
        if (app && app->localizedName() == tileTitle) return {app->processIdentifier(), app->bundleIdentifier()};
    }
    const QString wanted = tileTitle->toLower();
    for (const platform::RunningApplicationRef& app : apps) {
        if (!app) continue;
        const QString name = app->localizedName().value_or(QString()).toLower();
        if (!name.isEmpty() && (name.contains(wanted) || wanted.contains(name)))
            return {app->processIdentifier(), app->bundleIdentifier()};
    }
    return {0, std::nullopt};
}

}  // namespace quellarix
