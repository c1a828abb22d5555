#include "Platform/x11/X11RunningApplication.h"

#include "Platform/x11/ApplicationGroups.h"
#include "Platform/x11/ApplicationIcon.h"
#include "Platform/x11/WindowIcon.h"
#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Session.h"

#include <csignal>

namespace platform::x11 {

X11RunningApplication::X11RunningApplication(std::weak_ptr<X11Session> session, qint32 pid, ApplicationIdentity identity,
                                             bool active, bool regular)
    : session_(std::move(session)), pid_(pid), identity_(std::move(identity)), active_(active), regular_(regular) {}

RunningApplication::ActivationPolicy X11RunningApplication::activationPolicy() const {
    std::lock_guard lock(mutex_);
    return regular_ ? ActivationPolicy::regular : ActivationPolicy::accessory;
}

std::optional<QString> X11RunningApplication::bundleIdentifier() const {
    if (identity_.bundleIdentifier.isEmpty()) return std::nullopt;
    return identity_.bundleIdentifier;
}

std::optional<QString> X11RunningApplication::localizedName() const {
    if (identity_.name.isEmpty()) return std::nullopt;
    return identity_.name;
}

std::optional<QUrl> X11RunningApplication::bundleURL() const {
    const QString path = identity_.desktopFile.isEmpty() ? identity_.executable : identity_.desktopFile;
    if (path.isEmpty()) return std::nullopt;
    return QUrl::fromLocalFile(path);
}

QImage X11RunningApplication::icon() const {
    {
        std::lock_guard lock(mutex_);
        if (icon_) return *icon_;
    }
    const auto windowIcon = [this]() -> QImage {
        const auto session = session_.lock();
        if (!session) return {};
        for (const xcb_window_t window : session->clients().windowIdsOf(pid_))
            if (QImage image = WindowIcon::read(session->connection(), window, ApplicationIcon::kSize); !image.isNull())
                return image;
        return {};
    };
    QImage image = ApplicationIcon::resolve(identity_.iconName, windowIcon);
    std::lock_guard lock(mutex_);
    icon_ = image;
    return image;
}

bool X11RunningApplication::isTerminated() const {
    std::lock_guard lock(mutex_);
    return terminated_;
}

bool X11RunningApplication::isHidden() const {
    std::lock_guard lock(mutex_);
    return hidden_;
}

bool X11RunningApplication::isActive() const {
    std::lock_guard lock(mutex_);
    return active_;
}

std::shared_ptr<X11Session> X11RunningApplication::liveSession() const {
    if (isTerminated()) return nullptr;
    return session_.lock();
}

bool X11RunningApplication::hide() {
    const auto session = liveSession();
    if (!session) return false;
    session->setApplicationHidden(pid_, true);
    return true;
}

bool X11RunningApplication::unhide() {
    const auto session = liveSession();
    if (!session) return false;
    session->setApplicationHidden(pid_, false);
    return true;
}

bool X11RunningApplication::activate(quint32 options) {
    const auto session = liveSession();
    if (!session) return false;
    session->setApplicationHidden(pid_, false);
    const std::vector<ClientWindow> windows = session->clients().windows();
    const xcb_window_t active = session->clients().activeWindow();
    std::optional<xcb_window_t> target;
    for (const ClientWindow& w : windows) {
        if (w.application != pid_) continue;
        if (w.id == active) target = w.id;
        if (!target && !w.hidden) target = w.id;
    }
    for (const ClientWindow& w : windows)
        if (!target && w.application == pid_) target = w.id;
    if (!target) return false;
    // Back to front, so the application's own order is kept.
    if (options & kActivateAllWindows)
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            if (it->application == pid_ && it->id != *target && !it->hidden) session->raise(it->id);
    return session->activate(*target);
}

bool X11RunningApplication::terminate() {
    const auto session = liveSession();
    if (!session) return false;
    // Each window is asked to close, so the application can ask its user about unsaved work.
    bool any = false;
    for (const ClientWindow& w : session->clients().windows())
        if (w.application == pid_) any = session->close(w.id) || any;
    if (!any) return signalProcesses(SIGTERM);
    return true;
}

bool X11RunningApplication::forceTerminate() {
    if (isTerminated()) return false;
    return signalProcesses(SIGKILL);
}

bool X11RunningApplication::signalProcesses(int signal) const {
    QList<qint32> processes;
    if (const auto session = session_.lock()) processes = session->groups().processesOf(pid_);
    if (processes.isEmpty()) processes = {pid_};
    bool any = false;
    for (const qint32 pid : std::as_const(processes)) any = ::kill(pid, signal) == 0 || any;
    return any;
}

Subscription X11RunningApplication::observe(Property property, Queue& queue, Cb<> callback) {
    return observers_[std::size_t(property)].add(queue, std::move(callback));
}

void X11RunningApplication::change(bool& member, bool value, Property property) {
    {
        std::lock_guard lock(mutex_);
        if (member == value) return;
        member = value;
    }
    observers_[std::size_t(property)].notify();
}

void X11RunningApplication::setHidden(bool hidden) { change(hidden_, hidden, Property::isHidden); }
void X11RunningApplication::setActive(bool active) { change(active_, active, Property::isActive); }
void X11RunningApplication::setTerminated() { change(terminated_, true, Property::isTerminated); }
void X11RunningApplication::becomeRegular() { change(regular_, true, Property::activationPolicy); }

}  // namespace platform::x11
