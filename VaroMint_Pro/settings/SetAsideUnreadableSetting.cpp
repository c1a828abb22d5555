#include "VaroMint_Pro/settings/SetAsideUnreadableSetting.h"

#include "Platform/codec/Plist.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"

namespace varomint {

namespace {

constexpr QLatin1StringView kRecoveredFolder{"/Recovered"};

}  // namespace

std::optional<QString> setAsideUnreadableSetting(const QString& keyName, const platform::Value& stored) {
    platform::Platform& platform = platform::Platform::current();
    const platform::Result<QByteArray> data = platform::plist::writeXml(stored);
    const QString folder = platform.locations().applicationSupport() + kRecoveredFolder;
    const QString path = folder + QStringLiteral("/%1-%2.plist")
                                      .arg(keyName, platform.clock().now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    if (!data || !platform.fileSystem().createDirectory(folder) || platform.fileSystem().exists(path) ||
        !platform.fileSystem().writeAtomically(path, *data))
        return std::nullopt;
    return path;
}

}  // namespace varomint
