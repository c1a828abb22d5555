#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QUuid>

#include <functional>

namespace varomint {

// What the panel needs of the dock tier that holds its anchor: open-popover registrations
// that keep the dock's expanded tier open.
class PanelExpansionController : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    virtual QUuid beginPopover() = 0;
    virtual void endPopover(const QUuid& token) = 0;
    // A grace token that counts as an open popover for `seconds`.
    virtual void holdPopoverGrace(double seconds) = 0;
};

// What the panel needs of the magnification of the dock window that holds its anchor.
class PanelMagnificationCoordinator : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // With `keepLive` magnification keeps running while the popover is open; otherwise it pauses.
    virtual QUuid beginPopover(bool keepLive) = 0;
    virtual void endPopover(const QUuid& token) = 0;
    // The slot's frame under the current magnification (screen coordinates).
    virtual QRectF magnifiedSlotFrame(const QString& slotKey, const QRectF& baseFrame) const = 0;
    // Some popover keeps magnification live.
    virtual bool hasFrozenLivePopovers() const = 0;
    // Called after each advance of the icon transforms; empty clears it.
    virtual void setOnTransformsAdvanced(std::function<void()> callback) = 0;
};

}  // namespace varomint
