#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace varomint {

// Follows whether the pointer is over one widget (its enter and leave events, and its hiding)
// and reports every change. Owned by the widget it watches.
class HoverTracker : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isHovered READ isHovered NOTIFY hoveredChanged)

public:
    explicit HoverTracker(QWidget* watched);

    bool isHovered() const { return hovered_; }
    // For callers that learn of the pointer another way (a poll, a test).
    void setHovered(bool hovered);

signals:
    void hoveredChanged(bool isHovered);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> watched_;
    bool hovered_ = false;
};

}  // namespace varomint
