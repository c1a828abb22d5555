#pragma once

#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace varomint {

// The opacity of a minimized window's picture: hidden until its tile first comes on screen,
// then faded in over 0.25 s (ease in and out, at the global animation speed). The tile keeps
// it shown from then on. [main]
class MinimizedWindowFadeIn : public QObject {
    Q_OBJECT

public:
    static constexpr double kDuration = 0.25;

    // Repaints `tile` on every step; a child of it.
    explicit MinimizedWindowFadeIn(QWidget* tile);

    double opacity() const { return opacity_.value(); }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> tile_;
    AnimatedValue opacity_;
    bool started_ = false;
};

}  // namespace varomint
