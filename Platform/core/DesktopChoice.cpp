#include "Platform/core/DesktopChoice.h"

#include "Platform/codec/Json.h"

#include <QFile>
#include <QStandardPaths>

namespace platform {

namespace {
constexpr qint64 kMaximumSize = 64 * 1024;
constexpr QLatin1StringView kConfigFolder{"/VaroMintPro/"};
}  // namespace

QString desktopChoicePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + kConfigFolder + kPlatformChoiceFileName;
}

std::expected<DesktopChoice, QString> readDesktopChoice(const QString& path) {
    QFile file(path);
    if (!file.exists()) return DesktopChoice::automatic;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaximumSize)
        return std::unexpected(QStringLiteral("%1 cannot be read").arg(path));
    const auto value = json::parse(file.readAll());
    if (!value) return std::unexpected(QStringLiteral("%1 is not JSON: %2").arg(path, value.error().text));
    if (value->type() != Value::Type::map) return std::unexpected(QStringLiteral("%1 must hold an object").arg(path));
    const Value desktop = (*value)[QString(kPlatformChoiceDesktopKey)];
    if (!desktop.isValid()) return DesktopChoice::automatic;
    const auto name = desktop.toString();
    if (name == u"x11") return DesktopChoice::x11;
    if (name == u"simulated") return DesktopChoice::simulated;
    if (name == u"automatic") return DesktopChoice::automatic;
    return std::unexpected(QStringLiteral("%1: \"desktop\" must be \"x11\", \"simulated\" or \"automatic\"").arg(path));
}

}  // namespace platform
