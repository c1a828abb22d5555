#pragma once

#include "Platform/compositing/Compositing.h"

#include <memory>

namespace platform::x11 {

class X11Session;

// Translucency on an X screen: available while the screen's compositing manager selection
// (_NET_WM_CM_S<n>) has an owner. The owner is followed through XFixes' selection events on the
// session's event thread, so a manager started or stopped later is noticed. Thread-safe, but
// for the shapes.
//
// While Qt shows its windows on the X server, a window's shape is its bounding shape there and
// not Qt's widget mask: a mask also clips what Qt paints, and a window cut to what it has drawn
// must go on painting beyond its shape to grow it.
class X11Compositing final : public Compositing {
public:
    explicit X11Compositing(std::shared_ptr<X11Session> session);
    ~X11Compositing() override;

    bool isTranslucencyAvailable() const override;
    Subscription onTranslucencyChanged(Queue& queue, Cb<bool> callback) override;

    void setShape(QWidget* window, const QRegion& shape) override;
    QRegion shape(const QWidget* window) const override;

private:
    struct State;
    std::shared_ptr<State> state_;
    class Shapes;
    std::unique_ptr<Shapes> shapes_;
};

}  // namespace platform::x11
