#pragma once

#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>

class QGraphicsEffect;
class QWidget;

namespace varomint {

// Fades and scales the dock content in the first time it comes on screen, about the middle of
// the dock's edge; it never returns to the unappeared look while the content lives. Until then
// the content is drawn at the unappeared look; once in, it is drawn as it is, with no effect
// left on it. A child of the content. Main thread.
class DockAppearTransitionModifier : public QObject {
    Q_OBJECT

public:
    static constexpr double kUnappearedScale = 0.92;
    static constexpr SpringCurve kAppearSpring{0.34, 0.82};
    // The point the content scales about, in the content's coordinates.
    using ScaleAnchor = std::function<QPointF()>;

    DockAppearTransitionModifier(QWidget& content, ScaleAnchor scaleAnchor);
    ~DockAppearTransitionModifier() override;

    bool appeared() const { return appeared_; }
    // The look the content is drawn at now.
    double scale() const;
    double opacity() const;
    bool isRunning() const { return animation_.isRunning(); }

    // The content came on screen: it grows and fades in on the appear spring at `speed`, at
    // once where the speed allows no animation. Later calls change nothing.
    void contentAppeared(double speed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(double progress);

    QWidget& content_;
    ScaleAnchor scaleAnchor_;
    QPointer<QGraphicsEffect> effect_;  // the content's, until the content is in
    Animation animation_;
    bool appeared_ = false;
    double progress_ = 0;
};

}  // namespace varomint
