#pragma once

#include "Platform/ax/AXElement.h"
#include "Platform/core/Platform.h"
#include "Quellarix/dock/CachedDockElement.h"
#include "Quellarix/dock/DockAppKey.h"
#include "Quellarix/dock/DockBadgeRefreshChanges.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace platform {
class RunningApplication;
}  // namespace platform

namespace quellarix {

// The badge labels the system Dock shows on its application items, per process and per
// application identity, read from the Dock's accessibility tree without an observer. A label
// is the trimmed badge text; "" is a badge without a count; no label is no badge. A desktop
// without the system Dock (Linux) has the counts applications send to its launcher instead,
// by desktop id, each shown while an application of that id runs.
//
// Synchronous and safe from any thread: the facade runs the refreshes on its serial queue
// "com.quellarix.badge" while the main thread reads labels. Each map access holds the lock for
// that step alone; no accessibility read ever happens under it, so a reader on the main thread
// never waits for the Dock.
class DockBadgeStore {
public:
    using Cache = QHash<DockAppKey, CachedDockElement>;

    // The outcome of combining the labels of several Dock items.
    struct AgreedLabel {
        enum class Outcome { none, label, conflict };
        Outcome outcome = Outcome::none;
        QString label;  // for Outcome::label

        static AgreedLabel none() { return {}; }
        static AgreedLabel of(QString text) { return {Outcome::label, std::move(text)}; }
        static AgreedLabel conflict() { return {Outcome::conflict, {}}; }
        // The label it stores: the text for a label, nothing for none and conflict.
        std::optional<QString> stored() const {
            return outcome == Outcome::label ? std::optional<QString>(label) : std::nullopt;
        }
        bool operator==(const AgreedLabel&) const = default;
    };

    // The element cache is rebuilt at most this often unless invalidated.
    static constexpr double kRebuildInterval = 2.0;  // seconds

    explicit DockBadgeStore(platform::Platform& platform = platform::Platform::current());
    DockBadgeStore(const DockBadgeStore&) = delete;
    DockBadgeStore& operator=(const DockBadgeStore&) = delete;

    // --- Lookups ---
    std::optional<QString> badgeForPID(qint32 pid) const;
    // Trimmed; none for an empty identifier.
    std::optional<QString> badgeForBundleIdentifier(const QString& bundleIdentifier) const;
    std::optional<QString> badgeForBundleURL(const QUrl& url) const;

    // --- Removal ---
    void removeBadgeForPID(qint32 pid);
    // Empties both label maps (not the element cache); the pids that had a label.
    QSet<qint32> removeAllBadges();
    void invalidateElementCache();

    // --- Refreshes from the Dock; true when the stored label changed ---
    bool refreshBadgeForPID(qint32 pid);
    bool refreshBadgeForBundleIdentifier(const QString& bundleIdentifier);
    bool refreshBadgeForBundleURL(const QUrl& url);
    // The badge poll's batch refresh; walks the Dock only when the cache is empty.
    DockBadgeRefreshChanges refreshBadges(const QList<qint32>& pids, const QList<QString>& bundleIdentifiers,
                                          const QList<QUrl>& urls);

    // --- Direct writes; true when the entry changed ---
    bool setPIDBadge(qint32 pid, const std::optional<QString>& label);
    bool setIdentityBadge(const QList<DockAppKey>& keys, const std::optional<QString>& label);

    // --- The Dock tree ---
    // Refills the cache from the Dock's first list; nothing within 2 s of the last rebuild, and
    // nothing (the old cache kept) when the Dock or its list cannot be read.
    void rebuildElementCache();
    Cache cachedDockElements() const;
    double lastRebuildTime() const;

    // Bundle identifier, bundle path, localized name; each left out when missing.
    QList<DockAppKey> identityKeys(const platform::RunningApplication& application) const;
    // From the item's "AXURL" (bundle identifier, path) and "AXTitle" (localized name).
    QList<DockAppKey> dockItemIdentityKeys(const platform::AXElement& item) const;
    // The one element of the first key whose entry holds exactly one; ambiguous keys never decide.
    static std::optional<platform::AXElement> uniqueCachedElement(const QList<DockAppKey>& keys, const Cache& cache);
    // The elements of the first key with any.
    static std::optional<QList<platform::AXElement>> cachedElements(const QList<DockAppKey>& keys, const Cache& cache);

    // The item's "AXStatusLabel", normalised; none when it cannot be read or is no text.
    static std::optional<QString> readLabel(const platform::AXElement& item);
    static AgreedLabel agreedLabel(const QList<platform::AXElement>& items);

    // --- Labels and counts ---
    static QString normalizeBadgeLabel(const QString& raw);
    static bool isGenericNotificationLabel(const QString& text);
    static std::optional<qint64> badgeCount(const QString& label);
    // The whole text as a number of the current locale (grouping allowed, fraction truncated).
    static std::optional<qint64> parseLocalizedInteger(const QString& text);
    // The standardized file path of the URL, trimmed; none when empty.
    static std::optional<QString> bundlePathValue(const QUrl& url);

private:
    // What a process's identity read at the last batch refresh, the keys made of it and the Dock
    // item they matched in the element cache of `cacheVersion`: a poll that finds the same
    // identity and cache makes no keys and looks nothing up again. `application` is the launch
    // it was read from; holding it keeps a later launch under the pid from sharing its address.
    struct ProcessIdentity {
        std::optional<QString> bundleIdentifier;
        std::optional<QUrl> bundleURL;
        std::optional<QString> localizedName;
        QList<DockAppKey> keys;
        quint64 cacheVersion = 0;
        std::optional<platform::AXElement> element;
        quint64 refresh = 0;  // the last batch refresh that asked for the process
        std::shared_ptr<platform::RunningApplication> application;
        // The label the last batch refresh wrote for the process, when `labelChanges_` was
        // `writtenAt` after the write.
        std::optional<std::optional<QString>> written;
        quint64 writtenAt = 0;
    };

    // With lock_ held.
    bool setPIDBadgeLocked(qint32 pid, const std::optional<QString>& label);
    bool setIdentityBadgeLocked(const QList<DockAppKey>& keys, const std::optional<QString>& label);
    // The batch refresh's write of one process's label under its pid and its keys.
    void writeProcessLabelLocked(qint32 pid, ProcessIdentity& identity, const std::optional<QString>& label,
                                 bool& pidChanged, bool& identityChanged);
    static QList<DockAppKey> keysOf(const std::optional<QString>& bundleIdentifier,
                                    const std::optional<QUrl>& bundleURL, const std::optional<QString>& localizedName);
    std::optional<platform::AXElement> uniqueCachedElementLocked(const QList<DockAppKey>& keys) const;
    std::optional<QList<platform::AXElement>> cachedElementsLocked(const QList<DockAppKey>& keys) const;
    bool removeIdentityBadges(const QList<DockAppKey>& keys);
    bool refreshIdentity(const DockAppKey& key);

    // Whether labels come from the desktop's launcher: a desktop without the system Dock.
    bool readsLauncher() const;
    // The launcher's label for an application of these identity keys (its desktop id).
    std::optional<QString> launcherLabel(const QList<DockAppKey>& keys) const;
    // The label of the first running application that has the key; none when none runs.
    std::optional<QString> runningLauncherLabel(const DockAppKey& key) const;

    platform::Platform& platform_;
    mutable std::mutex lock_;
    QHash<qint32, QString> badges_;
    QHash<DockAppKey, QString> identityBadges_;
    Cache cachedDockElements_;
    double lastRebuildTime_ = 0;
    // Bumped by invalidation, so a rebuild that read the Dock meanwhile does not put back a
    // cache the caller meant to drop.
    quint64 cacheGeneration_ = 0;
    // Bumped whenever the element cache changes; a process's remembered item is of one version.
    quint64 cacheVersion_ = 1;
    // Bumped by every change of either label map.
    quint64 labelChanges_ = 0;

    // Batch refreshes only; held for a whole one, never by a label reader.
    std::mutex identitiesLock_;
    std::unordered_map<qint32, ProcessIdentity> identities_;
    quint64 refreshes_ = 0;
};

}  // namespace quellarix
