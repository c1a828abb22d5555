#pragma once

#include "VaroMint_Pro/settings/SystemTextStyle.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QAbstractButton>
#include <QSizeF>
#include <QString>

namespace varomint {

class MediaButtonStyle;

// A transport button (play, pause, next and the like): a semibold symbol, larger for the
// central button, accent-coloured when highlighted; every change of `trigger` bounces the
// symbol once. With a background the widget is as large as the hover square, centred on the
// label, and only the label takes clicks. [main]
class MediaControlButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr double kHoverSize = 36;
    // How long one bounce lasts at the normal animation speed.
    static constexpr double kBounceSeconds = 0.6;

    MediaControlButton(QString systemName, bool isPrimary, bool isHighlighted, bool showBackground,
                       QWidget* parent = nullptr);

    // 32 x 28 for the primary button, else 24 x 28.
    static QSizeF labelSize(bool isPrimary);
    // title for the primary button, else title2.
    static SystemTextStyle symbolStyle(bool isPrimary);

    const QString& systemName() const { return systemName_; }
    void setSystemName(QString systemName);
    bool isPrimary() const { return primary_; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    bool trigger() const { return trigger_; }
    // A change bounces the symbol; setting the same value does nothing.
    void setTrigger(bool trigger);
    // Bounces begun so far, and the symbol's scale now (1 at rest).
    int bounceCount() const { return bounces_; }
    double symbolScale() const { return symbolScale_; }
    bool isBouncing() const { return bounce_.isRunning(); }
    // The symbol's scale `t` seconds into a bounce: a quick dip, a small overshoot, rest.
    static double bounceScale(double t);
    const MediaButtonStyle& style() const { return *style_; }
    // Where the label lies in the widget.
    QRectF labelRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QString systemName_;
    bool primary_;
    bool highlighted_;
    bool trigger_ = false;
    bool hovering_ = false;
    int bounces_ = 0;
    double symbolScale_ = 1;
    Animation bounce_;
    MediaButtonStyle* style_;
};

}  // namespace varomint
