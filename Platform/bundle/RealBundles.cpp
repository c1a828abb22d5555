#include "Platform/bundle/RealBundles.h"

#include "Platform/bundle/Constants.h"
#include "Platform/codec/Plist.h"
#include "Platform/x11/DesktopEntries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

// An info dictionary is a few kilobytes; anything this large is not one.
constexpr qint64 kMaxInfoPlistBytes = 4 * 1024 * 1024;

QString programFolder() {
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

}  // namespace

RealBundles::RealBundles() : RealBundles(programFolder(), kMainBundleInfoResource) {}

RealBundles::RealBundles(const QString& mainBundlePath, const QString& mainInfoPlist)
    : main_(mainBundlePath, readInfoDictionary(mainInfoPlist).value_or(ValueMap{})) {}

std::optional<Bundle> RealBundles::bundleAt(const QString& path) const { return bundleOnDisk(path); }

std::optional<Bundle> RealBundles::bundleOnDisk(const QString& path) {
    // An application on a Linux desktop is its desktop entry file.
    if (path.endsWith(u".desktop") && QFileInfo(path).isFile()) return x11::DesktopEntries::bundleAt(path);
    auto info = readInfoDictionary(QDir(path).filePath(kBundleInfoPlistPath));
    if (!info) return std::nullopt;
    return Bundle(QDir::cleanPath(path), std::move(*info));
}

std::optional<ValueMap> RealBundles::readInfoDictionary(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxInfoPlistBytes) return std::nullopt;
    const QByteArray bytes = f.read(kMaxInfoPlistBytes + 1);
    if (bytes.size() > kMaxInfoPlistBytes) return std::nullopt;
    const auto value = plist::parse(bytes);
    if (!value || !value->isMap()) return std::nullopt;
    return value->map();
}

}  // namespace platform
