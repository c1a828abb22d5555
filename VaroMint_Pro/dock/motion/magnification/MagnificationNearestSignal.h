#pragma once

#include <QObject>

namespace varomint {

// Whether a tile's slot is the one nearest to the pointer; notifies only when it flips.
class MagnificationNearestSignal : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool value() const { return value_; }
    void setValue(bool value) {
        if (value == value_) return;
        value_ = value;
        emit valueChanged(value);
    }

signals:
    void valueChanged(bool value);

private:
    bool value_ = false;
};

}  // namespace varomint
