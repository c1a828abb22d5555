#include "Platform/skylight/FunctionBridgedOperation.h"

#include "Platform/skylight/Constants.h"

namespace platform {

FunctionBridgedOperation::FunctionBridgedOperation(QList<QString> selectors, Perform perform, Value spaceID)
    : selectors_(std::move(selectors)), perform_(std::move(perform)), spaceID_(std::move(spaceID)) {}

bool FunctionBridgedOperation::respondsTo(const QString& selector) const { return selectors_.contains(selector); }

std::shared_ptr<BridgedOperation> FunctionBridgedOperation::performWithWMBridgeDelegate() {
    if (!respondsTo(QString(kPerformWithWMBridgeDelegate)) || !perform_) return nullptr;
    return perform_();
}

Value FunctionBridgedOperation::value(const QString& selector) const {
    if (selector == kBridgedSpaceIDSelector && respondsTo(selector)) return spaceID_;
    return {};
}

}  // namespace platform
