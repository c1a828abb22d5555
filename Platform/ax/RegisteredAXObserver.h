#pragma once

#include "Platform/ax/AX.h"
#include "Platform/ax/AXObserver.h"

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class Queue;

// An observer of one application that keeps its registrations: the backend hands it every
// notification of the application and it delivers the ones a registration covers on the main queue,
// unless it is gone by then.
class RegisteredAXObserver final : public AXObserver, public std::enable_shared_from_this<RegisteredAXObserver> {
public:
    // Answers for a new registration: success, or the error it fails with.
    using RegistrationCheck = std::function<AXError(const AXElement& element, const QString& notification)>;

    RegisteredAXObserver(qint32 pid, AX::ObserverCallback callback, RegistrationCheck check, Queue& mainQueue);

    qint32 pid() const override { return pid_; }
    AXError addNotification(const AXElement& element, const QString& notification) override;
    AXError removeNotification(const AXElement& element, const QString& notification) override;

    // Posts `notification` about `element` to the main queue when a registration on `element`
    // or on `registeredOn` (the application, for per-application registration) covers it.
    void deliver(const AXElement& element, const AXElement& registeredOn, const QString& notification);

private:
    struct Registration {
        AXElement element;
        QString notification;
        bool operator==(const Registration&) const = default;
    };

    bool covers(const AXElement& element, const QString& notification) const;

    const qint32 pid_;
    const AX::ObserverCallback callback_;
    const RegistrationCheck check_;
    Queue& mainQueue_;
    mutable std::mutex mutex_;
    std::vector<Registration> registrations_;
};

}  // namespace platform
