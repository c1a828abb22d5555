#pragma once

#include "VaroMint_Pro/ui/Animation.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace varomint {

// The fade with which the inline labels enter and leave: ease-in over 0.2 s at the global
// animation speed (immediate at 3.99 or more). Repaints its view on every step.
class OpacityTransition : public QObject {
    Q_OBJECT

public:
    static constexpr double kBaseSeconds = 0.2;

    explicit OpacityTransition(QWidget* view);

    double opacity() const { return opacity_; }
    // Fades from the current opacity to `target`; `done` runs when it is reached.
    void fadeTo(double target, std::function<void()> done = {});

private:
    QPointer<QWidget> view_;
    Animation animation_;
    double opacity_ = 0;
};

}  // namespace varomint
