#include "Platform/x11/X11FrameLayer.h"

#include "Platform/x11/XcbReply.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef VAROMINT_HAVE_X11
#include <X11/Xlib.h>
#endif

#include <xcb/shape.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace platform::x11 {

namespace {

// Bits per pixel the server stores a drawable of `depth` with; 0 when it has no such format.
int bitsPerPixel(xcb_connection_t* c, quint8 depth) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == depth) return it.data->bits_per_pixel;
    return 0;
}

// Writes `image` (premultiplied ARGB, 32 bits a pixel in the machine's order) to `pixmap`, in
// bands that each fit in one request.
void putImage(xcb_connection_t* c, xcb_pixmap_t pixmap, xcb_gcontext_t gc, quint8 depth, const QImage& image) {
    const int stride = image.width() * 4;
    const quint32 maxBytes = xcb_get_maximum_request_length(c) * 4 - sizeof(xcb_put_image_request_t);
    const int rowsPerBand = std::max(1, int(maxBytes / quint32(stride)));
    std::vector<quint8> band;
    for (int y = 0; y < image.height(); y += rowsPerBand) {
        const int rows = std::min(rowsPerBand, image.height() - y);
        band.resize(size_t(stride) * rows);
        for (int r = 0; r < rows; ++r) std::memcpy(band.data() + size_t(stride) * r, image.constScanLine(y + r), stride);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, quint16(image.width()), quint16(rows), 0, qint16(y), 0,
                      depth, quint32(band.size()), band.data());
    }
}

// A new connection to the server Qt shows on.
xcb_connection_t* connectToQtsServer() {
    QByteArray name;
#ifdef VAROMINT_HAVE_X11
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr; x11 && x11->display())
        name = XDisplayString(x11->display());
#endif
    xcb_connection_t* c = xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return nullptr;
    }
    return c;
}

}  // namespace

X11FrameLayer::X11FrameLayer(xcb_connection_t* c, QWidget* window, xcb_window_t parent)
    : c_(c), window_(window), parent_(parent) {}

std::unique_ptr<X11FrameLayer> X11FrameLayer::create(xcb_connection_t* c, QWidget* window, const QRect& pixels,
                                                     const QList<QImage>& frames, Schedule schedule) {
    if (!c || !window || !window->internalWinId() || pixels.isEmpty() || frames.isEmpty()) return nullptr;
    if (pixels.width() > 0x7fff || pixels.height() > 0x7fff) return nullptr;
    const auto parent = xcb_window_t(window->internalWinId());
    const auto attributes = xcbReply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, parent), nullptr));
    const auto geometry = xcbReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, parent), nullptr));
    if (!attributes || !geometry || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT) return nullptr;
    // Only the depths that keep a pixel in 32 bits, as the frames do.
    const quint8 depth = geometry->depth;
    if ((depth != 24 && depth != 32) || bitsPerPixel(c, depth) != 32 ||
        xcb_get_setup(c)->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return nullptr;
    for (const QImage& frame : frames)
        if (frame.size() != pixels.size()) return nullptr;

    std::unique_ptr<X11FrameLayer> layer(new X11FrameLayer(c, window, parent));
    layer->player_ = connectToQtsServer();
    if (!layer->player_) return nullptr;
    const xcb_gcontext_t gc = xcb_generate_id(c);
    for (const QImage& frame : frames) {
        const QImage pixels32 = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const xcb_pixmap_t pixmap = xcb_generate_id(c);
        xcb_create_pixmap(c, depth, pixmap, parent, quint16(pixels.width()), quint16(pixels.height()));
        if (layer->pixmaps_.empty()) xcb_create_gc(c, gc, pixmap, 0, nullptr);
        layer->pixmaps_.push_back(pixmap);
        putImage(c, pixmap, gc, depth, pixels32);
    }
    xcb_free_gc(c, gc);

    const int first = std::clamp(schedule().frame, 0, int(frames.size()) - 1);
    layer->child_ = xcb_generate_id(c);
    const quint32 values[] = {layer->pixmaps_[size_t(first)], 0, attributes->colormap};
    xcb_create_window(c, depth, layer->child_, parent, qint16(pixels.x()), qint16(pixels.y()), quint16(pixels.width()),
                      quint16(pixels.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, attributes->visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_BORDER_PIXEL | XCB_CW_COLORMAP, values);
    // Input passes through to the window beneath, as if the layer were not there.
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, layer->child_, 0, 0, 0,
                         nullptr);
    xcb_map_window(c, layer->child_);
    // The server has made them before the other connection names them.
    xcbReply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    layer->thread_ = std::thread([raw = layer.get(), schedule = std::move(schedule), first] { raw->play(schedule, first); });
    return layer;
}

X11FrameLayer::~X11FrameLayer() {
    if (thread_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    if (child_ != XCB_NONE && parentAlive()) xcb_destroy_window(c_, child_);
    for (const xcb_pixmap_t pixmap : pixmaps_) xcb_free_pixmap(c_, pixmap);
    xcb_flush(c_);
    // A frame it sent after the window went is answered with an error nobody reads.
    if (player_) xcb_disconnect(player_);
}

bool X11FrameLayer::parentAlive() const { return window_ && xcb_window_t(window_->internalWinId()) == parent_; }

void X11FrameLayer::play(Schedule schedule, int shown) {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        const Step step = schedule();
        if (step.frame != shown && step.frame >= 0 && step.frame < int(pixmaps_.size())) {
            shown = step.frame;
            const quint32 pixmap = pixmaps_[size_t(shown)];
            xcb_change_window_attributes(player_, child_, XCB_CW_BACK_PIXMAP, &pixmap);
            xcb_clear_area(player_, 0, child_, 0, 0, 0, 0);
            xcb_flush(player_);
        }
        lock.lock();
        const auto stopped = [this] { return stopping_; };
        if (step.wait <= 0)
            wake_.wait(lock, stopped);
        else
            wake_.wait_for(lock, std::chrono::duration<double>(step.wait), stopped);
    }
}

}  // namespace platform::x11
