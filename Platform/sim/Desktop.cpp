#include "Platform/sim/Desktop.h"

#include "Platform/core/Subscribers.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/workspace/Constants.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QSet>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

namespace platform::sim {

namespace {

// Names the displays taken from the real screens, so a screen keeps its UUID between runs.
const QUuid kScreenUuidNamespace{QStringLiteral("5f0c7f5e-54a8-4c53-9d7e-63a1c9a3e0d1")};
// Names the spaces a scenario gives no uuid, so they keep it between runs.
const QUuid kSpaceUuidNamespace{QStringLiteral("0b9d3c4e-7a61-4f2e-8d15-2c6f9e8a4b73")};
// Delayed model changes run where the simulator delivers its events.
constexpr QLatin1StringView kSimEventsQueue{"platform.sim.events"};
// The remote-token sweep reaches element ids up to this.
constexpr quint64 kMaxElementId = 65535;
constexpr QLatin1StringView kDockRestartJournal{"dock.restart"};
constexpr QLatin1StringView kDockName{"Dock"};
constexpr QLatin1StringView kDockPath{"/System/Library/CoreServices/Dock.app"};

using Kind = DesktopEvent::Kind;
using Events = std::vector<DesktopEvent>;

QList<DisplayState> displaysOfQt() {
    QList<DisplayState> displays;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return displays;
    QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    std::stable_partition(screens.begin(), screens.end(), [primary](QScreen* s) { return s == primary; });
    quint32 id = 1;
    for (QScreen* screen : screens) {
        DisplayState d;
        d.id = id++;
        d.uuid = QUuid::createUuidV5(kScreenUuidNamespace, screen->name() + u'/' + screen->serialNumber())
                     .toString(QUuid::WithoutBraces)
                     .toUpper();
        d.bounds = QRectF(screen->geometry());
        // What panels and docks of the desktop reserve: the screen's visible frame leaves it out.
        const QRect g = screen->geometry(), a = screen->availableGeometry();
        d.insets = QMarginsF(a.left() - g.left(), a.top() - g.top(), g.right() - a.right(), g.bottom() - a.bottom());
        d.scale = screen->devicePixelRatio();
        d.main = screen == primary;
        displays.append(d);
    }
    return displays;
}

// Whether `app` can join `apps` (ignoring the entry at `replacing`): a pid and window ids of its own.
bool fits(const QList<ApplicationState>& apps, const ApplicationState& app, qsizetype replacing) {
    if (app.pid == 0) return false;
    QSet<quint32> ids;
    for (const WindowState& w : app.windows) {
        if (w.id == 0 || ids.contains(w.id)) return false;
        ids.insert(w.id);
    }
    for (qsizetype i = 0; i < apps.size(); ++i) {
        if (i == replacing) continue;
        if (apps[i].pid == app.pid) return false;
        for (const WindowState& w : apps[i].windows)
            if (ids.contains(w.id)) return false;
    }
    return true;
}

}  // namespace


struct Desktop::State {
    struct PendingLaunch {
        quint64 serial = 0;
        QList<WindowState> windows;
    };

    mutable std::mutex mutex;
    // Counts the changes made under the lock, so that derived views can be kept until the next.
    quint64 generation = 0;
    QString scenarioName;
    SelfState self;
    ClockSettings clock;
    QList<DisplayState> displays;
    bool displaysFromQt = false;
    PermissionState permissions;
    QList<ApplicationState> applications;
    QList<DisplaySpacesState> spaces;
    QList<quint32> order;  // every window id, front to back
    qint64 frontmost = 0;
    bool sleeping = false;
    QHash<qint64, quint64> nextElement;  // per pid: the next element id to issue
    quint32 nextWindowId = 1;
    quint64 launchSerial = 0;
    QHash<qint64, PendingLaunch> launches;
    Executor* executor = nullptr;
    Subscribers<DesktopEvent> subscribers;

    std::optional<DockState> dock;
    QList<quint32> minimizedOrder;  // the order windows were minimized in; may hold stale ids
    mutable QHash<QString, quint64> tileSerials;     // per application key, for the Dock's life
    mutable QHash<quint32, quint64> minimizedSerials;  // per window, for the Dock's life
    mutable quint64 nextDockSerial = 1;
    CommandTabState commandTab;
    quint64 nextCommandTabSession = 1;
    bool locked = false;
    bool screensaver = false;
    std::map<quint64, PrivateSpaceState> privateSpaces;
    quint64 nextPrivateSpace = kFirstPrivateSpaceId;

    // --- with the lock held ---

    // The lookups below read through const access, so that a read never detaches (deep-copies)
    // a list a caller still shares from an earlier copy. They remember where targets are; a
    // remembered place is trusted only while it still holds that pid, window id or element id
    // (each unique on the desktop, element ids within their process), so an edit of the model
    // can make a hint miss but never answer wrong. A miss looks the long way, and when that
    // finds the target the hints are renewed in the same walk, so the next lookups hit; a
    // target that is not there renews nothing and costs the walk it always cost.
    mutable QHash<qint64, qsizetype> appHints;
    mutable QHash<quint32, std::pair<qsizetype, qsizetype>> windowHints;  // application, window
    mutable QHash<std::pair<qint64, quint64>, qsizetype> elementHints;    // window within its application

    qsizetype appIndex(qint64 pid) const {
        if (const auto hint = appHints.constFind(pid);
            hint != appHints.cend() && *hint < applications.size() && applications.at(*hint).pid == pid)
            return *hint;
        const auto found = std::find_if(applications.cbegin(), applications.cend(),
                                        [pid](const ApplicationState& a) { return a.pid == pid; });
        if (found == applications.cend()) {
            appHints.remove(pid);
            return -1;
        }
        for (qsizetype i = applications.size() - 1; i >= 0; --i) appHints.insert(applications.at(i).pid, i);
        return found - applications.cbegin();
    }

    std::pair<qsizetype, qsizetype> windowIndex(quint32 windowId) const {
        if (const auto hint = windowHints.constFind(windowId); hint != windowHints.cend()) {
            const auto [ai, wi] = *hint;
            if (ai < applications.size() && wi < applications.at(ai).windows.size() &&
                applications.at(ai).windows.at(wi).id == windowId)
                return *hint;
        }
        if (!windowIdPresent(windowId)) {
            windowHints.remove(windowId);
            return {-1, -1};
        }
        std::pair<qsizetype, qsizetype> first{-1, -1};
        // Backwards, so that the first holder of an id is the one remembered.
        for (qsizetype ai = applications.size() - 1; ai >= 0; --ai) {
            const QList<WindowState>& windows = applications.at(ai).windows;
            for (qsizetype wi = windows.size() - 1; wi >= 0; --wi) {
                windowHints.insert(windows.at(wi).id, {ai, wi});
                if (windows.at(wi).id == windowId) first = {ai, wi};
            }
        }
        return first;
    }

    bool windowIdPresent(quint32 windowId) const {
        for (const ApplicationState& a : applications)
            for (const WindowState& w : a.windows)
                if (w.id == windowId) return true;
        return false;
    }

    const ApplicationState* app(qint64 pid) const {
        const qsizetype i = appIndex(pid);
        return i < 0 ? nullptr : &applications.at(i);
    }
    // Detaches only what the caller is about to change.
    ApplicationState* app(qint64 pid) {
        const qsizetype i = appIndex(pid);
        return i < 0 ? nullptr : &applications[i];
    }

    std::pair<const ApplicationState*, const WindowState*> find(quint32 windowId) const {
        const auto [ai, wi] = windowIndex(windowId);
        if (ai < 0) return {nullptr, nullptr};
        const ApplicationState& a = applications.at(ai);
        return {&a, &a.windows.at(wi)};
    }
    std::pair<ApplicationState*, WindowState*> find(quint32 windowId) {
        const auto [ai, wi] = windowIndex(windowId);
        if (ai < 0) return {nullptr, nullptr};
        ApplicationState& a = applications[ai];
        return {&a, &a.windows[wi]};
    }

    const WindowState* windowWithElement(qint64 pid, quint64 elementId) const {
        const ApplicationState* a = app(pid);
        if (!a) return nullptr;
        const QList<WindowState>& windows = a->windows;
        if (const auto hint = elementHints.constFind({pid, elementId});
            hint != elementHints.cend() && *hint < windows.size() && windows.at(*hint).elementId == elementId)
            return &windows.at(*hint);
        const auto found = std::find_if(windows.cbegin(), windows.cend(),
                                        [elementId](const WindowState& w) { return w.elementId == elementId; });
        if (found == windows.cend()) {
            elementHints.remove({pid, elementId});
            return nullptr;
        }
        for (qsizetype wi = windows.size() - 1; wi >= 0; --wi) elementHints.insert({pid, windows.at(wi).elementId}, wi);
        return &*found;
    }

    bool windowIdTaken(quint32 id) const { return find(id).second != nullptr; }

    bool managedSpaceKnown(quint64 space) const {
        for (const DisplaySpacesState& d : spaces)
            for (const SpaceState& s : d.spaces)
                if (s.id == space) return true;
        return false;
    }
    bool spaceKnown(quint64 space) const { return managedSpaceKnown(space) || privateSpaces.contains(space); }

    bool shows(const WindowState& w) const {
        if (w.spaces.isEmpty()) return true;
        for (const quint64 space : w.spaces) {
            if (const auto p = privateSpaces.find(space); p != privateSpaces.end()) {
                if (p->second.shown) return true;
                continue;
            }
            for (const DisplaySpacesState& d : spaces)
                if (d.current == space) return true;
        }
        return false;
    }

    // The current space of the main display (the first display's when none is marked main).
    quint64 mainCurrentSpace() const {
        for (const DisplayState& display : displays)
            if (display.main)
                for (const DisplaySpacesState& d : spaces)
                    if (d.display == display.id) return d.current;
        return spaces.isEmpty() ? 0 : spaces.first().current;
    }

    quint64 dockSerial(QHash<QString, quint64>& serials, const QString& key) const {
        auto it = serials.find(key);
        if (it == serials.end()) it = serials.insert(key, nextDockSerial++);
        return *it;
    }

    // The Dock's items, built once per change of the desktop: accessibility reads of single
    // items then cost the same whatever the number of items.
    const QList<DockItemState>& dockItems() const {
        if (dockItemsGeneration != generation) {
            dockItemsCache = computeDockItems();
            dockItemIndex.clear();
            for (qsizetype i = 0; i < dockItemsCache.size(); ++i) dockItemIndex.insert(dockItemsCache.at(i).serial, i);
            dockItemsGeneration = generation;
        }
        return dockItemsCache;
    }

    std::optional<DockItemState> dockItem(quint64 serial) const {
        const QList<DockItemState>& items = dockItems();
        const auto found = dockItemIndex.constFind(serial);
        if (found == dockItemIndex.cend()) return std::nullopt;
        return items.at(*found);
    }

    mutable quint64 dockItemsGeneration = ~quint64(0);
    mutable QList<DockItemState> dockItemsCache;
    mutable QHash<quint64, qsizetype> dockItemIndex;

    QList<DockItemState> computeDockItems() const {
        QList<DockItemState> items;
        if (!dock) return items;
        const auto urlOf = [](const QString& path) {
            return path.isEmpty() ? QString() : QUrl::fromLocalFile(path + u'/').toString();
        };
        const auto badgeOf = [this](const QString& bundleIdentifier) -> std::optional<QString> {
            if (const auto it = dock->badges.constFind(bundleIdentifier); it != dock->badges.cend()) return *it;
            return std::nullopt;
        };
        QSet<QString> tiled;
        for (const DockTile& tile : dock->persistentApps) {
            tiled.insert(tile.bundleIdentifier);
            DockItemState item;
            item.serial = dockSerial(tileSerials, tile.bundleIdentifier);
            item.bundleIdentifier = tile.bundleIdentifier;
            item.title = tile.name;
            QString path = tile.path;
            for (const ApplicationState& a : applications) {
                if (a.bundleIdentifier != tile.bundleIdentifier) continue;
                item.pid = a.pid;
                if (item.title.isEmpty()) item.title = a.name;
                if (path.isEmpty()) path = a.path;
                break;
            }
            item.url = urlOf(path);
            item.statusLabel = badgeOf(tile.bundleIdentifier);
            items.append(item);
        }
        for (const ApplicationState& a : applications) {
            // The program runs as an accessory application: it has no tile of its own.
            if (a.policy != Application::ActivationPolicy::regular || a.pid == self.pid) continue;
            const QString key = a.bundleIdentifier.isEmpty() ? QStringLiteral("pid:%1").arg(a.pid) : a.bundleIdentifier;
            if (tiled.contains(key)) continue;
            tiled.insert(key);
            DockItemState item;
            item.serial = dockSerial(tileSerials, key);
            item.bundleIdentifier = a.bundleIdentifier;
            item.title = a.name;
            item.url = urlOf(a.path);
            item.pid = a.pid;
            if (!a.bundleIdentifier.isEmpty()) item.statusLabel = badgeOf(a.bundleIdentifier);
            items.append(item);
        }
        for (const HandoffItemState& h : dock->handoff) {
            DockItemState item;
            item.kind = DockItemState::Kind::handoff;
            item.serial = h.serial;
            item.title = h.title;
            item.statusLabel = h.label;
            items.append(item);
        }
        for (const auto& [a, w] : minimizedWindows()) {
            DockItemState item;
            item.kind = DockItemState::Kind::minimizedWindow;
            auto serial = minimizedSerials.find(w->id);
            if (serial == minimizedSerials.end()) serial = minimizedSerials.insert(w->id, nextDockSerial++);
            item.serial = *serial;
            item.title = w->title;
            item.pid = a->pid;
            item.windowId = w->id;
            items.append(item);
        }
        return items;
    }

    // The minimized windows of regular applications, in the order they were minimized.
    QList<std::pair<const ApplicationState*, const WindowState*>> minimizedWindows() const {
        QList<std::tuple<qsizetype, const ApplicationState*, const WindowState*>> minimized;
        for (const ApplicationState& a : applications) {
            if (a.policy != Application::ActivationPolicy::regular) continue;
            for (const WindowState& w : a.windows) {
                if (!w.minimized) continue;
                const qsizetype at = minimizedOrder.indexOf(w.id);
                minimized.append({at < 0 ? minimizedOrder.size() : at, &a, &w});
            }
        }
        std::stable_sort(minimized.begin(), minimized.end(),
                         [](const auto& x, const auto& y) { return std::get<0>(x) < std::get<0>(y); });
        QList<std::pair<const ApplicationState*, const WindowState*>> out;
        for (const auto& [at, a, w] : minimized) out.append({a, w});
        return out;
    }

    qint64 freePid() const {
        qint64 highest = self.pid;
        for (const ApplicationState& a : applications) highest = std::max(highest, a.pid);
        return highest + 1;
    }

    // Ends the Command-Tab session, if one is shown.
    void endCommandTab(Events& events) {
        if (!commandTab.visible) return;
        const quint64 session = commandTab.session;
        commandTab = {};
        events.push_back({Kind::commandTabDismissed, dock ? dock->pid : 0, 0, 0, session});
    }

    // Gives the window its element id (when 0) and notes the ids it uses; false when the
    // process has run out of ids or the given one is in use.
    bool admit(qint64 pid, WindowState& w) {
        quint64& next = nextElement[pid];
        if (next == 0) next = 1;
        if (w.elementId == 0) {
            if (next > kMaxElementId) return false;
            w.elementId = next++;
        } else {
            if (w.elementId > kMaxElementId) return false;
            if (const ApplicationState* a = app(pid))
                for (const WindowState& other : a->windows)
                    if (other.elementId == w.elementId) return false;
            next = std::max(next, w.elementId + 1);
        }
        nextWindowId = std::max(nextWindowId, w.id + 1);
        return true;
    }

    quint32 freshWindowId() {
        while (windowIdTaken(nextWindowId) || nextWindowId == 0) ++nextWindowId;
        return nextWindowId++;
    }

    quint32 focusedOf(qint64 pid) const {
        for (quint32 id : order) {
            const auto [a, w] = find(id);
            if (a && a->pid == pid && !w->minimized) return id;
        }
        return 0;
    }

    void moveToFront(quint32 windowId) {
        order.removeOne(windowId);
        order.prepend(windowId);
    }

    void publishFocus(qint64 pid, Events& events) const {
        const quint32 id = focusedOf(pid);
        if (id == 0) return;
        const quint64 element = find(id).second->elementId;
        events.push_back({Kind::focusedWindowChanged, pid, 0, id, element});
        events.push_back({Kind::mainWindowChanged, pid, 0, id, element});
    }

    // Runs `change`, then publishes the focus of `pid` when the change moved it.
    template <typename F>
    void keepingFocus(qint64 pid, Events& events, F&& change) {
        const quint32 before = focusedOf(pid);
        change();
        if (focusedOf(pid) != before) publishFocus(pid, events);
    }

    // The application to pass activation on to: the owner of the front window of a regular,
    // shown application other than `leaving`.
    qint64 successor(qint64 leaving) const {
        for (quint32 id : order) {
            const auto [a, w] = find(id);
            if (a && a->pid != leaving && !a->hidden && a->policy == Application::ActivationPolicy::regular)
                return a->pid;
        }
        return 0;
    }

    void passActivationOn(qint64 leaving, Events& events) {
        if (frontmost != leaving) return;
        frontmost = successor(leaving);
        events.push_back({Kind::applicationActivated, frontmost, leaving});
        if (frontmost != 0) publishFocus(frontmost, events);
    }

    void activate(ApplicationState& a, Events& events) {
        if (frontmost == a.pid && !a.hidden) return;
        if (a.hidden) {
            a.hidden = false;
            events.push_back({Kind::applicationShown, a.pid});
        }
        const qint64 previous = frontmost;
        frontmost = a.pid;
        QList<quint32> own;
        for (quint32 id : order)
            if (find(id).first == &a) own.append(id);
        for (auto it = own.crbegin(); it != own.crend(); ++it) moveToFront(*it);
        if (previous != a.pid) events.push_back({Kind::applicationActivated, a.pid, previous});
        publishFocus(a.pid, events);
    }

    void end(qint64 pid, Events& events) {
        ApplicationState* a = app(pid);
        QList<quint32> gone;
        for (const WindowState& w : a->windows) {
            order.removeOne(w.id);
            gone.append(w.id);
        }
        launches.remove(pid);
        applications.removeIf([pid](const ApplicationState& x) { return x.pid == pid; });
        if (dock && dock->pid == pid) endCommandTab(events);
        DesktopEvent terminated{Kind::applicationTerminated, pid};
        terminated.windowIds = gone;
        events.push_back(terminated);
        passActivationOn(pid, events);
    }

    // Launch completion, if the launch is still the one scheduled.
    void finishLaunch(qint64 pid, quint64 serial, Events& events) {
        const auto pending = launches.constFind(pid);
        ApplicationState* a = app(pid);
        if (pending == launches.cend() || pending->serial != serial || !a) return;
        const QList<WindowState> windows = pending->windows;
        launches.erase(pending);
        a->finishedLaunching = true;
        events.push_back({Kind::applicationFinishedLaunching, pid});
        const quint32 focusBefore = focusedOf(pid);
        QList<WindowState> joined;
        for (WindowState w : windows) {
            if (windowIdTaken(w.id) || !admit(pid, w)) continue;  // taken while it launched
            joined.append(w);
        }
        for (auto it = joined.crbegin(); it != joined.crend(); ++it) order.prepend(it->id);
        for (const WindowState& w : joined) {
            a->windows.append(w);
            events.push_back({Kind::windowCreated, pid, 0, w.id, w.elementId});
        }
        if (focusedOf(pid) != focusBefore) publishFocus(pid, events);
    }

    void publish(const Events& events) const {
        for (const DesktopEvent& e : events) subscribers.notify(e);
    }
};

namespace {

// The spaces of each display: the given ones, else one new user space. Spaces of displays not
// present (a scenario's section for screens the real machine lacks) are left out.
QList<DisplaySpacesState> spacesFor(const QList<DisplayState>& displays, const QList<DisplaySpacesState>& given) {
    QList<DisplaySpacesState> out;
    quint64 highest = 0;
    for (const DisplaySpacesState& d : given)
        for (const SpaceState& s : d.spaces) highest = std::max(highest, s.id);
    for (const DisplayState& display : displays) {
        auto it = std::find_if(given.cbegin(), given.cend(),
                               [&](const DisplaySpacesState& d) { return d.display == display.id; });
        DisplaySpacesState d;
        if (it != given.cend()) d = *it;
        d.display = display.id;
        if (d.spaces.isEmpty()) d.spaces.append(SpaceState{++highest, {}, 0});
        if (std::none_of(d.spaces.cbegin(), d.spaces.cend(), [&](const SpaceState& s) { return s.id == d.current; }))
            d.current = d.spaces.first().id;
        for (SpaceState& s : d.spaces)
            if (s.uuid.isEmpty())
                s.uuid = QUuid::createUuidV5(kSpaceUuidNamespace, QString::number(s.id)).toString(QUuid::WithoutBraces).toUpper();
        out.append(d);
    }
    return out;
}

}  // namespace

namespace {

// The lock of a change to the desktop; it marks every view derived from the state as stale.
class Mutation {
public:
    template <typename S>
    explicit Mutation(S& state) : lock_(state.mutex) {
        ++state.generation;
    }

private:
    std::lock_guard<std::mutex> lock_;
};

}  // namespace

Desktop::Desktop(const Clock& clock, VirtualClock* virtualClock)
    : state_(std::make_shared<State>()),
      journal_(std::make_unique<Journal>(clock)),
      faults_(std::make_shared<Faults>()),
      virtualClock_(virtualClock) {}

Desktop::~Desktop() = default;

std::expected<void, QString> Desktop::load(const Scenario& scenario, const SelfState& fallback) {
    SelfState self = fallback;
    if (scenario.selfPid) self.pid = *scenario.selfPid;
    if (scenario.selfBundleIdentifier) self.bundleIdentifier = *scenario.selfBundleIdentifier;
    for (auto it = scenario.selfEnvironment.cbegin(); it != scenario.selfEnvironment.cend(); ++it)
        self.environment.insert(it.key(), it.value());
    if (scenario.selfOs) self.os = *scenario.selfOs;
    if (self.pid <= 0) return std::unexpected(QStringLiteral("self.pid: no pid for the program itself"));

    QList<ApplicationState> apps = scenario.applications;
    if (scenario.selfApplication) {
        ApplicationState& own = apps[*scenario.selfApplication];
        own.pid = self.pid;
        if (own.bundleIdentifier.isEmpty()) own.bundleIdentifier = self.bundleIdentifier;
    }
    qint64 highest = self.pid;
    for (const ApplicationState& a : apps) highest = std::max(highest, a.pid);
    for (qsizetype i = 0; i < apps.size(); ++i) {
        if (i == scenario.selfApplication || apps[i].pid != self.pid) continue;
        if (scenario.selfPid)
            return std::unexpected(QStringLiteral("self.pid: %1 is also the pid of applications[%2]").arg(self.pid).arg(i));
        apps[i].pid = ++highest;  // the real pid wins
    }
    if (scenario.frontmost &&
        std::none_of(apps.cbegin(), apps.cend(), [&](const ApplicationState& a) { return a.pid == *scenario.frontmost; }))
        return std::unexpected(QStringLiteral("frontmost: no application has the pid %1").arg(*scenario.frontmost));

    // The Dock is a running application of its own: the scenario's section names it by pid, or
    // the first running "com.apple.dock" is it, or one joins.
    std::optional<DockState> dock = scenario.dock;
    const auto dockApp = std::find_if(apps.cbegin(), apps.cend(), [&](const ApplicationState& a) {
        return dock && dock->pid != 0 ? a.pid == dock->pid : a.bundleIdentifier == kDockBundleIdentifier;
    });
    if (dockApp != apps.cend()) {
        if (dockApp->bundleIdentifier != kDockBundleIdentifier)
            return std::unexpected(QStringLiteral("dock.pid: %1 is not a \"%2\" application").arg(dockApp->pid).arg(kDockBundleIdentifier));
        if (!dock) dock = DockState{};
        dock->pid = dockApp->pid;
    } else if (dock) {
        ApplicationState a;
        a.pid = dock->pid != 0 ? dock->pid : ++highest;
        a.bundleIdentifier = kDockBundleIdentifier;
        a.name = kDockName;
        a.path = kDockPath;
        a.policy = Application::ActivationPolicy::accessory;
        dock->pid = a.pid;
        highest = std::max(highest, a.pid);
        apps.append(a);
    }
    if (dock) {
        for (ApplicationState& a : apps)
            if (a.pid == dock->pid) a.ax.responsive = a.ax.responsive && dock->responsive;
        quint64 serial = 1;
        for (HandoffItemState& h : dock->handoff) h.serial = serial++;
    }
    CommandTabState commandTab;
    if (scenario.commandTab && scenario.commandTab->visible) {
        if (!dock) return std::unexpected(QStringLiteral("commandTab: the switcher needs a Dock"));
        for (const qint64 pid : scenario.commandTab->apps)
            if (std::none_of(apps.cbegin(), apps.cend(), [pid](const ApplicationState& a) { return a.pid == pid; }))
                return std::unexpected(QStringLiteral("commandTab.apps: no application has the pid %1").arg(pid));
        commandTab = *scenario.commandTab;
        commandTab.session = 1;
    }

    const QList<DisplayState> displays = scenario.displaysFromQt ? displaysOfQt() : scenario.displays;

    State next;
    next.scenarioName = scenario.name;
    next.self = self;
    next.clock = scenario.clock;
    next.displays = displays;
    next.displaysFromQt = scenario.displaysFromQt;
    next.permissions = scenario.permissions;
    next.spaces = spacesFor(displays, scenario.spaces);
    next.order = scenario.windowOrder;
    for (ApplicationState& a : apps) {
        for (WindowState& w : a.windows) {
            w.elementId = 0;  // issued afresh by this desktop
            next.admit(a.pid, w);
            if (!next.order.contains(w.id)) next.order.append(w.id);
        }
    }
    next.applications = apps;
    for (const ApplicationState& a : apps)
        for (const WindowState& w : a.windows)
            if (w.minimized) next.minimizedOrder.append(w.id);
    next.frontmost = scenario.frontmost.value_or(0);
    if (!scenario.frontmost && !next.order.isEmpty()) {
        const ApplicationState* owner = next.find(next.order.first()).first;
        if (owner && owner->policy == Application::ActivationPolicy::regular) next.frontmost = owner->pid;
    }

    const Mutation lock(*state_);
    state_->scenarioName = next.scenarioName;
    state_->self = next.self;
    state_->clock = next.clock;
    state_->displays = next.displays;
    state_->displaysFromQt = next.displaysFromQt;
    state_->permissions = next.permissions;
    state_->applications = next.applications;
    state_->spaces = next.spaces;
    state_->order = next.order;
    state_->frontmost = next.frontmost;
    state_->sleeping = false;
    state_->nextElement = next.nextElement;
    state_->nextWindowId = next.nextWindowId;
    state_->launches.clear();
    state_->dock = dock;
    state_->minimizedOrder = next.minimizedOrder;
    state_->tileSerials.clear();
    state_->minimizedSerials.clear();
    state_->nextDockSerial = dock ? quint64(dock->handoff.size()) + 1 : 1;
    state_->commandTab = commandTab;
    state_->nextCommandTabSession = commandTab.session + 1;
    state_->locked = false;
    state_->screensaver = false;
    state_->privateSpaces.clear();
    state_->nextPrivateSpace = kFirstPrivateSpaceId;
    return {};
}

Journal& Desktop::journal() { return *journal_; }

Faults& Desktop::faults() { return *faults_; }

std::weak_ptr<Faults> Desktop::faultsHandle() const { return faults_; }

QString Desktop::scenarioName() const {
    std::lock_guard lock(state_->mutex);
    return state_->scenarioName;
}

SelfState Desktop::self() const {
    std::lock_guard lock(state_->mutex);
    return state_->self;
}

ClockSettings Desktop::clockSettings() const {
    std::lock_guard lock(state_->mutex);
    return state_->clock;
}

QList<DisplayState> Desktop::displays() const {
    std::lock_guard lock(state_->mutex);
    return state_->displays;
}

bool Desktop::displaysFromQt() const {
    std::lock_guard lock(state_->mutex);
    return state_->displaysFromQt;
}

void Desktop::setDisplays(QList<DisplayState> displays) {
    {
        const Mutation lock(*state_);
        state_->spaces = spacesFor(displays, state_->spaces);
        state_->displays = std::move(displays);
    }
    state_->publish({{Kind::displaysChanged}});
}

PermissionState Desktop::permissions() const {
    std::lock_guard lock(state_->mutex);
    return state_->permissions;
}

void Desktop::setPermissions(const PermissionState& permissions) {
    {
        const Mutation lock(*state_);
        if (state_->permissions == permissions) return;
        state_->permissions = permissions;
    }
    state_->publish({{Kind::permissionsChanged}});
}

QList<ApplicationState> Desktop::applications() const {
    std::lock_guard lock(state_->mutex);
    return state_->applications;
}

std::optional<ApplicationState> Desktop::application(qint64 pid) const {
    std::lock_guard lock(state_->mutex);
    if (const ApplicationState* a = std::as_const(*state_).app(pid)) return *a;
    return std::nullopt;
}

std::optional<ApplicationState> Desktop::applicationWithBundleIdentifier(const QString& bundleIdentifier) const {
    std::lock_guard lock(state_->mutex);
    for (const ApplicationState& a : std::as_const(state_->applications))
        if (a.bundleIdentifier == bundleIdentifier) return a;
    return std::nullopt;
}

std::optional<WindowState> Desktop::window(quint32 windowId) const {
    std::lock_guard lock(state_->mutex);
    if (const WindowState* w = std::as_const(*state_).find(windowId).second) return *w;
    return std::nullopt;
}

bool Desktop::addApplication(const ApplicationState& application) {
    const Mutation lock(*state_);
    if (!fits(state_->applications, application, -1)) return false;
    ApplicationState a = application;
    for (WindowState& w : a.windows)
        if (!state_->admit(a.pid, w)) return false;
    state_->applications.append(a);
    for (const WindowState& w : a.windows) state_->order.append(w.id);
    return true;
}

bool Desktop::updateApplication(const ApplicationState& application) {
    const Mutation lock(*state_);
    auto& apps = state_->applications;
    for (qsizetype i = 0; i < apps.size(); ++i) {
        if (apps[i].pid != application.pid) continue;
        if (!fits(apps, application, i)) return false;
        ApplicationState a = application;
        QSet<quint32> kept;
        for (WindowState& w : a.windows) {
            kept.insert(w.id);
            if (w.elementId == 0 && !state_->admit(a.pid, w)) return false;
        }
        for (const WindowState& w : apps[i].windows)
            if (!kept.contains(w.id)) state_->order.removeOne(w.id);
        for (const WindowState& w : a.windows)
            if (!state_->order.contains(w.id)) state_->order.append(w.id);
        apps[i] = a;
        return true;
    }
    return false;
}

bool Desktop::removeApplication(qint64 pid) {
    const Mutation lock(*state_);
    const ApplicationState* a = state_->app(pid);
    if (!a) return false;
    for (const WindowState& w : a->windows) state_->order.removeOne(w.id);
    if (state_->frontmost == pid) state_->frontmost = 0;
    state_->launches.remove(pid);
    state_->applications.removeIf([pid](const ApplicationState& x) { return x.pid == pid; });
    return true;
}

// --- Spaces, order and focus ---

QList<DisplaySpacesState> Desktop::spaces() const {
    std::lock_guard lock(state_->mutex);
    return state_->spaces;
}

void Desktop::setSpaces(QList<DisplaySpacesState> spaces) {
    {
        const Mutation lock(*state_);
        state_->spaces = spacesFor(state_->displays, spaces);
    }
    state_->publish({{Kind::activeSpaceChanged}});
}

QList<quint64> Desktop::currentSpaces() const {
    std::lock_guard lock(state_->mutex);
    QList<quint64> out;
    for (const DisplaySpacesState& d : std::as_const(state_->spaces)) out.append(d.current);
    return out;
}

QList<quint32> Desktop::windowOrder() const {
    std::lock_guard lock(state_->mutex);
    return state_->order;
}

qint64 Desktop::frontmostPid() const {
    std::lock_guard lock(state_->mutex);
    return state_->frontmost;
}

quint32 Desktop::focusedWindow(qint64 pid) const {
    std::lock_guard lock(state_->mutex);
    return state_->focusedOf(pid);
}

bool Desktop::isOnScreen(quint32 windowId) const {
    std::lock_guard lock(state_->mutex);
    const State& s = *state_;
    const auto [a, w] = s.find(windowId);
    if (!w || w->minimized || a->hidden) return false;
    return s.shows(*w);
}

std::optional<WindowState> Desktop::windowWithElement(qint64 pid, quint64 elementId) const {
    std::lock_guard lock(state_->mutex);
    if (const WindowState* w = std::as_const(*state_).windowWithElement(pid, elementId)) return *w;
    return std::nullopt;
}

bool Desktop::isSleeping() const {
    std::lock_guard lock(state_->mutex);
    return state_->sleeping;
}

// --- The system Dock, the Command-Tab switcher, the lock screen ---

std::optional<DockState> Desktop::dock() const {
    std::lock_guard lock(state_->mutex);
    return state_->dock;
}

QList<std::pair<qint64, WindowState>> Desktop::minimizedWindows() const {
    std::lock_guard lock(state_->mutex);
    QList<std::pair<qint64, WindowState>> out;
    for (const auto& [a, w] : state_->minimizedWindows()) out.append({a->pid, *w});
    return out;
}

QList<DockItemState> Desktop::dockItems() const {
    std::lock_guard lock(state_->mutex);
    return state_->dockItems();
}

std::optional<DockItemState> Desktop::dockItem(quint64 serial) const {
    std::lock_guard lock(state_->mutex);
    return state_->dockItem(serial);
}

CommandTabState Desktop::commandTab() const {
    std::lock_guard lock(state_->mutex);
    return state_->commandTab;
}

bool Desktop::isScreenLocked() const {
    std::lock_guard lock(state_->mutex);
    return state_->locked;
}

bool Desktop::isScreensaverRunning() const {
    std::lock_guard lock(state_->mutex);
    return state_->screensaver;
}

QList<PrivateSpaceState> Desktop::privateSpaces() const {
    std::lock_guard lock(state_->mutex);
    QList<PrivateSpaceState> out;
    for (const auto& [id, space] : state_->privateSpaces) out.append(space);
    return out;
}

std::optional<PrivateSpaceState> Desktop::privateSpace(quint64 space) const {
    std::lock_guard lock(state_->mutex);
    if (const auto it = state_->privateSpaces.find(space); it != state_->privateSpaces.end()) return it->second;
    return std::nullopt;
}

QList<quint64> Desktop::managedSpacesOf(quint32 windowId) const {
    std::lock_guard lock(state_->mutex);
    const State& s = *state_;
    const WindowState* w = s.find(windowId).second;
    QList<quint64> out;
    if (!w) return out;
    for (const DisplaySpacesState& d : s.spaces)
        for (const SpaceState& space : d.spaces)
            if (w->spaces.isEmpty() || w->spaces.contains(space.id)) out.append(space.id);
    return out;
}

bool Desktop::isStashed(quint32 windowId) const {
    std::lock_guard lock(state_->mutex);
    const State& s = *state_;
    const WindowState* w = s.find(windowId).second;
    if (!w || w->spaces.isEmpty()) return false;
    return std::none_of(w->spaces.cbegin(), w->spaces.cend(), [&s](quint64 space) { return s.managedSpaceKnown(space); });
}

// --- Driving the desktop ---

bool Desktop::launchApplication(ApplicationState application) {
    Events events;
    Executor* executor = nullptr;
    quint64 serial = 0;
    {
        const Mutation lock(*state_);
        State& s = *state_;
        for (WindowState& w : application.windows)
            if (w.id == 0) w.id = s.freshWindowId();
        if (!fits(s.applications, application, -1)) return false;
        serial = ++s.launchSerial;
        s.launches.insert(application.pid, {serial, application.windows});
        application.windows.clear();
        application.finishedLaunching = false;
        s.applications.append(application);
        events.push_back({Kind::applicationWillLaunch, application.pid});
        executor = s.executor;
        if (!executor || application.launchDelay <= Duration::zero()) {
            s.finishLaunch(application.pid, serial, events);
            executor = nullptr;
        }
    }
    state_->publish(events);
    if (executor) {
        std::weak_ptr<State> weak = state_;
        const qint64 pid = application.pid;
        executor->serial(QString(kSimEventsQueue)).postAfter(application.launchDelay, [weak, pid, serial] {
            const auto state = weak.lock();
            if (!state) return;
            Events finished;
            {
                std::lock_guard lock(state->mutex);
                state->finishLaunch(pid, serial, finished);
            }
            state->publish(finished);
        });
    }
    return true;
}

bool Desktop::terminateApplication(qint64 pid) {
    Events events;
    {
        const Mutation lock(*state_);
        const ApplicationState* a = state_->app(pid);
        if (!a || a->refusesTerminate) return false;
        state_->end(pid, events);
    }
    state_->publish(events);
    return true;
}

bool Desktop::crashApplication(qint64 pid) {
    Events events;
    {
        const Mutation lock(*state_);
        if (!state_->app(pid)) return false;
        state_->end(pid, events);
    }
    state_->publish(events);
    return true;
}

bool Desktop::setActivationPolicy(qint64 pid, Application::ActivationPolicy policy) {
    {
        const Mutation lock(*state_);
        ApplicationState* a = state_->app(pid);
        if (!a) return false;
        if (a->policy == policy) return true;
        a->policy = policy;
    }
    state_->publish({{Kind::activationPolicyChanged, pid}});
    return true;
}

bool Desktop::setApplicationHidden(qint64 pid, bool hidden) {
    Events events;
    {
        const Mutation lock(*state_);
        ApplicationState* a = state_->app(pid);
        if (!a) return false;
        if (a->hidden == hidden) return true;
        a->hidden = hidden;
        events.push_back({hidden ? Kind::applicationHidden : Kind::applicationShown, pid});
        if (hidden) state_->passActivationOn(pid, events);
    }
    state_->publish(events);
    return true;
}

bool Desktop::activateApplication(qint64 pid) {
    Events events;
    {
        const Mutation lock(*state_);
        ApplicationState* a = state_->app(pid);
        if (!a) return false;
        state_->activate(*a, events);
    }
    state_->publish(events);
    return true;
}

bool Desktop::setApplicationResponsive(qint64 pid, bool responsive) {
    const Mutation lock(*state_);
    ApplicationState* a = state_->app(pid);
    if (!a) return false;
    a->ax.responsive = responsive;
    return true;
}

bool Desktop::openWindow(qint64 pid, WindowState window) {
    Events events;
    {
        const Mutation lock(*state_);
        State& s = *state_;
        ApplicationState* a = s.app(pid);
        if (!a) return false;
        if (window.id == 0) window.id = s.freshWindowId();
        else if (s.windowIdTaken(window.id)) return false;
        if (!s.admit(pid, window)) return false;
        events.push_back({Kind::windowCreated, pid, 0, window.id, window.elementId});
        s.keepingFocus(pid, events, [&] {
            a->windows.append(window);
            s.order.prepend(window.id);
        });
    }
    state_->publish(events);
    return true;
}

bool Desktop::closeWindow(quint32 windowId) {
    Events events;
    {
        const Mutation lock(*state_);
        State& s = *state_;
        const auto [a, w] = s.find(windowId);
        if (!w) return false;
        events.push_back({Kind::windowDestroyed, a->pid, 0, windowId, w->elementId});
        s.keepingFocus(a->pid, events, [&, a = a] {
            a->windows.removeIf([windowId](const WindowState& x) { return x.id == windowId; });
            s.order.removeOne(windowId);
        });
    }
    state_->publish(events);
    return true;
}

bool Desktop::setWindowMinimized(quint32 windowId, bool minimized) {
    Events events;
    {
        const Mutation lock(*state_);
        State& s = *state_;
        const auto [a, w] = s.find(windowId);
        if (!w) return false;
        if (w->minimized == minimized) return true;
        events.push_back({minimized ? Kind::windowMinimized : Kind::windowDeminiaturized, a->pid, 0, windowId, w->elementId});
        s.minimizedOrder.removeOne(windowId);
        if (minimized) s.minimizedOrder.append(windowId);
        s.keepingFocus(a->pid, events, [&, w = w] {
            w->minimized = minimized;
            if (!minimized) s.moveToFront(windowId);  // a restored window comes forward
        });
    }
    state_->publish(events);
    return true;
}

bool Desktop::setWindowFullScreen(quint32 windowId, bool fullScreen) {
    DesktopEvent event;
    {
        const Mutation lock(*state_);
        const auto [a, w] = state_->find(windowId);
        if (!w) return false;
        if (w->fullScreen == fullScreen) return true;
        w->fullScreen = fullScreen;
        event = {Kind::windowFullScreenChanged, a->pid, 0, windowId, w->elementId};
    }
    state_->publish({event});
    return true;
}

bool Desktop::setWindowFrame(quint32 windowId, const QRectF& frame) {
    Events events;
    {
        const Mutation lock(*state_);
        const auto [a, w] = state_->find(windowId);
        if (!w) return false;
        if (w->frame.topLeft() != frame.topLeft())
            events.push_back({Kind::windowMoved, a->pid, 0, windowId, w->elementId});
        if (w->frame.size() != frame.size())
            events.push_back({Kind::windowResized, a->pid, 0, windowId, w->elementId});
        w->frame = frame;
    }
    state_->publish(events);
    return true;
}

bool Desktop::setWindowTitle(quint32 windowId, const QString& title) {
    DesktopEvent event;
    {
        const Mutation lock(*state_);
        const auto [a, w] = state_->find(windowId);
        if (!w) return false;
        if (w->title == title) return true;
        w->title = title;
        event = {Kind::windowTitleChanged, a->pid, 0, windowId, w->elementId};
    }
    state_->publish({event});
    return true;
}

bool Desktop::raiseWindow(quint32 windowId) {
    Events events;
    {
        const Mutation lock(*state_);
        State& s = *state_;
        const auto [a, w] = s.find(windowId);
        if (!w) return false;
        s.keepingFocus(a->pid, events, [&] { s.moveToFront(windowId); });
    }
    state_->publish(events);
    return true;
}

bool Desktop::setWindowSpaces(quint32 windowId, QList<quint64> spaces) {
    DesktopEvent event;
    {
        const Mutation lock(*state_);
        const auto [a, w] = state_->find(windowId);
        if (!w) return false;
        for (quint64 space : spaces)
            if (!state_->spaceKnown(space)) return false;
        if (w->spaces == spaces) return true;
        w->spaces = std::move(spaces);
        event = {Kind::windowSpacesChanged, a->pid, 0, windowId, w->elementId};
    }
    state_->publish({event});
    return true;
}

bool Desktop::switchToSpace(quint64 space) {
    {
        const Mutation lock(*state_);
        auto it = std::find_if(state_->spaces.begin(), state_->spaces.end(), [space](const DisplaySpacesState& d) {
            return std::any_of(d.spaces.cbegin(), d.spaces.cend(), [space](const SpaceState& s) { return s.id == space; });
        });
        if (it == state_->spaces.end()) return false;
        if (it->current == space) return true;
        it->current = space;
    }
    state_->publish({{Kind::activeSpaceChanged}});
    return true;
}

void Desktop::systemSleep(Duration duration) {
    {
        const Mutation lock(*state_);
        state_->sleeping = true;
    }
    state_->publish({{Kind::willSleep}});
    if (virtualClock_) virtualClock_->systemSleep(duration);
    {
        const Mutation lock(*state_);
        state_->sleeping = false;
    }
    state_->publish({{Kind::didWake}});
}

bool Desktop::setDockBadge(const QString& bundleIdentifier, const QString& label) {
    {
        const Mutation lock(*state_);
        auto& dock = state_->dock;
        if (!dock || bundleIdentifier.isEmpty()) return false;
        if (const auto it = dock->badges.constFind(bundleIdentifier); it != dock->badges.cend() && *it == label)
            return true;
        dock->badges.insert(bundleIdentifier, label);
    }
    state_->publish({{Kind::dockChanged}});
    return true;
}

bool Desktop::clearDockBadge(const QString& bundleIdentifier) {
    {
        const Mutation lock(*state_);
        auto& dock = state_->dock;
        if (!dock) return false;
        if (dock->badges.remove(bundleIdentifier) == 0) return true;
    }
    state_->publish({{Kind::dockChanged}});
    return true;
}

quint64 Desktop::addHandoffItem(const QString& title, const QString& label) {
    quint64 serial = 0;
    {
        const Mutation lock(*state_);
        auto& dock = state_->dock;
        if (!dock) return 0;
        serial = state_->nextDockSerial++;
        dock->handoff.append({title, label, serial});
    }
    state_->publish({{Kind::dockChanged}});
    return serial;
}

bool Desktop::removeHandoffItem(quint64 serial) {
    {
        const Mutation lock(*state_);
        auto& dock = state_->dock;
        if (!dock || dock->handoff.removeIf([serial](const HandoffItemState& h) { return h.serial == serial; }) == 0)
            return false;
    }
    state_->publish({{Kind::dockChanged}});
    return true;
}

qint64 Desktop::restartDock() {
    Events events;
    qint64 oldPid = 0;
    qint64 newPid = 0;
    {
        const Mutation lock(*state_);
        State& s = *state_;
        if (!s.dock) return 0;
        oldPid = s.dock->pid;
        std::optional<ApplicationState> process;
        if (const ApplicationState* a = s.app(oldPid)) {
            process = *a;
            s.end(oldPid, events);
        }
        ApplicationState next = process.value_or(ApplicationState{});
        next.pid = newPid = s.freePid();
        next.bundleIdentifier = kDockBundleIdentifier;
        if (next.name.isEmpty()) next.name = kDockName;
        if (next.path.isEmpty()) next.path = kDockPath;
        if (!process) next.policy = Application::ActivationPolicy::accessory;
        next.windows.clear();
        next.finishedLaunching = true;
        next.ax.responsive = s.dock->responsive;
        s.applications.append(next);
        s.dock->pid = newPid;
        // A new process: its items are new elements.
        s.tileSerials.clear();
        s.minimizedSerials.clear();
        events.push_back({Kind::applicationWillLaunch, newPid});
        events.push_back({Kind::applicationFinishedLaunching, newPid});
    }
    journal_->record(QString(kDockRestartJournal), {{QStringLiteral("oldPid"), oldPid}, {QStringLiteral("pid"), newPid}});
    state_->publish(events);
    return newPid;
}

bool Desktop::setDockResponsive(bool responsive) {
    {
        const Mutation lock(*state_);
        State& s = *state_;
        if (!s.dock) return false;
        s.dock->responsive = responsive;
        if (ApplicationState* a = s.app(s.dock->pid)) a->ax.responsive = responsive;
    }
    state_->publish({{Kind::dockChanged}});
    return true;
}

bool Desktop::showCommandTab(const QList<qint64>& apps, qsizetype selected) {
    Events events;
    {
        const Mutation lock(*state_);
        State& s = *state_;
        if (!s.dock || apps.isEmpty() || selected < 0 || selected >= apps.size()) return false;
        for (const qint64 pid : apps)
            if (!s.app(pid)) return false;
        s.endCommandTab(events);
        s.commandTab = {true, apps, selected, s.nextCommandTabSession++};
        events.push_back({Kind::commandTabShown, s.dock->pid, 0, 0, s.commandTab.session});
    }
    state_->publish(events);
    return true;
}

bool Desktop::selectCommandTab(qsizetype index) {
    DesktopEvent event;
    {
        const Mutation lock(*state_);
        CommandTabState& c = state_->commandTab;
        if (!c.visible || index < 0 || index >= c.apps.size()) return false;
        if (c.selected == index) return true;
        c.selected = index;
        event = {Kind::commandTabSelectionChanged, state_->dock->pid, 0, 0, c.session};
    }
    state_->publish({event});
    return true;
}

bool Desktop::dismissCommandTab() {
    Events events;
    {
        const Mutation lock(*state_);
        state_->endCommandTab(events);
    }
    state_->publish(events);
    return true;
}

void Desktop::lockScreen() {
    {
        const Mutation lock(*state_);
        state_->locked = true;
    }
    state_->publish({{Kind::screenLocked}});
}

void Desktop::unlockScreen() {
    {
        const Mutation lock(*state_);
        state_->locked = false;
    }
    state_->publish({{Kind::screenUnlocked}});
}

void Desktop::startScreensaver() {
    {
        const Mutation lock(*state_);
        state_->screensaver = true;
    }
    state_->publish({{Kind::screensaverStarted}});
}

void Desktop::stopScreensaver() {
    {
        const Mutation lock(*state_);
        state_->screensaver = false;
    }
    state_->publish({{Kind::screensaverStopped}});
}

void Desktop::missionControl() { state_->publish({{Kind::missionControl}}); }

quint64 Desktop::createPrivateSpace() {
    const Mutation lock(*state_);
    const quint64 id = state_->nextPrivateSpace++;
    state_->privateSpaces[id] = PrivateSpaceState{id, 0, false};
    return id;
}

bool Desktop::setPrivateSpaceLevel(quint64 space, qint32 level) {
    const Mutation lock(*state_);
    const auto it = state_->privateSpaces.find(space);
    if (it == state_->privateSpaces.end()) return false;
    it->second.level = level;
    return true;
}

bool Desktop::showPrivateSpace(quint64 space) {
    {
        const Mutation lock(*state_);
        const auto it = state_->privateSpaces.find(space);
        if (it == state_->privateSpaces.end()) return false;
        if (it->second.shown) return true;
        it->second.shown = true;
    }
    state_->publish({{Kind::activeSpaceChanged}});
    return true;
}

bool Desktop::destroyPrivateSpace(quint64 space) {
    Events events;
    {
        const Mutation lock(*state_);
        State& s = *state_;
        if (s.privateSpaces.erase(space) == 0) return false;
        // Its windows are not lost: those left on no space come back on the main display.
        const quint64 home = s.mainCurrentSpace();
        for (ApplicationState& a : s.applications)
            for (WindowState& w : a.windows) {
                if (!w.spaces.removeAll(space)) continue;
                if (w.spaces.isEmpty() && home != 0) w.spaces.append(home);
                events.push_back({Kind::windowSpacesChanged, a.pid, 0, w.id, w.elementId});
            }
        events.push_back({Kind::privateSpaceDestroyed, 0, 0, 0, space});
    }
    state_->publish(events);
    return true;
}

bool Desktop::moveWindowsToSpace(const QList<quint32>& windows, quint64 space) {
    Events events;
    {
        const Mutation lock(*state_);
        State& s = *state_;
        if (!s.spaceKnown(space)) return false;
        for (const quint32 id : windows)
            if (!s.find(id).second) return false;
        for (const quint32 id : windows) {
            const auto [a, w] = s.find(id);
            if (w->spaces == QList<quint64>{space}) continue;
            w->spaces = {space};
            events.push_back({Kind::windowSpacesChanged, a->pid, 0, id, w->elementId});
        }
    }
    state_->publish(events);
    return true;
}

Subscription Desktop::subscribe(Cb<const DesktopEvent&> callback) { return state_->subscribers.add(std::move(callback)); }

void Desktop::setExecutor(Executor* executor) {
    const Mutation lock(*state_);
    state_->executor = executor;
}

}  // namespace platform::sim
