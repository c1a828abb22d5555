#include "Quellarix/spaces/SkyLightBridgedOperation.h"

#include "Platform/core/Platform.h"
#include "Platform/skylight/BridgedOperation.h"
#include "Platform/skylight/Constants.h"
#include "Platform/skylight/SkyLight.h"

#include <utility>

namespace quellarix {

SkyLightBridgedOperation::SkyLightBridgedOperation(QString className,
                                                   std::shared_ptr<platform::BridgedOperation> operation)
    : className_(std::move(className)), operation_(std::move(operation)) {}

std::expected<SkyLightBridgedOperation, WindowSpaceError> SkyLightBridgedOperation::make(const QString& className,
                                                                                          const QString& initializer,
                                                                                          const QVariantList& arguments) {
    auto operation = platform::Platform::current().skyLight().makeOperation(className, initializer, arguments);
    if (!operation) return std::unexpected(WindowSpaceError::operationUnavailable(className));
    return SkyLightBridgedOperation(className, std::move(operation));
}

std::expected<std::shared_ptr<platform::BridgedOperation>, WindowSpaceError> SkyLightBridgedOperation::run() const {
    if (!operation_->respondsTo(QString(platform::kPerformWithWMBridgeDelegate)))
        return std::unexpected(WindowSpaceError::operationUnavailable(QString(platform::kPerformWithWMBridgeDelegate)));
    return operation_->performWithWMBridgeDelegate();
}

std::expected<void, WindowSpaceError> SkyLightBridgedOperation::perform() const {
    const auto result = run();
    if (!result) return std::unexpected(result.error());
    return {};
}

std::expected<std::shared_ptr<platform::BridgedOperation>, WindowSpaceError>
SkyLightBridgedOperation::performForResult() const {
    auto result = run();
    if (!result) return result;
    if (!*result) return std::unexpected(WindowSpaceError::operationUnavailable(className_));
    return result;
}

}  // namespace quellarix
