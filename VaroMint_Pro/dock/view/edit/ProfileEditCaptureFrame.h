#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace varomint {

class DockFrameRegistry;
class FrameCapture;

// Reports a tile's, a zone's or the drop area's frame under a profile-edit id, but only while
// active (no drag in progress), so that a drag works on frames that stay put. Turning it on
// reports the current frame at once; while off, the frame captured last stays registered.
// Owned by the widget.
class ProfileEditCaptureFrame : public QObject {
    Q_OBJECT

public:
    ProfileEditCaptureFrame(QWidget* widget, const QString& id, DockFrameRegistry* registry, bool active);

    void setActive(bool active);
    bool isActive() const;
    // A tile that moved to another position reports under that position's id.
    void setId(const QString& id);

private:
    QPointer<QWidget> widget_;
    QString id_;
    DockFrameRegistry* registry_;
    QPointer<FrameCapture> capture_;
};

}  // namespace varomint
