#include "VaroMint_Pro/settings/AppDisplayNameForBundleID.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"

#include <QFileInfo>

namespace varomint {

namespace {

std::optional<QString> installedPath(const QString& bundleIdentifier) {
    if (bundleIdentifier.isEmpty()) return std::nullopt;
    const std::optional<QUrl> url = platform::Platform::current().workspace().urlForApplication(bundleIdentifier);
    if (!url || !url->isLocalFile()) return std::nullopt;
    return url->toLocalFile();
}

}  // namespace

QString appDisplayNameForBundleID(const QString& bundleIdentifier) {
    const std::optional<QString> path = installedPath(bundleIdentifier);
    if (!path) return bundleIdentifier;
    if (const auto bundle = platform::Platform::current().bundles().bundleAt(*path)) {
        for (const char* key : {"CFBundleDisplayName", "CFBundleName"}) {
            const std::optional<QString> name = bundle->objectForInfoDictionaryKey(QString::fromLatin1(key)).toString();
            if (name && !name->trimmed().isEmpty()) return *name;
        }
    }
    QString name = QFileInfo(*path).fileName();
    if (name.endsWith(QStringLiteral(".app"), Qt::CaseInsensitive)) name.chop(4);
    return name.isEmpty() ? bundleIdentifier : name;
}

QImage applicationIconForBundleID(const QString& bundleIdentifier) {
    platform::Workspace& workspace = platform::Platform::current().workspace();
    if (const std::optional<QString> path = installedPath(bundleIdentifier)) return workspace.iconForFile(*path);
    return workspace.iconForContentType(QStringLiteral("com.apple.application-bundle"));
}

}  // namespace varomint
