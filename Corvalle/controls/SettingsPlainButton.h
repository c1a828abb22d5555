#pragma once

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

protected:
    // The opacity the whole button is drawn at.
    virtual double opacity() const { return 1; }
    virtual void paintButton(QPainter& painter) = 0;

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool hovered_ = false;
};

}  // namespace corvalle
