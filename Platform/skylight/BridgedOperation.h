#pragma once

#include "Platform/core/Value.h"

#include <QString>

#include <memory>

namespace platform {

// An instance of one of the window manager's bridged operation classes, made bare and
// initialised (SkyLight::makeOperation). Thread-safe.
class BridgedOperation {
public:
    virtual ~BridgedOperation() = default;

    // Whether the object's class answers the method of that name ("performWithWMBridgeDelegate",
    // "spaceID").
    virtual bool respondsTo(const QString& selector) const = 0;
    // Runs the operation: the object the call returns, or null for nothing. Only when
    // respondsTo("performWithWMBridgeDelegate"); otherwise a programming error that does nothing.
    virtual std::shared_ptr<BridgedOperation> performWithWMBridgeDelegate() = 0;
    // The answer of a method without arguments ("spaceID"); absent when it does not answer.
    virtual Value value(const QString& selector) const = 0;
};

}  // namespace platform
