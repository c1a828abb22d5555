#include "Platform/sim/SimLoginItem.h"

#include "Platform/sim/Journal.h"

namespace platform::sim {

Result<void> SimLoginItem::registerMainApp() { return change(Status::enabled, QStringLiteral("loginItem.register")); }

Result<void> SimLoginItem::unregisterMainApp() {
    return change(Status::notRegistered, QStringLiteral("loginItem.unregister"));
}

Result<void> SimLoginItem::change(Status to, const QString& kind) {
    journal_.record(kind, {{QStringLiteral("ok"), !failure_}});
    if (failure_) return std::unexpected(*failure_);
    status_ = to;
    return {};
}

}  // namespace platform::sim
