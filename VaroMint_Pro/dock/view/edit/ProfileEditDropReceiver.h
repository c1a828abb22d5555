#pragma once

#include "VaroMint_Pro/dock/view/edit/ProfileEditDockDropDelegate.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace varomint {

// Takes outside drags over the pinned drop area while active and hands them to the delegate,
// with locations in the area's coordinates and the items the drag carries. A drag that
// leaves without a drop clears the preview. Owned by the drop area widget.
class ProfileEditDropReceiver : public QObject {
    Q_OBJECT

public:
    explicit ProfileEditDropReceiver(QWidget* dropArea);

    // Inactive, the area takes no drops of its own.
    void setActive(bool active);
    bool isActive() const { return active_; }
    // The row rebuilds the delegate with each evaluation.
    void setDelegate(ProfileEditDockDropDelegate delegate) { delegate_ = std::move(delegate); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> area_;
    ProfileEditDockDropDelegate delegate_;
    bool active_ = false;
    bool acceptedDropsBefore_ = false;
};

}  // namespace varomint
