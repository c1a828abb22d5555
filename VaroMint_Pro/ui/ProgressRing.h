#pragma once

#include "VaroMint_Pro/ui/Animation.h"

#include <QColor>
#include <QWidget>

namespace varomint {

// A small circular progress indicator: an open ring turning once every `turnSeconds` while it
// is shown, in the colour its kind of surface gives (`ringColor`). [main]
class ProgressRing : public QWidget {
    Q_OBJECT

public:
    ProgressRing(int side, double turnSeconds, QWidget* parent = nullptr);

    bool isTurning() const { return turn_.isRunning(); }

protected:
    virtual QColor ringColor() const = 0;

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void turn();

    const int side_;
    const double turnSeconds_;
    double angle_ = 0;
    Animation turn_;
};

}  // namespace varomint
