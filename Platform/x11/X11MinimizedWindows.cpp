#include "Platform/x11/X11MinimizedWindows.h"

#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Session.h"

#include <algorithm>
#include <utility>

namespace platform::x11 {

X11MinimizedWindows::X11MinimizedWindows(std::shared_ptr<X11Session> session) : session_(std::move(session)) {
    clientChanges_ = session_->clients().subscribe([this](const ClientChange& change) {
        using K = ClientChange::Kind;
        switch (change.kind) {
        case K::minimized: {
            std::lock_guard lock(mutex_);
            std::erase(hiddenOrder_, change.window);
            hiddenOrder_.push_back(change.window);
            break;
        }
        case K::deminiaturized:
        case K::destroyed: {
            std::lock_guard lock(mutex_);
            std::erase(hiddenOrder_, change.window);
            break;
        }
        case K::titleChanged:
        case K::viewableChanged:
        case K::created: break;
        default: return;
        }
        changes_.notify();
    });
}

X11MinimizedWindows::~X11MinimizedWindows() { clientChanges_.cancel(); }

QList<MinimizedWindows::Window> X11MinimizedWindows::windows() {
    std::vector<ClientWindow> all = session_->clients().windows();
    std::reverse(all.begin(), all.end());  // back to front
    std::vector<xcb_window_t> order;
    {
        std::lock_guard lock(mutex_);
        order = hiddenOrder_;
    }
    // Unseen ones (-1) first, in stacking order.
    const auto rank = [&order](xcb_window_t id) {
        const auto it = std::find(order.cbegin(), order.cend(), id);
        return it == order.cend() ? -1 : int(it - order.cbegin());
    };
    std::vector<std::pair<int, Window>> hidden;
    for (const ClientWindow& w : all)
        if (w.hidden) hidden.emplace_back(rank(w.id), Window{quint32(w.id), w.title});
    std::stable_sort(hidden.begin(), hidden.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<Window> out;
    for (auto& [at, window] : hidden) out.append(std::move(window));
    return out;
}

bool X11MinimizedWindows::restore(quint32 windowID) {
    const auto w = session_->clients().window(windowID);
    if (!w || !w->hidden) return false;
    return session_->activate(windowID);
}

Subscription X11MinimizedWindows::observe(Cb<> changed) { return changes_.add(std::move(changed)); }

}  // namespace platform::x11
