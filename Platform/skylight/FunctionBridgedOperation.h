#pragma once

#include "Platform/skylight/BridgedOperation.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

// A bridged operation of a backend's window manager: it answers the methods it was given,
// and its perform call runs `perform`, which acts on the windows and returns the answer object
// (null for nothing).
class FunctionBridgedOperation final : public BridgedOperation {
public:
    using Perform = std::function<std::shared_ptr<BridgedOperation>()>;

    FunctionBridgedOperation(QList<QString> selectors, Perform perform, Value spaceID = {});

    bool respondsTo(const QString& selector) const override;
    std::shared_ptr<BridgedOperation> performWithWMBridgeDelegate() override;
    Value value(const QString& selector) const override;

private:
    const QList<QString> selectors_;
    const Perform perform_;
    const Value spaceID_;
};

}  // namespace platform
