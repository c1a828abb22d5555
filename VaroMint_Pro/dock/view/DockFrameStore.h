#pragma once

#include <QObject>
#include <QRectF>

namespace varomint {

// The dock content's frame inside its dock window (top-left origin), kept twice: `frame` is
// observed by the views that size or place themselves by the dock, `latest` follows every report
// and is read by code that must not wake those views. Main thread only.
class DockFrameStore : public QObject {
    Q_OBJECT
public:
    explicit DockFrameStore(QObject* parent = nullptr);

    QRectF frame() const { return frame_; }
    QRectF latest() const { return latest_; }

    // Notifies only when the rectangle differs.
    void setFrame(const QRectF& rect);
    // A geometry report: always stored in `latest`, in `frame` when it differs.
    void update(const QRectF& rect);

signals:
    void frameChanged(const QRectF& frame);

private:
    QRectF frame_;
    QRectF latest_;
};

}  // namespace varomint
