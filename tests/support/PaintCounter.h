#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace varomint::test {

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    PaintCounter() = default;
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    // `widget` and every widget under it now.
    void watch(QWidget& widget) {
        widget.installEventFilter(this);
        for (QWidget* child : widget.findChildren<QWidget*>()) child->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

}  // namespace varomint::test
