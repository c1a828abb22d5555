#pragma once

#include <QObject>

namespace varomint {

// The browser's pin counter: every pin change made in the browser bumps it, and every view
// that shows a pin state listens, so all of them read the store again. [main]
class PinRevision : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    int value() const { return value_; }
    void increment() {
        ++value_;
        emit changed(value_);
    }

signals:
    void changed(int value);

private:
    int value_ = 0;
};

}  // namespace varomint
