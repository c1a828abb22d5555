#include "VaroMint_Pro/dock/icons/WindowStateReader.h"

#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppBadgeState.h"
#include "Quellarix/facade/AppWindowState.h"

namespace varomint {

namespace {

struct Sources {
    std::shared_ptr<quellarix::AppWindowState> windows;
    std::shared_ptr<quellarix::AppBadgeState> badge;
};

Sources sourcesOf(quellarix::Quellarix& facade, const WindowStateReader::Fields& fields) {
    Sources sources;
    if (fields.pid) sources.windows = facade.appWindowStateForPID(*fields.pid);
    if (fields.enableNotificationBadges && !fields.bundleIdentifier.isEmpty())
        sources.badge = facade.appBadgeState(fields.bundleIdentifier);
    return sources;
}

WindowStateSnapshot snapshotOf(const Sources& sources, const WindowStateReader::Fields& fields) {
    WindowStateSnapshot snapshot;
    snapshot.hasNotificationBadge = sources.badge && sources.badge->hasBadge();
    if (snapshot.hasNotificationBadge) snapshot.notificationCount = sources.badge->badgeCount();
    if (!sources.windows) {
        // Without a process nothing is known about windows; the tile must not look empty.
        snapshot.hasWindows = true;
        return snapshot;
    }
    const QList<quellarix::CapturedWindow> windows = sources.windows->windows();
    snapshot.count = sources.windows->windowCount();
    snapshot.allMinimized = sources.windows->allWindowsMinimized() || sources.windows->allWindowsHidden();
    snapshot.hasWindows = sources.windows->hasWindows();
    if (fields.tracksFrontWindow && !windows.isEmpty()) snapshot.frontWindowID = windows.first().id;
    snapshot.boundWindowTitle = WindowStateReader::boundWindowTitle(windows, fields.boundWindowID);
    return snapshot;
}

}  // namespace

WindowStateReader::WindowStateReader(quellarix::Quellarix& facade, Fields fields,
                                     ReaderWriteBack<WindowStateSnapshot>::Sink snapshot, QObject* parent)
    : QObject(parent), facade_(facade), fields_(std::move(fields)), writeBack_(std::move(snapshot)) {
    refresh();
}

WindowStateSnapshot WindowStateReader::evaluate(quellarix::Quellarix& facade, const Fields& fields) {
    return snapshotOf(sourcesOf(facade, fields), fields);
}

std::optional<QString> WindowStateReader::boundWindowTitle(const QList<quellarix::CapturedWindow>& windows,
                                                           std::optional<quint32> boundWindowID) {
    if (!boundWindowID) return std::nullopt;
    for (const quellarix::CapturedWindow& window : windows) {
        if (window.id != *boundWindowID) continue;
        if (!window.title) return std::nullopt;
        const QString trimmed = window.title->trimmed();
        if (trimmed.isEmpty()) return std::nullopt;
        return trimmed;
    }
    return std::nullopt;
}

void WindowStateReader::refresh() {
    Sources sources = sourcesOf(facade_, fields_);
    const WindowStateSnapshot snapshot = snapshotOf(sources, fields_);
    follow(std::move(sources.windows), std::move(sources.badge));
    writeBack_.offer(snapshot);
}

void WindowStateReader::follow(std::shared_ptr<quellarix::AppWindowState> windows,
                               std::shared_ptr<quellarix::AppBadgeState> badge) {
    if (windows == windows_ && badge == badge_) return;
    for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
    connections_.clear();
    windows_ = std::move(windows);
    badge_ = std::move(badge);
    if (windows_) {
        connections_.append(connect(windows_.get(), &quellarix::AppWindowState::windowVersionChanged, this,
                                    &WindowStateReader::refresh));
        connections_.append(connect(windows_.get(), &quellarix::AppWindowState::badgeVersionChanged, this,
                                    &WindowStateReader::refresh));
    }
    if (badge_)
        connections_.append(
            connect(badge_.get(), &quellarix::AppBadgeState::badgeVersionChanged, this, &WindowStateReader::refresh));
}

}  // namespace varomint
