#include "VaroMint_Pro/previews/BrowserProfileBadges.h"

#include "Platform/codec/Json.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/previews/AXAttributeReaders.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"

#include <QFileInfo>

#include <algorithm>

namespace varomint {

namespace {

constexpr QLatin1StringView kTag{"ChromiumProfile"};
constexpr QLatin1StringView kStateFileName{"/Local State"};
constexpr QLatin1StringView kLockName{"/SingletonLock"};
constexpr QLatin1StringView kPictureName{"/Google Profile Picture.png"};
constexpr QLatin1StringView kAvatarClass{"AvatarToolbarButton"};
const char* const kNameFields[] = {"shortcut_name", "name", "gaia_given_name", "gaia_name"};

void log(const QString& message) { debugLog(kTag, message); }

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

}  // namespace

BrowserProfileBadges::BrowserProfileBadges(platform::Platform& platform) : platform_(platform) {}

bool BrowserProfileBadges::isSafeProfileFolderName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

QString BrowserProfileBadges::browserDataRoot() const { return platform_.locations().configuration(); }

std::optional<QString> BrowserProfileBadges::avatarButtonDescription(const platform::AXElement& windowElement) const {
    if (!Defaults::standard().get(SettingsKeys::showBrowserProfileBadge())) {
        log(QStringLiteral("showBrowserProfileBadge is disabled, skipping"));
        return std::nullopt;
    }
    const std::optional<QString> description = findAvatarButtonDescription(windowElement, 0);
    // The description usually carries the account holder's name ("Hi, …"), so only its presence
    // is logged.
    log(QStringLiteral("AX avatar button description: ") +
        (description ? QStringLiteral("(%1 characters)").arg(description->size()) : QStringLiteral("nil")));
    return description;
}

std::optional<QString> BrowserProfileBadges::findAvatarButtonDescription(const platform::AXElement& element,
                                                                        int depth) {
    if (depth > kMaxSearchDepth) return std::nullopt;
    if (const auto classes = copyAXStringsAttribute(element, QStringLiteral("AXDOMClassList"));
        classes && classes->contains(kAvatarClass))
        return copyAXStringAttribute(element, QStringLiteral("AXDescription"));
    const QList<platform::AXElement> children =
        copyAXElementsAttribute(element, QStringLiteral("AXChildren")).value_or(QList<platform::AXElement>());
    for (const platform::AXElement& child : children)
        if (auto found = findAvatarButtonDescription(child, depth + 1)) return found;
    return std::nullopt;
}

std::optional<QHash<QString, QStringList>> BrowserProfileBadges::readProfiles(const QString& stateFilePath) const {
    platform::FileSystem& files = platform_.fileSystem();
    if (!files.exists(stateFilePath)) return std::nullopt;
    const auto bytes = files.read(stateFilePath, kMaxStateFileBytes);
    if (!bytes) return std::nullopt;
    const auto parsed = platform::json::parse(*bytes);
    if (!parsed || !parsed->isMap()) return std::nullopt;
    const platform::Value profile = (*parsed)[QStringLiteral("profile")];
    if (!profile.isMap()) return std::nullopt;
    const platform::Value infoCache = profile[QStringLiteral("info_cache")];
    if (!infoCache.isMap()) return std::nullopt;
    QHash<QString, QStringList> profiles;
    for (auto it = infoCache.map().constBegin(); it != infoCache.map().constEnd(); ++it) {
        if (!it.value().isMap()) continue;
        QStringList names;
        for (const char* field : kNameFields)
            if (auto name = it.value()[QString::fromLatin1(field)].toString(); name && !name->isEmpty())
                names.append(*name);
        profiles.insert(it.key(), names);
    }
    return profiles;
}

std::optional<QString> BrowserProfileBadges::validatedDataDirectory(const QString& stateFilePath) const {
    if (!readProfiles(stateFilePath)) return std::nullopt;
    return QFileInfo(stateFilePath).path();
}

QList<BrowserProfileBadges::DataDirectory> BrowserProfileBadges::loadChromiumProfiles() const {
    platform::FileSystem& files = platform_.fileSystem();
    const QString base = browserDataRoot();
    const auto entries = files.list(base);
    if (!entries) return {};
    QList<DataDirectory> found;
    for (const QString& a : *entries) {
        const QString pathA = base + QLatin1Char('/') + a;
        if (validatedDataDirectory(pathA + kStateFileName)) found.append({a, pathA});
        const auto inner = files.list(pathA);
        if (!inner) continue;
        for (const QString& b : *inner) {
            const QString pathB = pathA + QLatin1Char('/') + b;
            if (validatedDataDirectory(pathB + kStateFileName)) found.append({a + QLatin1Char('/') + b, pathB});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const DataDirectory& x, const DataDirectory& y) {
        return QString::compare(x.name, y.name, Qt::CaseInsensitive) < 0;
    });
    return found;
}

std::optional<QString> BrowserProfileBadges::lockedDataDirectory(const QString& directory,
                                                                 const QSet<qint32>& processIDs) const {
    const auto target = platform_.fileSystem().destinationOfSymbolicLink(directory + kLockName);
    if (!target) return std::nullopt;
    const QStringList pieces = target->split(u'-', Qt::SkipEmptyParts);
    if (pieces.isEmpty()) return std::nullopt;
    bool ok = false;
    const qint32 pid = pieces.last().toInt(&ok);
    if (!ok || !processIDs.contains(pid)) return std::nullopt;
    return validatedDataDirectory(directory + kStateFileName);
}

std::optional<QString> BrowserProfileBadges::detectChromiumDataPath(const QString& bundleIdentifier) {
    if (detectedDataDirectory_ && detectedDataDirectory_->first == bundleIdentifier)
        return detectedDataDirectory_->second;
    QSet<qint32> pids;
    for (const platform::RunningApplicationRef& app : platform_.workspace().runningApplications())
        if (app->bundleIdentifier() == bundleIdentifier) pids.insert(app->processIdentifier());
    if (pids.isEmpty()) return std::nullopt;
    platform::FileSystem& files = platform_.fileSystem();
    const QString base = browserDataRoot();
    const auto entries = files.list(base);
    if (!entries) return std::nullopt;
    const auto remember = [&](const QString& directory) {
        detectedDataDirectory_ = std::pair(bundleIdentifier, directory);
        return directory;
    };
    for (const QString& a : *entries) {
        const QString pathA = base + QLatin1Char('/') + a;
        if (auto locked = lockedDataDirectory(pathA, pids)) return remember(*locked);
        const auto inner = files.list(pathA);
        if (!inner) continue;
        for (const QString& b : *inner)
            if (auto locked = lockedDataDirectory(pathA + QLatin1Char('/') + b, pids)) return remember(*locked);
    }
    return std::nullopt;
}

QHash<QString, QImage> BrowserProfileBadges::loadProfileIcons() {
    const QDateTime now = platform_.clock().now();
    if (profileIconLoadDate_.isValid() && profileIconLoadDate_.msecsTo(now) < qint64(kIconCacheSeconds * 1000))
        return profileIconCache_;
    const Defaults& defaults = Defaults::standard();
    const QString storedPath = defaults.get(SettingsKeys::chromiumDataPath());
    std::optional<QString> basePath;
    if (!storedPath.isEmpty() && platform_.fileSystem().exists(storedPath + kStateFileName))
        basePath = storedPath;
    else
        basePath = detectChromiumDataPath(defaults.get(SettingsKeys::chromiumBundleId()));
    log(QStringLiteral("loadProfileIcons storedPath=%1 resolvedBasePath=%2")
            .arg(quoted(storedPath), basePath.value_or(QStringLiteral("nil"))));
    const auto finish = [this](QHash<QString, QImage> icons) {
        profileIconCache_ = std::move(icons);
        profileIconLoadDate_ = platform_.clock().now();
        return profileIconCache_;
    };
    if (!basePath) {
        log(QStringLiteral("No basePath found, returning empty icons"));
        return finish({});
    }
    const auto profiles = readProfiles(*basePath + kStateFileName);
    if (!profiles) return finish({});
    QHash<QString, QImage> icons;
    for (auto it = profiles->constBegin(); it != profiles->constEnd(); ++it) {
        const QString& folder = it.key();
        if (!isSafeProfileFolderName(folder)) {
            log(QStringLiteral("[%1] skipped: not a folder name").arg(folder.size() > 64 ? folder.left(64) : folder));
            continue;
        }
        const QString picturePath = *basePath + QLatin1Char('/') + folder + kPictureName;
        QImage image;
        if (const auto bytes = platform_.fileSystem().read(picturePath, kMaxPictureBytes))
            image.loadFromData(*bytes, "PNG");
        if (image.isNull()) {
            log(QStringLiteral("[%1] picture MISSING at %2 nameCount=%3").arg(folder, picturePath).arg(it->size()));
            continue;
        }
        log(QStringLiteral("[%1] picture LOADED ((%2, %3)) nameCount=%4")
                .arg(folder)
                .arg(image.width())
                .arg(image.height())
                .arg(it->size()));
        for (const QString& name : *it) icons.insert(name, image);
    }
    return finish(std::move(icons));
}

QStringList BrowserProfileBadges::parseProfileNameCandidates(const QString& description) {
    QStringList parts;
    const auto trimHorizontal = [](QStringView text) {
        qsizetype start = 0;
        qsizetype end = text.size();
        while (start < end && (text[start] == u' ' || text[start] == u'\t')) ++start;
        while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t')) --end;
        return text.mid(start, end - start).toString();
    };
    const qsizetype open = description.lastIndexOf(u'(');
    const qsizetype close = description.lastIndexOf(u')');
    if (open >= 0 && close >= 0 && open < close) {
        const QString before = trimHorizontal(QStringView(description).left(open));
        const QString inside = trimHorizontal(QStringView(description).mid(open + 1, close - open - 1));
        if (!before.isEmpty()) parts.append(before);
        if (!inside.isEmpty()) parts.append(inside);
    }
    if (description.startsWith(QLatin1StringView("Hi, "))) parts.append(description.mid(4));
    return parts;
}

std::optional<QImage> BrowserProfileBadges::profileIcon(const QString& description) {
    const QHash<QString, QImage> icons = loadProfileIcons();
    if (const auto it = icons.constFind(description); it != icons.constEnd()) {
        log(QStringLiteral("profileIcon exact match"));
        return *it;
    }
    const QStringList parts = parseProfileNameCandidates(description);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (const auto it = icons.constFind(parts[i]); it != icons.constEnd()) {
            log(QStringLiteral("profileIcon parsed match part=%1").arg(i));
            return *it;
        }
    }
    log(QStringLiteral("profileIcon NO match parsedParts=%1 cacheKeys=%2").arg(parts.size()).arg(icons.size()));
    return std::nullopt;
}

}  // namespace varomint
