#pragma once

#include "Corvalle/controls/SettingsMotion.h"

#include <QPushButton>

namespace corvalle {

// A button without platform chrome (a push button only in its interface) that knows whether the pointer is over it; subclasses paint
// it and say how transparent it is in each state. [main]
class SettingsPlainButton : public QPushButton {
    Q_OBJECT

public:
    explicit SettingsPlainButton(QWidget* parent = nullptr);

    bool isHovered() const { return hovered_; }
    // For tests and for controls that track the pointer over a larger area.
    void setHovered(bool hovered);
    // 0 away from the pointer, 1 under it, springing between the two.
    double hoverAmount() const { return hoverFade_.value(); }
    // The spring the hover amount moves on; the library's hover spring unless set.
    void setHoverSpring(SettingsSpring spring) { hoverSpring_ = spring; }

protected:
    // The opacity the whole button is drawn at, with the pointer over it or not; a change of
    // hover fades from one to the other.
    virtual double opacityAt(bool hovered) const {
        (void)hovered;
        return 1;
    }
    virtual void paintButton(QPainter& painter) = 0;

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool hovered_ = false;
    SettingsSpring hoverSpring_ = kHoverSpring;
    SettingsMotion hoverFade_;
};

}  // namespace corvalle
