#include "Platform/x11/WindowCapture.h"

#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Connection.h"
#include "Platform/x11/XcbReply.h"

#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/shm.h>

#include <algorithm>
#include <cstring>

#include <sys/ipc.h>
#include <sys/shm.h>

namespace platform::x11 {

namespace {

// Segments grow in these steps, so windows of about one size share one.
constexpr size_t kSegmentStep = size_t(1) << 20;

// 24- and 32-bit depths come as 32 bits per pixel on every server we meet.
std::optional<QImage> imageFrom(const uint8_t* data, size_t length, QSize size, bool opaque) {
    if (size.isEmpty() || length < size_t(size.width()) * size_t(size.height()) * 4) return std::nullopt;
    const size_t stride = length / size_t(size.height());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto* out = reinterpret_cast<quint32*>(image.scanLine(y));
        std::memcpy(out, data + size_t(y) * stride, size_t(size.width()) * 4);
        if (opaque)
            for (int x = 0; x < size.width(); ++x) out[x] |= 0xFF000000u;
    }
    return image;
}

}  // namespace

WindowCapture::WindowCapture(X11Connection& connection, X11Clients& clients) : connection_(connection), clients_(clients) {
    if (connection_.hasComposite()) {
        const auto cookie =
            xcb_composite_redirect_subwindows_checked(connection_.xcb(), connection_.root(), XCB_COMPOSITE_REDIRECT_AUTOMATIC);
        const auto error = xcbReply(xcb_request_check(connection_.xcb(), cookie));
        redirected_ = !error;
    }
}

WindowCapture::~WindowCapture() {
    events_.cancel();
    changes_.cancel();
    releaseSegment();
    if (connection_.isLost()) return;
    for (const auto& [frame, pixmap] : retained_) xcb_free_pixmap(connection_.xcb(), pixmap);
    xcb_flush(connection_.xcb());
}

void WindowCapture::start() {
    if (connection_.hasDamage()) {
        const int damageNotify = connection_.damageEventBase() + XCB_DAMAGE_NOTIFY;
        events_ = connection_.onEvent([this, damageNotify](const xcb_generic_event_t* event) {
            if ((event->response_type & 0x7f) != damageNotify) return;
            const auto* d = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            std::lock_guard lock(mutex_);
            if (const auto f = damageFrames_.find(d->damage); f != damageFrames_.end())
                if (const auto it = cache_.find(f->second); it != cache_.end()) it->second.dirty = true;
        });
    }
    changes_ = clients_.subscribe([this](const ClientChange& change) {
        using K = ClientChange::Kind;
        if (change.kind == K::created || change.kind == K::viewableChanged) {
            retain(change.window);
            return;
        }
        if (change.kind != K::destroyed && change.kind != K::resized) return;
        if (change.kind == K::resized) {
            retain(change.window);
            const auto client = clients_.window(change.window);
            std::lock_guard lock(mutex_);
            if (const auto it = client ? cache_.find(client->frame) : cache_.end(); it != cache_.end()) it->second.dirty = true;
            return;
        }
        std::lock_guard lock(mutex_);
        for (auto it = retained_.begin(); it != retained_.end();) {
            if (clients_.clientFor(it->first)) {
                ++it;
                continue;
            }
            xcb_free_pixmap(connection_.xcb(), it->second);
            it = retained_.erase(it);
        }
        // The frame went with the window: drop what was kept for it.
        for (auto it = cache_.begin(); it != cache_.end();) {
            if (!clients_.clientFor(it->first)) {
                if (it->second.damage) {
                    damageFrames_.erase(it->second.damage);
                    xcb_damage_destroy(connection_.xcb(), it->second.damage);
                }
                it = cache_.erase(it);
            } else {
                ++it;
            }
        }
    });
}

std::optional<QImage> WindowCapture::capture(xcb_window_t window, bool reuseUnchanged) {
    if (connection_.isLost()) return std::nullopt;
    const auto client = clients_.window(window);
    if (!client || client->bounds.isEmpty()) return std::nullopt;
    const xcb_window_t frame = client->frame;
    {
        std::lock_guard lock(mutex_);
        auto& cached = cache_[frame];
        if (!client->viewable && cached.image.isNull()) {
            const auto kept = retained_.find(frame);
            if (kept == retained_.end()) return std::nullopt;
            const std::optional<QImage> image = read(kept->second, client->bounds.topLeft() - client->frameBounds.topLeft(),
                                                     client->bounds.size(), client->depth);
            if (image) cached.image = *image;
            return image;
        }
        if (!client->viewable || (reuseUnchanged && !cached.dirty && cached.image.size() == client->bounds.size())) {
            if (cached.image.isNull()) return std::nullopt;
            return cached.image;
        }
        if (connection_.hasDamage()) {
            if (!cached.damage) {
                cached.damage = xcb_generate_id(connection_.xcb());
                xcb_damage_create(connection_.xcb(), cached.damage, frame, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                damageFrames_[cached.damage] = frame;
            } else {
                xcb_damage_subtract(connection_.xcb(), cached.damage, XCB_NONE, XCB_NONE);
            }
            cached.dirty = false;
        }
    }
    std::optional<QImage> image;
    const QPoint offset = client->bounds.topLeft() - client->frameBounds.topLeft();
    if (redirected_) {
        // The kept pixmap is the shown frame's own; one gone stale by a resize not yet seen
        // fails to read, and the frame is named afresh.
        std::optional<xcb_pixmap_t> kept;
        {
            std::lock_guard lock(mutex_);
            if (const auto it = retained_.find(frame); it != retained_.end()) kept = it->second;
        }
        if (kept) image = read(*kept, offset, client->bounds.size(), client->depth);
    }
    if (redirected_ && !image) {
        xcb_connection_t* c = connection_.xcb();
        const xcb_pixmap_t pixmap = xcb_generate_id(c);
        const auto named = xcbReply(xcb_request_check(c, xcb_composite_name_window_pixmap_checked(c, frame, pixmap)));
        if (!named) {
            image = read(pixmap, offset, client->bounds.size(), client->depth);
            xcb_free_pixmap(c, pixmap);
        }
    }
    if (!image) image = read(window, {0, 0}, client->bounds.size(), client->depth);
    std::lock_guard lock(mutex_);
    if (!image) {
        cache_[frame].dirty = true;
        return std::nullopt;
    }
    cache_[frame].image = *image;
    return image;
}

void WindowCapture::retain(xcb_window_t window) {
    if (!redirected_ || connection_.isLost()) return;
    const auto client = clients_.window(window);
    if (!client || !client->viewable) return;
    xcb_connection_t* c = connection_.xcb();
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    // A frame unmapped meanwhile has no contents to name.
    if (xcbReply(xcb_request_check(c, xcb_composite_name_window_pixmap_checked(c, client->frame, pixmap)))) return;
    std::lock_guard lock(mutex_);
    auto& kept = retained_[client->frame];
    if (kept) xcb_free_pixmap(c, kept);
    kept = pixmap;
}

std::optional<QImage> WindowCapture::read(xcb_drawable_t drawable, QPoint offset, QSize size, quint8 depth) {
    if (size.isEmpty()) return std::nullopt;
    if (connection_.hasShm()) {
        std::lock_guard lock(sharedMutex_);
        if (ensureSegment(size_t(size.width()) * size_t(size.height()) * 4)) return readShared(drawable, offset, size, depth);
    }
    xcb_connection_t* c = connection_.xcb();
    xcb_generic_error_t* error = nullptr;
    const auto reply = xcbReply(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, int16_t(offset.x()), int16_t(offset.y()), uint16_t(size.width()),
                      uint16_t(size.height()), ~0u),
        &error));
    std::free(error);
    if (!reply) return std::nullopt;
    return imageFrom(xcb_get_image_data(reply.get()), size_t(xcb_get_image_data_length(reply.get())), size,
                     depth != 32 || reply->depth != 32);
}

std::optional<QImage> WindowCapture::readShared(xcb_drawable_t drawable, QPoint offset, QSize size, quint8 depth) {
    xcb_connection_t* c = connection_.xcb();
    xcb_generic_error_t* error = nullptr;
    const auto reply = xcbReply(xcb_shm_get_image_reply(
        c,
        xcb_shm_get_image(c, drawable, int16_t(offset.x()), int16_t(offset.y()), uint16_t(size.width()), uint16_t(size.height()),
                          ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, shared_.id, 0),
        &error));
    std::free(error);
    if (!reply) return std::nullopt;
    return imageFrom(static_cast<const uint8_t*>(shared_.memory), std::min<size_t>(reply->size, shared_.size), size,
                     depth != 32 || reply->depth != 32);
}

bool WindowCapture::ensureSegment(size_t size) {
    if (sharedFailed_ || connection_.isLost()) return false;
    if (shared_.id && shared_.size >= size) return true;
    releaseSegment();
    const size_t bytes = (size + kSegmentStep - 1) / kSegmentStep * kSegmentStep;
    const int shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    void* memory = shmid < 0 ? reinterpret_cast<void*>(-1) : shmat(shmid, nullptr, SHM_RDONLY);
    bool attached = false;
    xcb_connection_t* c = connection_.xcb();
    const quint32 id = xcb_generate_id(c);
    if (memory != reinterpret_cast<void*>(-1))
        attached = !xcbReply(xcb_request_check(c, xcb_shm_attach_checked(c, id, quint32(shmid), 0)));
    // Marked for removal at once: it goes when both sides have let go, even if we end abruptly.
    if (shmid >= 0) shmctl(shmid, IPC_RMID, nullptr);
    if (!attached) {
        // A server on another machine shares no memory with us: the socket carries the pixels.
        if (memory != reinterpret_cast<void*>(-1)) shmdt(memory);
        sharedFailed_ = true;
        return false;
    }
    shared_ = {id, memory, bytes};
    return true;
}

void WindowCapture::releaseSegment() {
    if (!shared_.memory) return;
    if (!connection_.isLost()) xcb_shm_detach(connection_.xcb(), shared_.id);
    shmdt(shared_.memory);
    shared_ = {};
}

}  // namespace platform::x11
