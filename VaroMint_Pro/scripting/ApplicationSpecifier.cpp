#include "VaroMint_Pro/scripting/ApplicationSpecifier.h"

namespace varomint {

QString applicationName(const platform::RunningApplication&) { return {}; }

QJsonObject applicationRecord(const platform::RunningApplication&, int) { return {}; }

std::expected<platform::RunningApplicationRef, AutomationCommandError> resolveApplicationSpecifier(
    const QString& specifier, const std::optional<QString>&) {
    return std::unexpected(AutomationCommandError::notFound(
        QStringLiteral("No running application matches \"%1\".").arg(specifier.trimmed())));
}

}  // namespace varomint
