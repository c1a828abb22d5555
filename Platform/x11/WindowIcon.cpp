#include "Platform/x11/WindowIcon.h"

#include "Platform/x11/X11Connection.h"
#include "Platform/x11/XcbReply.h"

#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <optional>

namespace platform::x11 {

namespace {

// The most of _NET_WM_ICON that is read, in 32-bit units: a few icons of up to 512 × 512.
constexpr uint32_t kMaxIconLength = 1u << 20;

QImage scaled(const QImage& image, int size) {
    if (image.isNull()) return {};
    const QImage fitted = image.width() == size && image.height() == size ? image
                                                                          : image.scaled(size, size, Qt::KeepAspectRatio,
                                                                                         Qt::SmoothTransformation);
    return fitted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct Drawable {
    int width = 0;
    int height = 0;
    int depth = 0;
};

std::optional<Drawable> geometryOf(xcb_connection_t* c, xcb_pixmap_t pixmap) {
    const auto geometry = xcbReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, pixmap), nullptr));
    if (!geometry || geometry->width == 0 || geometry->height == 0) return std::nullopt;
    return Drawable{geometry->width, geometry->height, geometry->depth};
}

// A pixmap's pixels: a bitmap (depth 1) as black on white, as window managers draw one, deeper
// ones in the screen's 32-bit pixel format.
QImage pixmapImage(X11Connection& connection, xcb_pixmap_t pixmap, const Drawable& d) {
    xcb_connection_t* c = connection.xcb();
    const bool bitmap = d.depth == 1;
    const auto reply = xcbReply(xcb_get_image_reply(
        c, xcb_get_image(c, bitmap ? XCB_IMAGE_FORMAT_XY_PIXMAP : XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 0, 0,
                         quint16(d.width), quint16(d.height), bitmap ? 1u : ~0u),
        nullptr));
    if (!reply) return {};
    const int length = xcb_get_image_data_length(reply.get());
    const uint8_t* data = xcb_get_image_data(reply.get());
    const int stride = length / d.height;
    QImage image(d.width, d.height, QImage::Format_ARGB32);
    if (bitmap) {
        const bool lsbFirst = xcb_get_setup(c)->bitmap_format_bit_order == XCB_IMAGE_ORDER_LSB_FIRST;
        if (stride * 8 < d.width) return {};
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x) {
                const uint8_t byte = data[y * stride + x / 8];
                const bool set = (byte >> (lsbFirst ? x % 8 : 7 - x % 8)) & 1;
                image.setPixel(x, y, set ? 0xff000000u : 0xffffffffu);
            }
        return image;
    }
    if (stride < d.width * 4) return {};  // only 32-bit pixels are known here
    for (int y = 0; y < d.height; ++y) {
        const auto* row = reinterpret_cast<const quint32*>(data + y * stride);
        for (int x = 0; x < d.width; ++x) image.setPixel(x, y, (d.depth == 32 ? row[x] : row[x] | 0xff000000u));
    }
    return image;
}

QImage hintsIcon(X11Connection& connection, xcb_window_t window) {
    xcb_connection_t* c = connection.xcb();
    xcb_icccm_wm_hints_t hints{};
    if (!xcb_icccm_get_wm_hints_reply(c, xcb_icccm_get_wm_hints(c, window), &hints, nullptr)) return {};
    if (!(hints.flags & XCB_ICCCM_WM_HINT_ICON_PIXMAP) || hints.icon_pixmap == XCB_NONE) return {};
    const std::optional<Drawable> d = geometryOf(c, hints.icon_pixmap);
    if (!d) return {};
    QImage image = pixmapImage(connection, hints.icon_pixmap, *d);
    if (image.isNull() || !(hints.flags & XCB_ICCCM_WM_HINT_ICON_MASK) || hints.icon_mask == XCB_NONE) return image;
    // The mask's set bits are the icon; where it does not reach, nothing is.
    const std::optional<Drawable> m = geometryOf(c, hints.icon_mask);
    if (!m || m->depth != 1) return image;
    const QImage mask = pixmapImage(connection, hints.icon_mask, *m);
    if (mask.isNull()) return image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (x >= mask.width() || y >= mask.height() || mask.pixel(x, y) != 0xff000000u) image.setPixel(x, y, 0);
    return image;
}

}  // namespace

QImage WindowIcon::fromNetWmIcon(const quint32* data, qsizetype count, int size) {
    std::optional<QImage> best;
    qsizetype offset = 0;
    while (offset + 2 <= count) {
        const qint64 width = data[offset];
        const qint64 height = data[offset + 1];
        offset += 2;
        if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || width * height > count - offset) break;
        QImage icon(int(width), int(height), QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            std::copy_n(data + offset + y * width, width, reinterpret_cast<quint32*>(icon.scanLine(y)));
        offset += width * height;
        const auto bigEnough = [size](const QImage& i) { return i.width() >= size && i.height() >= size; };
        const auto area = [](const QImage& i) { return qint64(i.width()) * i.height(); };
        if (!best || (bigEnough(icon) && (!bigEnough(*best) || area(icon) < area(*best))) ||
            (!bigEnough(icon) && !bigEnough(*best) && area(icon) > area(*best)))
            best = std::move(icon);
    }
    return best ? scaled(*best, size) : QImage();
}

QImage WindowIcon::read(X11Connection& connection, xcb_window_t window, int size) {
    xcb_connection_t* c = connection.xcb();
    const auto reply = xcbReply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, connection.atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL, 0, kMaxIconLength), nullptr));
    if (reply && reply->format == 32) {
        const QImage icon = fromNetWmIcon(static_cast<const quint32*>(xcb_get_property_value(reply.get())),
                                          xcb_get_property_value_length(reply.get()) / 4, size);
        if (!icon.isNull()) return icon;
    }
    return scaled(hintsIcon(connection, window), size);
}

}  // namespace platform::x11
