#pragma once

#include "VaroMint_Pro/dock/interaction/DragOnlyDropReceiver.h"
#include "VaroMint_Pro/dock/interaction/DropReceiverExclusion.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditDockDropDelegate.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QWidget;

namespace varomint {

// Takes outside drags over the pinned drop area while active and hands them to the delegate,
// with locations in the area's coordinates and the items the drag carries; the exclusion zones
// of the row are left to the views there. A drag that leaves without a drop clears the preview.
// Owned by the drop area widget.
class ProfileEditDropReceiver : public QObject {
    Q_OBJECT

public:
    explicit ProfileEditDropReceiver(QWidget* dropArea);
    // The preview goes with the views that show it: no exit is reported from here.
    ~ProfileEditDropReceiver() override;

    // Inactive, the area takes no drops of its own.
    void setActive(bool active);
    bool isActive() const { return receiver_ != nullptr; }
    // The row rebuilds the delegate with each evaluation.
    void setDelegate(ProfileEditDockDropDelegate delegate) { delegate_ = std::move(delegate); }
    void setExclusion(std::optional<DropReceiverExclusion> exclusion);
    const DragOnlyDropReceiver* receiver() const { return receiver_; }

private:
    Qt::DropAction updated(QPointF location, const QList<DockItem>& items) const;

    QPointer<QWidget> area_;
    ProfileEditDockDropDelegate delegate_;
    std::optional<DropReceiverExclusion> exclusion_;
    QPointer<DragOnlyDropReceiver> receiver_;
};

}  // namespace varomint
