#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/view/modifiers/UpdateOverlayLook.h"
#include "VaroMint_Pro/dock/view/modifiers/DockProgressFillView.h"
#include "VaroMint_Pro/dock/view/DockUpdateStatus.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class QGraphicsOpacityEffect;

namespace platform {
class Platform;
}

namespace varomint {

// Holds a dock's content dimmed and closed to the pointer while an update runs, and the update's
// progress filled over it; it follows the status as it changes. The dimming moves on a spring,
// the pointer is shut out at once. [main]
class UpdateOverlayModifier : public QObject {
    Q_OBJECT

public:
    static constexpr double kSpringResponseSeconds = 0.25;
    static constexpr double kSpringDampingFraction = 0.85;

    // The fill is made a child of `host`, above `content`.
    UpdateOverlayModifier(DockUpdateStatus& status, QWidget& content, QWidget& host, platform::Platform& platform,
                          QObject* parent = nullptr);
    ~UpdateOverlayModifier() override;

    // The progress view's icon size and dock edge; a new edge makes a new fill.
    void setFields(double iconSize, DockPosition dockPosition);
    // The content's frame in the host: the fill covers it.
    void setContentFrame(const QRect& frame);

    const UpdateOverlayLook& look() const { return look_; }
    double shownOpacity() const { return opacity_.value(); }
    DockProgressFillView* progressFill() const { return fill_; }
    bool isUpdateAvailable() const;

private:
    void refresh();
    void applyOpacity(double opacity);

    QPointer<DockUpdateStatus> status_;  // the shell's, which may go first
    QPointer<QWidget> content_;
    QWidget& host_;
    double iconSize_ = 48;
    DockPosition dockPosition_ = DockPosition::bottom;
    QRect contentFrame_;
    UpdateOverlayLook look_;
    AnimatedValue opacity_;
    QPointer<QGraphicsOpacityEffect> effect_;  // on the content while it is dimmed
    QPointer<DockProgressFillView> fill_;      // child of the host while updating
};

}  // namespace varomint
