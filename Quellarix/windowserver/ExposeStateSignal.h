#pragma once

#include "Quellarix/windowserver/ExposeEvent.h"

#include <QObject>

#include <memory>

namespace quellarix {

class SkyLightConnectionNotifier;

// The two Mission Control notifications as one signal on the main thread. Stopped after
// construction; start registers once, and a start whose registration failed can be retried.
class ExposeStateSignal : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isStarted READ isStarted NOTIFY isStartedChanged)

public:
    explicit ExposeStateSignal(QObject* parent = nullptr);
    ~ExposeStateSignal() override;

    void start();
    void stop();
    bool isStarted() const { return notifier_ != nullptr; }

signals:
    void events(quellarix::ExposeEvent event);
    void isStartedChanged(bool isStarted);

private:
    std::unique_ptr<SkyLightConnectionNotifier> notifier_;
};

}  // namespace quellarix
