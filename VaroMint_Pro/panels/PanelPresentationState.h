#pragma once

#include "VaroMint_Pro/ui/UnitPoint.h"

#include <QObject>

#include <optional>

namespace varomint {

// The observable state of one presentation (the main panel's, or a child panel's), shared by
// its content wrapper and its background. Each setter notifies only on a change.
class PanelPresentationState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool dismissing() const { return dismissing_; }
    std::optional<UnitPoint> morphAnchor() const { return morphAnchor_; }
    bool acceptsAnchorAnimations() const { return acceptsAnchorAnimations_; }
    bool isPresentationReady() const { return isPresentationReady_; }

    void setDismissing(bool value);
    void setMorphAnchor(std::optional<UnitPoint> value);
    void setAcceptsAnchorAnimations(bool value);
    void setPresentationReady(bool value);

signals:
    void dismissingChanged(bool dismissing);
    void morphAnchorChanged();
    void acceptsAnchorAnimationsChanged(bool accepts);
    void presentationReadyChanged(bool ready);

private:
    bool dismissing_ = false;
    std::optional<UnitPoint> morphAnchor_;
    bool acceptsAnchorAnimations_ = false;
    bool isPresentationReady_ = false;
};

}  // namespace varomint
