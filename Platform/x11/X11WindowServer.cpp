#include "Platform/x11/X11WindowServer.h"

#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowLevels.h"
#include "Platform/x11/WindowCapture.h"
#include "Platform/x11/WindowLayer.h"
#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Connection.h"
#include "Platform/x11/X11Session.h"

#include <QHash>

#include <cmath>

namespace platform::x11 {

namespace {

bool onDesktop(const ClientWindow& w, quint32 desktop) { return w.desktop == ClientWindow::kAllDesktops || w.desktop == desktop; }

}  // namespace

X11WindowServer::X11WindowServer(std::shared_ptr<X11Session> session) : session_(std::move(session)) {}

Value X11WindowServer::copyWindowInfo(quint32 options, quint32 relativeToWindow) {
    if (session_->connection().isLost()) return {};
    const std::vector<ClientWindow> all = session_->clients().windows();
    const bool above = options & kCGWindowListOptionOnScreenAboveWindow;
    const bool below = options & kCGWindowListOptionOnScreenBelowWindow;
    const bool including = options & kCGWindowListOptionIncludingWindow;
    const bool relative = above || below || including;
    qsizetype pivot = -1;
    if (relative) {
        for (qsizetype i = 0; i < qsizetype(all.size()); ++i)
            if (all[size_t(i)].id == relativeToWindow) pivot = i;
        if (pivot < 0) return ValueList{};
    }
    const xcb_ewmh_connection_t& ewmh = *session_->connection().ewmh();
    QHash<qint32, QString> owners;
    ValueList out;
    for (qsizetype i = 0; i < qsizetype(all.size()); ++i) {
        const ClientWindow& w = all[size_t(i)];
        if (relative) {
            const bool wanted = (i < pivot && above) || (i > pivot && below) || (i == pivot && including);
            if (!wanted) continue;
        }
        const bool onScreenOnly = (options & kCGWindowListOptionOnScreenOnly) || (relative && i != pivot);
        if (onScreenOnly && !w.viewable) continue;
        const qint32 layer = windowLayerOf(w, ewmh);
        if ((options & kCGWindowListExcludeDesktopElements) && layer <= kCGDesktopIconWindowLevel) continue;
        auto owner = owners.find(w.application);
        if (owner == owners.end()) owner = owners.insert(w.application, session_->identity(w.application).name);
        ValueMap entry{
            {QString(kCGWindowNumber), qint64(w.id)},
            {QString(kCGWindowOwnerPID), qint64(w.application)},
            {QString(kCGWindowOwnerName), *owner},
            {QString(kCGWindowLayer), qint64(layer)},
            {QString(kCGWindowAlpha), w.alpha},
            {QString(kCGWindowIsOnscreen), w.viewable},
            {QString(kCGWindowBounds), ValueMap{{QString(kCGWindowBoundsX), double(w.bounds.x())},
                                                {QString(kCGWindowBoundsY), double(w.bounds.y())},
                                                {QString(kCGWindowBoundsWidth), double(w.bounds.width())},
                                                {QString(kCGWindowBoundsHeight), double(w.bounds.height())}}},
        };
        if (!w.title.isEmpty()) entry.insert(QString(kCGWindowName), w.title);
        out.append(entry);
    }
    return out;
}

qint32 X11WindowServer::windowLevelForKey(qint32 key) { return windowLevelOfKey(key); }

bool X11WindowServer::postKeyboardEvent(qint32, quint16, bool, quint64) {
    // Synthesised keys come with the input area.
    return false;
}

CGError X11WindowServer::warpMouseCursorPosition(QPointF point) {
    if (!std::isfinite(point.x()) || !std::isfinite(point.y())) return CGError::illegalArgument;
    return session_->warpPointer(point.toPoint()) ? CGError::success : CGError::failure;
}

CGError X11WindowServer::setConnectionProperty(qint32 connection, qint32, const QString& key, const Value&) {
    if (connection != kMainConnectionID) return CGError::invalidConnection;
    return key.isEmpty() ? CGError::illegalArgument : CGError::success;
}

std::pair<CGError, qint32> X11WindowServer::getWindowLevel(qint32 connection, quint32 window) {
    if (connection != kMainConnectionID) return {CGError::invalidConnection, 0};
    const auto w = session_->clients().window(window);
    if (!w) return {CGError::illegalArgument, 0};
    return {CGError::success, windowLayerOf(*w, *session_->connection().ewmh())};
}

std::pair<CGError, Value> X11WindowServer::copyWindowProperty(qint32 connection, quint32 window, const QString& key) {
    if (connection != kMainConnectionID) return {CGError::invalidConnection, {}};
    const auto w = session_->clients().window(window);
    if (!w) return {CGError::illegalArgument, {}};
    if (key == kCGSWindowTitle) return {CGError::success, w->title};
    return {CGError::illegalArgument, {}};
}

Value X11WindowServer::copySpacesForWindows(qint32 connection, quint32 mask, const QList<quint32>& windows) {
    if (connection != kMainConnectionID || session_->connection().isLost()) return {};
    const X11Clients& clients = session_->clients();
    const quint32 current = clients.currentDesktop();
    const quint32 count = clients.desktopCount();
    QList<qint64> found;
    for (const quint32 id : windows) {
        const auto w = clients.window(id);
        if (!w) continue;
        for (quint32 desktop = 0; desktop < count; ++desktop) {
            if (!onDesktop(*w, desktop)) continue;
            const bool shown = desktop == current;
            if (!((shown && (mask & 1)) || (!shown && (mask & 2)) || (mask & 4))) continue;
            if (!found.contains(qint64(desktop) + 1)) found.append(qint64(desktop) + 1);
        }
    }
    ValueList out;
    for (const qint64 space : found) out.append(space);
    return out;
}

std::optional<QList<QImage>> X11WindowServer::hwCaptureWindowList(qint32 connection, const QList<quint32>& windows, quint32) {
    if (connection != kMainConnectionID) return std::nullopt;
    QList<QImage> images;
    for (const quint32 id : windows)
        if (auto image = session_->capture().capture(id)) images.append(std::move(*image));
    if (images.isEmpty()) return std::nullopt;
    return images;
}

std::optional<ProcessSerialNumber> X11WindowServer::getProcessForPID(qint32 pid) {
    if (pid <= 0) return std::nullopt;
    for (const ClientWindow& w : session_->clients().windows())
        if (w.application == pid) return ProcessSerialNumber{0, quint32(pid)};
    return std::nullopt;
}

}  // namespace platform::x11
