#include "VaroMint_Pro/settings/SetAsideUnreadableSetting.h"

#include "Platform/codec/Plist.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"

namespace varomint {

namespace {

constexpr QLatin1StringView kRecoveredFolder{"/Recovered"};

// XML where it reads back as the very value kept, so a person can read it; else the binary
// form, which holds every text a setting can (XML holds neither most control characters nor a
// bare carriage return).
platform::Result<QByteArray> keptForm(const platform::Value& stored) {
    if (const platform::Result<QByteArray> xml = platform::plist::writeXml(stored)) {
        const platform::Result<platform::Value> back = platform::plist::parse(*xml);
        if (back && platform::plist::deepEqual(*back, stored)) return xml;
    }
    return platform::plist::writeBinary(stored);
}

}  // namespace

std::optional<QString> setAsideUnreadableSetting(const QString& keyName, const platform::Value& stored) {
    platform::Platform& platform = platform::Platform::current();
    const platform::Result<QByteArray> data = keptForm(stored);
    const QString folder = platform.locations().applicationSupport() + kRecoveredFolder;
    const QString path = folder + QStringLiteral("/%1-%2.plist")
                                      .arg(keyName, platform.clock().now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    if (!data || !platform.fileSystem().createDirectory(folder) || platform.fileSystem().exists(path) ||
        !platform.fileSystem().writeAtomically(path, *data))
        return std::nullopt;
    return path;
}

}  // namespace varomint
