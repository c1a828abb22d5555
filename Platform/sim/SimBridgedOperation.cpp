#include "Platform/sim/SimBridgedOperation.h"

#include "Platform/skylight/Constants.h"

namespace platform::sim {

SimBridgedOperation::SimBridgedOperation(QList<QString> selectors, Perform perform, Value spaceID)
    : selectors_(std::move(selectors)), perform_(std::move(perform)), spaceID_(std::move(spaceID)) {}

bool SimBridgedOperation::respondsTo(const QString& selector) const { return selectors_.contains(selector); }

std::shared_ptr<BridgedOperation> SimBridgedOperation::performWithWMBridgeDelegate() {
    if (!respondsTo(QString(kPerformWithWMBridgeDelegate)) || !perform_) return nullptr;
    return perform_();
}

Value SimBridgedOperation::value(const QString& selector) const {
    if (selector == kBridgedSpaceIDSelector && respondsTo(selector)) return spaceID_;
    return {};
}

}  // namespace platform::sim
