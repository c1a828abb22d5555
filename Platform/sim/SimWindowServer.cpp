#include "Platform/sim/SimWindowServer.h"

#include "Platform/exec/Executor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/FaultPoints.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowLevels.h"

#include <QColor>
#include <QPainter>

#include <cmath>
#include <map>
#include <mutex>
#include <thread>

namespace platform::sim {

namespace {

constexpr QLatin1StringView kKeyboardEventJournal{"windowServer.keyboardEvent"};
constexpr QLatin1StringView kWarpMouseJournal{"windowServer.warpMouse"};
constexpr QLatin1StringView kScreenCapturePromptJournal{"windowServer.screenCapturePrompt"};
constexpr QLatin1StringView kContentColorKey{"color"};
constexpr quint32 kCaptureNominalQualityFlag = 0x200;
constexpr QColor kDefaultContentColor{0xC8, 0xC8, 0xC8};

struct Owned {
    qint64 pid = 0;
    QString ownerName;
    WindowState window;
};

QString serverTitle(const WindowState& w) { return w.wsTitle.value_or(w.title); }

}  // namespace

struct SimWindowServer::State {
    State(Desktop& d, Executor& e, Cb<Duration> pass)
        : desktop(d), executor(e), passTime(std::move(pass)), driver(std::this_thread::get_id()) {}

    Desktop& desktop;
    Executor& executor;
    const Cb<Duration> passTime;
    const std::thread::id driver;

    mutable std::mutex mutex;
    std::map<quint32, ValueMap> corruptions;
    bool hasCachingFlags = true;

    std::optional<FaultAction> fault(QLatin1StringView point) {
        return desktop.faults().inject(QString(point), {}, passTime, [this] {
            if (std::this_thread::get_id() == driver) {
                executor.reportViolation(QStringLiteral("a window-server call hung on the thread that drives virtual time"));
                return;
            }
            desktop.faults().waitWhileHung();
        });
    }

    // Every window with its owner, front to back.
    QList<Owned> windows() const {
        std::map<quint32, Owned> byId;
        for (const ApplicationState& app : desktop.applications())
            for (const WindowState& w : app.windows) byId[w.id] = Owned{app.pid, app.name, w};
        QList<Owned> out;
        for (const quint32 id : desktop.windowOrder())
            if (const auto it = byId.find(id); it != byId.end()) out.append(it->second);
        return out;
    }

    Value info(const Owned& owned) const {
        const WindowState& w = owned.window;
        ValueMap entry{
            {QString(kCGWindowNumber), qint64(w.id)},
            {QString(kCGWindowOwnerPID), owned.pid},
            {QString(kCGWindowOwnerName), owned.ownerName},
            {QString(kCGWindowLayer), w.layer},
            {QString(kCGWindowAlpha), w.alpha},
            {QString(kCGWindowIsOnscreen), desktop.isOnScreen(w.id)},
            {QString(kCGWindowBounds), ValueMap{{QString(kCGWindowBoundsX), w.frame.x()},
                                                {QString(kCGWindowBoundsY), w.frame.y()},
                                                {QString(kCGWindowBoundsWidth), w.frame.width()},
                                                {QString(kCGWindowBoundsHeight), w.frame.height()}}},
        };
        // The system leaves the name out of untitled windows.
        if (const QString title = serverTitle(w); !title.isEmpty()) entry.insert(QString(kCGWindowName), title);
        std::lock_guard lock(mutex);
        if (const auto it = corruptions.find(w.id); it != corruptions.end()) {
            for (auto c = it->second.cbegin(); c != it->second.cend(); ++c) {
                if (c.value().isValid()) entry.insert(c.key(), c.value());
                else entry.remove(c.key());
            }
        }
        return entry;
    }

    double scaleAt(const QRectF& frame) const {
        const QList<DisplayState> displays = desktop.displays();
        for (const DisplayState& d : displays)
            if (d.bounds.contains(frame.center())) return d.scale;
        for (const DisplayState& d : displays)
            if (d.main) return d.scale;
        return displays.isEmpty() ? 1.0 : displays.first().scale;
    }
};

SimWindowServer::SimWindowServer(Desktop& desktop, Executor& executor, Cb<Duration> passTime)
    : state_(std::make_unique<State>(desktop, executor, std::move(passTime))) {}

SimWindowServer::~SimWindowServer() = default;

Value SimWindowServer::copyWindowInfo(quint32 options, quint32 relativeToWindow) {
    if (const auto action = state_->fault(kWindowServerCopyWindowInfo)) {
        if (action->kind == FaultAction::Kind::respond) return action->value;
        if (action->kind == FaultAction::Kind::fail) return {};
    }
    const QList<Owned> all = state_->windows();
    const bool above = options & kCGWindowListOptionOnScreenAboveWindow;
    const bool below = options & kCGWindowListOptionOnScreenBelowWindow;
    const bool including = options & kCGWindowListOptionIncludingWindow;
    const bool relative = above || below || including;
    qsizetype pivot = -1;
    if (relative) {
        for (qsizetype i = 0; i < all.size(); ++i)
            if (all[i].window.id == relativeToWindow) pivot = i;
        if (pivot < 0) return ValueList{};
    }
    ValueList out;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const Owned& owned = all[i];
        if (relative) {
            const bool wanted = (i < pivot && above) || (i > pivot && below) || (i == pivot && including);
            if (!wanted) continue;
        }
        // Above and below list on-screen windows only; the window itself is listed as it is.
        const bool onScreenOnly = (options & kCGWindowListOptionOnScreenOnly) || (relative && i != pivot);
        if (onScreenOnly && !state_->desktop.isOnScreen(owned.window.id)) continue;
        if ((options & kCGWindowListExcludeDesktopElements) && owned.window.layer <= kCGDesktopIconWindowLevel) continue;
        out.append(state_->info(owned));
    }
    return out;
}

qint32 SimWindowServer::windowLevelForKey(qint32 key) { return windowLevelOfKey(key); }

bool SimWindowServer::preflightScreenCaptureAccess() {
    return state_->desktop.permissions().screenRecording == PermissionStatus::granted;
}

bool SimWindowServer::requestScreenCaptureAccess() {
    PermissionState permissions = state_->desktop.permissions();
    if (permissions.screenRecording == PermissionStatus::granted) return true;
    state_->desktop.journal().record(QString(kScreenCapturePromptJournal));
    // The answer comes later; the call reports the grant it found.
    if (permissions.screenRecording == PermissionStatus::notDetermined) {
        permissions.screenRecording = permissions.onRequest;
        state_->desktop.setPermissions(permissions);
    }
    return false;
}

bool SimWindowServer::postKeyboardEvent(qint32 pid, quint16 keyCode, bool keyDown, quint64 flags) {
    state_->desktop.journal().record(QString(kKeyboardEventJournal), {{QStringLiteral("pid"), qint64(pid)},
                                                                       {QStringLiteral("keyCode"), qint64(keyCode)},
                                                                       {QStringLiteral("keyDown"), keyDown},
                                                                       {QStringLiteral("flags"), qint64(flags)}});
    return true;
}

CGError SimWindowServer::warpMouseCursorPosition(QPointF point) {
    if (!std::isfinite(point.x()) || !std::isfinite(point.y())) return CGError::illegalArgument;
    state_->desktop.journal().record(QString(kWarpMouseJournal), {{QStringLiteral("x"), point.x()},
                                                                   {QStringLiteral("y"), point.y()}});
    return CGError::success;
}

qint32 SimWindowServer::mainConnectionID() { return kMainConnectionID; }

CGError SimWindowServer::setConnectionProperty(qint32 connection, qint32, const QString& key, const Value&) {
    if (connection != kMainConnectionID) return CGError::invalidConnection;
    return key.isEmpty() ? CGError::illegalArgument : CGError::success;
}

std::pair<CGError, qint32> SimWindowServer::getWindowLevel(qint32 connection, quint32 window) {
    if (connection != kMainConnectionID) return {CGError::invalidConnection, 0};
    const auto w = state_->desktop.window(window);
    if (!w) return {CGError::illegalArgument, 0};
    return {CGError::success, qint32(w->layer)};
}

std::pair<CGError, Value> SimWindowServer::copyWindowProperty(qint32 connection, quint32 window, const QString& key) {
    if (connection != kMainConnectionID) return {CGError::invalidConnection, {}};
    const auto w = state_->desktop.window(window);
    if (!w) return {CGError::illegalArgument, {}};
    if (key == kCGSWindowTitle) return {CGError::success, serverTitle(*w)};
    return {CGError::illegalArgument, {}};
}

Value SimWindowServer::copySpacesForWindows(qint32 connection, quint32 mask, const QList<quint32>& windows) {
    if (const auto action = state_->fault(kWindowServerCopySpacesForWindows)) {
        if (action->kind == FaultAction::Kind::respond) return action->value;
        if (action->kind == FaultAction::Kind::fail) return {};
    }
    if (connection != kMainConnectionID) return {};
    const QList<quint64> current = state_->desktop.currentSpaces();
    QList<quint64> every;
    for (const DisplaySpacesState& display : state_->desktop.spaces())
        for (const SpaceState& space : display.spaces) every.append(space.id);
    // Mask bit 1: the spaces shown now; bit 2: the others.
    const auto wanted = [&](quint64 space) {
        const bool shown = current.contains(space);
        return (shown && (mask & 1)) || (!shown && (mask & 2)) || (mask & 4);
    };
    QList<quint64> found;
    for (const quint32 id : windows) {
        const auto w = state_->desktop.window(id);
        if (!w) continue;
        // A window on no particular space is on all of them; private spaces are not listed, so a
        // window on those alone (stashed) answers none.
        for (const quint64 space : w->spaces.isEmpty() ? every : w->spaces)
            if (every.contains(space) && wanted(space) && !found.contains(space)) found.append(space);
    }
    ValueList out;
    for (const quint64 space : found) out.append(qint64(space));
    return out;
}

std::optional<QList<QImage>> SimWindowServer::hwCaptureWindowList(qint32 connection, const QList<quint32>& windows,
                                                                  quint32 options) {
    if (const auto action = state_->fault(kWindowServerHwCaptureWindowList);
        action && action->kind == FaultAction::Kind::fail)
        return std::nullopt;
    if (connection != kMainConnectionID || !preflightScreenCaptureAccess()) return std::nullopt;
    QList<QImage> images;
    for (const quint32 id : windows) {
        const auto w = state_->desktop.window(id);
        if (!w || w->frame.isEmpty()) continue;
        const double scale = (options & kCaptureNominalQualityFlag) ? 1.0 : state_->scaleAt(w->frame);
        const QSize pixels(qMax(1, qRound(w->frame.width() * scale)), qMax(1, qRound(w->frame.height() * scale)));
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        const auto named = w->content[QString(kContentColorKey)].toString();
        const QColor fill = named && QColor::isValidColorName(*named) ? QColor::fromString(*named) : kDefaultContentColor;
        image.fill(fill);
        QPainter painter(&image);
        const int border = qMax(1, qRound(scale));
        painter.setPen(QPen(fill.darker(160), border));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(image.rect()).adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0));
        painter.end();
        images.append(std::move(image));
    }
    if (images.isEmpty()) return std::nullopt;
    return images;
}

bool SimWindowServer::hasImageSetCachingFlags() {
    std::lock_guard lock(state_->mutex);
    return state_->hasCachingFlags;
}

void SimWindowServer::imageSetCachingFlags(const QImage&, quint32) {}

std::optional<ProcessSerialNumber> SimWindowServer::getProcessForPID(qint32 pid) {
    if (pid <= 0 || !state_->desktop.application(pid)) return std::nullopt;
    // The simulated serial number carries the pid, so SkyLight can tell the process again.
    return ProcessSerialNumber{0, quint32(pid)};
}

void SimWindowServer::corruptInfo(quint32 window, const QString& key, const Value& value) {
    std::lock_guard lock(state_->mutex);
    state_->corruptions[window].insert(key, value);
}

void SimWindowServer::clearCorruptions() {
    std::lock_guard lock(state_->mutex);
    state_->corruptions.clear();
}

void SimWindowServer::setHasImageSetCachingFlags(bool has) {
    std::lock_guard lock(state_->mutex);
    state_->hasCachingFlags = has;
}

}  // namespace platform::sim
