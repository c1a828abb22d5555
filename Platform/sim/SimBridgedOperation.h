#pragma once

#include "Platform/skylight/BridgedOperation.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace platform::sim {

// A bridged operation of the simulated window manager: it answers the methods it was given,
// and its perform call runs `perform`, which acts on the desktop and returns the answer object
// (null for nothing).
class SimBridgedOperation final : public BridgedOperation {
public:
    using Perform = std::function<std::shared_ptr<BridgedOperation>()>;

    SimBridgedOperation(QList<QString> selectors, Perform perform, Value spaceID = {});

    bool respondsTo(const QString& selector) const override;
    std::shared_ptr<BridgedOperation> performWithWMBridgeDelegate() override;
    Value value(const QString& selector) const override;

private:
    const QList<QString> selectors_;
    const Perform perform_;
    const Value spaceID_;
};

}  // namespace platform::sim
