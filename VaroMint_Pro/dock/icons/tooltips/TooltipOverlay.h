#pragma once

#include "VaroMint_Pro/dock/icons/TooltipOverlayModel.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipOverlayInputs.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace varomint {

class NamePill;

// Shows, places and fades the tooltip pill of one dock window: it draws what its model decides.
// Takes no pointer events.
class TooltipOverlay : public QWidget {
    Q_OBJECT

public:
    explicit TooltipOverlay(QWidget* parent = nullptr);
    ~TooltipOverlay() override;

    virtual void setInputs(const TooltipOverlayInputs& inputs);
    const TooltipOverlayInputs& inputs() const { return model_.inputs(); }
    const TooltipOverlayModel& model() const { return model_; }
    // The pill drawn now, if any.
    NamePill* pill() const;

    static constexpr SpringCurve kShowSpring{0.18, 0.73};
    static constexpr SpringCurve kHideSpring{0.12, 0.85};
    static constexpr SpringCurve kOffsetSpring{0.18, 1.0};

signals:
    // The pill drawn now moved, changed size, showed, hid or went.
    void pillFrameChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sync(TooltipOverlayModel::Transition transition);
    void buildPill(TooltipOverlayModel::Transition transition);
    void present();
    void moveTo(QPointF offset, bool glide);
    void reportOrigin();

    TooltipOverlayModel model_;
    QPointer<NamePill> pill_;
    QPointer<NamePill> fadingPill_;  // the pill a cross-fade replaces
    double fadingOpacity_ = 0;
    Animation fadeAnimation_;
    int pillSession_ = -1;
    QString pillKey_;
    QMetaObject::Connection magnificationChanged_;
    double shown_ = 0;  // 0 hidden, 1 shown
    Animation showAnimation_;
    double glide_ = 1;
    QPointF glideFrom_;
    QPointF glideTo_;
    Animation offsetAnimation_;
};

}  // namespace varomint
