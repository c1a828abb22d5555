#include "VaroMint_Pro/folders/FolderAccessState.h"

#include "Platform/files/FileSystem.h"
#include "VaroMint_Pro/folders/FolderContentEntry.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>

namespace varomint {

namespace {

constexpr qint64 kNoPermission = 257;

}  // namespace

FolderScanResult FolderScanResult::scanFolder(const platform::FileSystem& fs, const platform::Bundles& bundles,
                                              const QString& path) {
    if (!fs.exists(path)) return {FolderAccessState::missing, {}};
    const platform::Result<QStringList> names = fs.list(path);
    if (!names) {
        const bool refused = names.error().domain == u"NSCocoaErrorDomain" && names.error().code == kNoPermission;
        return {refused ? FolderAccessState::permissionDenied : FolderAccessState::missing, {}};
    }
    struct Dated {
        DockItem item;
        QDateTime date;
    };
    QList<Dated> entries;
    const QString prefix = path.endsWith(u'/') ? path : path + u'/';
    for (const QString& name : *names) {
        if (isHiddenEntryName(name)) continue;
        const QString entryPath = prefix + name;
        const platform::Result<platform::FileAttributes> attributes = fs.attributes(entryPath);
        const bool isDirectory = attributes && attributes->isDirectory;
        const QDateTime date = attributes && attributes->modified.isValid() ? attributes->modified : distantPast();
        entries.push_back({folderEntryItem(bundles, entryPath, isDirectory), date});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Dated& a, const Dated& b) { return a.date > b.date; });
    FolderScanResult result{FolderAccessState::accessible, {}};
    result.items.reserve(entries.size());
    for (Dated& entry : entries) result.items.push_back(std::move(entry.item));
    return result;
}

std::optional<int> itemCountBadgeValue(bool showsItemCountBadge, bool isFolder, FolderAccessState state,
                                       const std::optional<QList<DockItem>>& folderContents) {
    if (!showsItemCountBadge || !isFolder || state == FolderAccessState::permissionDenied || !folderContents)
        return std::nullopt;
    return int(folderContents->size());
}

bool showsItemCountBadge(const Defaults& defaults, const QString& path) {
    return defaults.get(SettingsKeys::folderBadgeEnabledPaths()).contains(path);
}

void setShowsItemCountBadge(const Defaults& defaults, const QString& path, bool shows) {
    QSet<QString> paths = defaults.get(SettingsKeys::folderBadgeEnabledPaths());
    if (shows == paths.contains(path)) return;
    if (shows)
        paths.insert(path);
    else
        paths.remove(path);
    defaults.set(SettingsKeys::folderBadgeEnabledPaths(), paths);
}

double FolderStatusBadge::diameter() const {
    const double scaled = 0.35 * iconSize;
    if (textSize <= 9) return std::max(scaled, 14.0);
    if (textSize > 18) return std::max(scaled, 23.0);
    return std::max(scaled, textSize + 5);
}

QString FolderStatusBadge::symbolName() const {
    switch (state) {
    case FolderAccessState::accessible: return {};
    case FolderAccessState::permissionDenied: return QStringLiteral("lock.fill");
    case FolderAccessState::missing: return QStringLiteral("questionmark");
    }
    return {};
}

}  // namespace varomint
