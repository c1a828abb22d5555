#include "Platform/sim/Desktop.h"

#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <mutex>

namespace platform::sim {

namespace {

// Names the displays taken from the real screens, so a screen keeps its UUID between runs.
const QUuid kScreenUuidNamespace{QStringLiteral("5f0c7f5e-54a8-4c53-9d7e-63a1c9a3e0d1")};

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
    mutable std::mutex mutex;
    QString scenarioName;
    SelfState self;
    ClockSettings clock;
    QList<DisplayState> displays;
    bool displaysFromQt = false;
    PermissionState permissions;
    QList<ApplicationState> applications;
};

Desktop::Desktop(const Clock& clock)
    : state_(std::make_unique<State>()), journal_(std::make_unique<Journal>(clock)), faults_(std::make_shared<Faults>()) {}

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

    const QList<DisplayState> displays = scenario.displaysFromQt ? displaysOfQt() : scenario.displays;

    std::lock_guard lock(state_->mutex);
    state_->scenarioName = scenario.name;
    state_->self = self;
    state_->clock = scenario.clock;
    state_->displays = displays;
    state_->displaysFromQt = scenario.displaysFromQt;
    state_->permissions = scenario.permissions;
    state_->applications = apps;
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
    std::lock_guard lock(state_->mutex);
    state_->displays = std::move(displays);
}

PermissionState Desktop::permissions() const {
    std::lock_guard lock(state_->mutex);
    return state_->permissions;
}

void Desktop::setPermissions(const PermissionState& permissions) {
    std::lock_guard lock(state_->mutex);
    state_->permissions = permissions;
}

QList<ApplicationState> Desktop::applications() const {
    std::lock_guard lock(state_->mutex);
    return state_->applications;
}

std::optional<ApplicationState> Desktop::application(qint64 pid) const {
    std::lock_guard lock(state_->mutex);
    for (const ApplicationState& a : state_->applications)
        if (a.pid == pid) return a;
    return std::nullopt;
}

std::optional<ApplicationState> Desktop::applicationWithBundleIdentifier(const QString& bundleIdentifier) const {
    std::lock_guard lock(state_->mutex);
    for (const ApplicationState& a : state_->applications)
        if (a.bundleIdentifier == bundleIdentifier) return a;
    return std::nullopt;
}

std::optional<WindowState> Desktop::window(quint32 windowId) const {
    std::lock_guard lock(state_->mutex);
    for (const ApplicationState& a : state_->applications)
        for (const WindowState& w : a.windows)
            if (w.id == windowId) return w;
    return std::nullopt;
}

bool Desktop::addApplication(const ApplicationState& application) {
    std::lock_guard lock(state_->mutex);
    if (!fits(state_->applications, application, -1)) return false;
    state_->applications.append(application);
    return true;
}

bool Desktop::updateApplication(const ApplicationState& application) {
    std::lock_guard lock(state_->mutex);
    auto& apps = state_->applications;
    for (qsizetype i = 0; i < apps.size(); ++i) {
        if (apps[i].pid != application.pid) continue;
        if (!fits(apps, application, i)) return false;
        apps[i] = application;
        return true;
    }
    return false;
}

bool Desktop::removeApplication(qint64 pid) {
    std::lock_guard lock(state_->mutex);
    return state_->applications.removeIf([pid](const ApplicationState& a) { return a.pid == pid; }) > 0;
}

}  // namespace platform::sim
