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

QString recoveredFolder(platform::Platform& platform) {
    return platform.locations().applicationSupport() + kRecoveredFolder;
}

}  // namespace

std::optional<QString> setAsideUnreadableSetting(const QString& keyName, const platform::Value& stored) {
    platform::Platform& platform = platform::Platform::current();
    const platform::Result<QByteArray> data = keptForm(stored);
    const QString folder = recoveredFolder(platform);
    const QString path = folder + QStringLiteral("/%1-%2.plist")
                                      .arg(keyName, platform.clock().now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    if (!data || !platform.fileSystem().createDirectory(folder) || platform.fileSystem().exists(path) ||
        !platform.fileSystem().writeAtomically(path, *data))
        return std::nullopt;
    return path;
}

std::optional<QString> keptCopyOfUnreadableSetting(const QString& keyName, const platform::Value& stored) {
    platform::Platform& platform = platform::Platform::current();
    platform::FileSystem& files = platform.fileSystem();
    const QString folder = recoveredFolder(platform);
    const QString prefix = keyName + u'-';
    for (const QString& name : files.list(folder).value_or(QStringList())) {
        if (!name.startsWith(prefix) || !name.endsWith(QLatin1StringView(".plist"))) continue;
        const QString path = folder + u'/' + name;
        const platform::Result<QByteArray> data = files.readRegularFile(path, platform::plist::kMaxInputBytes);
        if (!data) continue;
        const platform::Result<platform::Value> kept = platform::plist::parse(*data);
        if (kept && platform::plist::deepEqual(*kept, stored)) return path;
    }
    return std::nullopt;
}

}  // namespace varomint
