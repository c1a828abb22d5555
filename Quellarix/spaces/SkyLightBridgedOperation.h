#pragma once

#include "Quellarix/spaces/WindowSpaceError.h"

#include <QString>
#include <QVariantList>

#include <expected>
#include <memory>

namespace platform {
class BridgedOperation;
}

namespace quellarix {

// One of the window manager's bridged operations: its class looked up by name, a bare
// instance sent the initializer, then run with "performWithWMBridgeDelegate".
class SkyLightBridgedOperation {
public:
    // operationUnavailable(className) when the class is missing or does not answer the initializer.
    [[nodiscard]] static std::expected<SkyLightBridgedOperation, WindowSpaceError> make(const QString& className,
                                                                           const QString& initializer,
                                                                           const QVariantList& arguments);

    // Runs the operation, ignoring what the call returns.
    [[nodiscard]] std::expected<void, WindowSpaceError> perform() const;
    // Runs the operation for the object the call returns; operationUnavailable(className)
    // when it returns nothing.
    [[nodiscard]] std::expected<std::shared_ptr<platform::BridgedOperation>, WindowSpaceError> performForResult() const;

private:
    SkyLightBridgedOperation(QString className, std::shared_ptr<platform::BridgedOperation> operation);

    // operationUnavailable("performWithWMBridgeDelegate") when the object has no such method.
    [[nodiscard]] std::expected<std::shared_ptr<platform::BridgedOperation>, WindowSpaceError> run() const;

    QString className_;
    std::shared_ptr<platform::BridgedOperation> operation_;
};

}  // namespace quellarix
