#pragma once

#include "Platform/core/Types.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

class QWidget;

namespace platform {

// Entered and exited notices for a rectangle of one view, from the view's enter, leave and move
// events (the view tracks the mouse from its first area on). Main thread.
class TrackingArea final : public QObject {
public:
    TrackingArea(QWidget* view, const QRectF& rect, Cb<> entered, Cb<> exited);
    ~TrackingArea() override;

    bool isInside() const { return inside_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(bool inside);

    QPointer<QWidget> view_;
    QRectF rect_;
    Cb<> entered_;
    Cb<> exited_;
    bool inside_ = false;
};

}  // namespace platform
