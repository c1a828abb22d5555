#pragma once

#include "Platform/windows/QtOwnWindows.h"

#include <QHash>
#include <QSet>

#include <memory>

namespace platform::x11 {

class X11PointerStandIn;

// Our windows when Qt shows them on an X server: as QtOwnWindows, and
// - ordering below another window restacks the X windows, before the window is mapped, so it
//   never shows above the window it belongs under;
// - a dock window is the window manager's: _NET_WM_WINDOW_TYPE_DOCK, on every desktop, above
//   normal windows, kept out of task bars and pagers, never focused, without a frame;
// - the input region is the window's input shape (the X shape extension), so the pointer
//   beside it reaches the window below;
// - a compositing manager's first shadow of a clear window, which it may take for an opaque
//   one, is dropped once the window is shown;
// - a reserved screen edge is the window's _NET_WM_STRUT_PARTIAL and _NET_WM_STRUT;
// - a frame layer is a child window the server fills from pixmaps (X11FrameLayer);
// - an undrawn part that takes the pointer is an invisible stand-in window (X11PointerStandIn).
// Main thread.
class X11OwnWindows final : public QtOwnWindows {
public:
    X11OwnWindows(Screens& screens, const Clock& clock, Note note = {});
    ~X11OwnWindows() override;

    // Whether Qt shows its windows on an X server.
    static bool isAvailable();

    void setInputRegion(QWidget* window, const QRegion& region) override;
    void setUndrawnInputRegion(QWidget* window, const QRegion& region) override;
    void reserveScreenEdge(QWidget* window, ScreenEdge edge, const QRectF& strip) override;
    bool hasFrameLayers() const override { return true; }
    std::unique_ptr<FrameLayer> addFrameLayer(QWidget* window, const QRect& pixels, const QList<QImage>& frames,
                                              FrameLayer::Schedule schedule) override;

protected:
    Qt::WindowFlags windowFlags(const WindowAttributes& attributes) const override;
    void aboutToMap(QWidget* window) override;
    void placeBelow(QWidget* window, QWidget* relativeTo) override;

private:
    struct Reservation {
        ScreenEdge edge = ScreenEdge::bottom;
        QRectF strip;
    };

    void shapeInput(QWidget* window);
    void tellStrut(QWidget* window);
    void dropFirstShadow(QWidget* window);

    class ExposeWatcher;
    const Clock& clock_;
    std::unique_ptr<ExposeWatcher> exposeWatcher_;
    class FrameMapWatcher;
    std::unique_ptr<FrameMapWatcher> frameMapWatcher_;
    QHash<const QWidget*, Reservation> reservations_;
    QSet<const QWidget*> followed_;        // shown at least once, until destroyed
    QSet<const QWidget*> shownUnchecked_;  // shown, its first shadow not yet dropped
    QHash<const QWidget*, std::shared_ptr<X11PointerStandIn>> standIns_;
};

}  // namespace platform::x11
