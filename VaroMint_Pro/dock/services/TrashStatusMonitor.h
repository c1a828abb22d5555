#pragma once

#include <QObject>

namespace varomint {

// The shared trash state handed through the dock containers to the dock views.
class TrashStatusMonitor : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // The first call starts watching the trash locations; later calls do nothing.
    virtual void start() { started_ = true; }
    bool isStarted() const { return started_; }

private:
    bool started_ = false;
};

}  // namespace varomint
