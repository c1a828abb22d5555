#pragma once

#include "VaroMint_Pro/panels/TurnedChevron.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace varomint {

class PanelCoordinator;

// The caption-2 chevron at the end of a row that opens a child panel: turned by 90 degrees while
// the coordinator's child panel at the row's depth is visible (and, given `isOwnPanel`, is the
// row's own), also when something else closes or replaces it, with a spring of response 0.2 s and damping 0.85 (at the global animation speed when
// `scalesWithAnimationSpeed`). [main]
class ChildPanelChevron : public TurnedChevron {
    Q_OBJECT

public:
    static constexpr double kOpenAngle = 90;
    static constexpr double kSpringResponse = 0.2;
    static constexpr double kSpringDamping = 0.85;

    ChildPanelChevron(PanelCoordinator& coordinator, int depth, bool scalesWithAnimationSpeed,
                      std::function<bool()> isOwnPanel = {}, QWidget* parent = nullptr);

    // Reads the child panel's visibility again and turns to match it.
    void follow();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setOpen(bool open);

    PanelCoordinator& coordinator_;
    const int depth_;
    const bool scalesWithAnimationSpeed_;
    const std::function<bool()> isOwnPanel_;
    double target_ = 0;
    Animation animation_;
    QPointer<QWidget> watchedChildWindow_;
};

}  // namespace varomint
