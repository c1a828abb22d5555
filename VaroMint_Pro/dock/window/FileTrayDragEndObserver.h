#pragma once

#include <QObject>

#include <functional>

namespace varomint {

class FileTrayState;

// Tells when a drag out of a display's file tray has just ended: the tray's drag id going from a
// value to none. A drag starting, or one drag id giving way to another, is no end. Main thread.
class FileTrayDragEndObserver : public QObject {
    Q_OBJECT

public:
    FileTrayDragEndObserver(FileTrayState& state, std::function<void()> onDragEnd, QObject* parent = nullptr);

private:
    void handleChange();

    FileTrayState& state_;
    std::function<void()> onDragEnd_;
    bool dragging_;
};

}  // namespace varomint
