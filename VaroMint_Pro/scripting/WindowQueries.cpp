#include "VaroMint_Pro/scripting/WindowQueries.h"

namespace varomint {

QJsonObject windowRecord(const quellarix::CapturedWindow&, bool) { return {}; }

QRectF windowScreenFrame(const quellarix::CapturedWindow& window) { return window.bounds; }

std::optional<platform::Screen> screenForWindow(const quellarix::CapturedWindow&) { return std::nullopt; }

QJsonObject frameRecord(const QRectF&) { return {}; }

QList<quellarix::CapturedWindow> allTrackedWindows() { return {}; }

std::expected<QList<quellarix::CapturedWindow>, AutomationCommandError> windowsForApplicationSpecifier(
    const std::optional<QString>&) {
    return allTrackedWindows();
}

std::expected<quellarix::CapturedWindow, AutomationCommandError> resolveWindowSpecifier(const QString& text) {
    return std::unexpected(AutomationCommandError::notFound(QStringLiteral("No tracked window has id ") + text.trimmed() + u'.'));
}

}  // namespace varomint
