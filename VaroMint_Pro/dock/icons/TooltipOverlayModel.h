#pragma once

#include "VaroMint_Pro/dock/icons/tooltips/TooltipOverlayInputs.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipPresentation.h"

#include "Platform/exec/WorkItem.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>

#include <chrono>
#include <optional>

namespace varomint {

// The decisions of a dock's tooltip overlay: which tooltip's pill is drawn, whether it shows,
// when a pill is replaced, and the grace period that keeps a pill up while the pointer crosses
// from one tile to the next. The widget draws what this says. Main thread; delays on the
// platform's main queue.
class TooltipOverlayModel : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kGracePeriod{280};
    static constexpr std::chrono::milliseconds kClearDelay{400};

    // How a change reaches the screen.
    enum class Transition {
        immediate,     // no animation
        showSpring,    // response 0.18 s, damping 0.73
        hideSpring,    // response 0.12 s, damping 0.85
        crossFade,     // ease-in-out 0.18 s: the old pill fades into a new one
        clearFade,     // ease-out 0.12 s
        followSpring,  // the pill's place, or its content under a new key, follows in place
    };

    explicit TooltipOverlayModel(QObject* parent = nullptr);
    ~TooltipOverlayModel() override;

    // Reacts to what changed since the last inputs; the first inputs only set them.
    void setInputs(const TooltipOverlayInputs& inputs);
    const TooltipOverlayInputs& inputs() const { return inputs_; }
    // The overlay came on screen.
    void appeared();
    // The pill view of the current session came on screen.
    void pillAppeared();
    // The pill measured itself.
    void reportPillSize(QSizeF size);
    void setContainerOrigin(QPointF origin);

    const std::optional<TooltipData>& active() const { return active_; }
    bool isVisible() const { return visible_; }
    bool fadesInPlace() const { return fadesInPlace_; }
    int placementSession() const { return placementSession_; }
    QSizeF pillSize() const { return pillSize_; }
    bool offsetSettled() const { return offsetSettled_; }
    QPointF containerOrigin() const { return containerOrigin_; }
    bool hasPendingWork() const { return cleanupWork_.isValid() && !cleanupWork_.isCancelled(); }

    // The pill's place for this drawing pass: follows the tile while a tooltip is published,
    // else stays where it was left.
    QPointF pillOffset() const;
    // Opacity and scale the pill is drawn at.
    double targetOpacity() const { return visible_ ? 1 : 0; }
    double targetScale() const { return visible_ || fadesInPlace_ ? 1 : kHiddenScale; }
    double maxContentWidth() const;

    static constexpr double kHiddenScale = 0.92;

signals:
    // Something the drawing reads changed; `transition` says how to show it.
    void changed(varomint::TooltipOverlayModel::Transition transition);

private:
    std::optional<TooltipPresentation> presentation() const;
    void handlePresentationChange(const std::optional<TooltipPresentation>& old,
                                  const std::optional<TooltipPresentation>& now);
    void handleTooltipChange(const std::optional<TooltipData>& now);
    void handlePillSizeChange(QSizeF now);
    void handleGraceFlagChange(bool now);
    void presentFresh(const TooltipData& tooltip);
    void resettle(const TooltipData& tooltip);
    void beginGracePeriod();
    void fadeOutInPlace();
    void clearIfHidden();
    void cancelCleanup();
    platform::WorkItem after(std::chrono::milliseconds delay, void (TooltipOverlayModel::*step)());

    TooltipOverlayInputs inputs_;
    bool hasInputs_ = false;
    std::optional<TooltipData> active_;
    bool visible_ = false;
    bool fadesInPlace_ = false;
    int placementSession_ = 0;
    platform::WorkItem cleanupWork_;
    QSizeF pillSize_{0, 0};
    QPointF containerOrigin_;
    mutable QPointF frozenOffset_;  // written while drawing, redraws nothing
    bool offsetSettled_ = false;
};

}  // namespace varomint
