#pragma once

#include "Platform/workspace/RunningApplication.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

namespace platform {
class ProcessTableSnapshot;
}

namespace varomint {

class DockItem;

// How the dock joins what it shows (applications) with what the system reports (processes):
// application keys and names, where bundles lie, what a process was started by and with, and
// whether a running process stands for a pinned application. Static operations over
// process-wide caches, each behind its own lock; callable from any thread. The caches start
// afresh under a newly installed platform.
class AppRuntimeIdentity {
public:
    AppRuntimeIdentity() = delete;

    using App = platform::RunningApplicationRef;

    // --- Keys, names and locations ---

    // The bundle identifier when present and not empty, else the display name.
    static QString appKey(const App& app);
    // The bundle's display name when it has one, else the sanitized localized name (or "").
    static QString runningAppDisplayName(const App& app);
    // "CFBundleDisplayName", else "CFBundleName" of the bundle (sanitized, even when empty);
    // else the folder's name; absent when nothing gives a name.
    static std::optional<QString> bundleDisplayName(const QUrl& bundleURL);
    // Drops white space and format characters (Cf) from both ends; the inside stays.
    static QString sanitizedName(const QString& name);
    // A bundle exists at the URL and has exactly that identifier.
    static bool bundleIdentifierMatches(const QUrl& url, const QString& bundleIdentifier);
    // The stored path when its bundle has the identifier, else the workspace's choice.
    static std::optional<QUrl> preferredApplicationURL(const QString& bundleIdentifier,
                                                       const std::optional<QString>& storedPath);
    // preferredApplicationURL, else a search of the application folders, cached. A miss is
    // looked for again once kApplicationSearchRetryAfter has passed.
    static std::optional<QUrl> applicationURL(const QString& bundleIdentifier, const std::optional<QString>& storedPath);
    // The user's application folders, then the computer's; the first ".app" bundle with the
    // identifier, packages and hidden files not entered.
    static std::optional<QUrl> searchApplicationFolders(const QString& bundleIdentifier);

    // --- Process roots and launch arguments ---

    struct PassthroughRoot {
        QString bundleIdentifier;  // never empty
        QUrl bundleURL;
        bool operator==(const PassthroughRoot&) const = default;
    };
    struct CoalitionRootEntry {
        std::optional<PassthroughRoot> root;  // absent: a cached "no root"
        std::optional<qint64> rootPID;
        std::optional<QDateTime> rootStartTime;
    };
    struct CoalitionCandidate {
        PassthroughRoot root;
        qint64 pid = 0;
        std::optional<QDateTime> startTime;
    };

    // The application a launcher, wrapper or background agent without a dock presence stands
    // for: by the parent chain, else by the resource coalition. Cached per application object.
    static std::optional<PassthroughRoot> passthroughRoot(const App& app);
    static std::optional<PassthroughRoot> parentChainRoot(const App& app);
    // Cached per coalition; no "no root" answer is kept for an application younger than 15 s.
    static std::optional<PassthroughRoot> coalitionRoot(const App& app);
    static std::optional<CoalitionCandidate> findCoalitionRoot(quint64 coalition, const App& app);
    static bool isCoalitionEntryValid(const CoalitionRootEntry& entry);
    // The innermost ".app" bundle around the process's executable, with its identifier.
    static std::optional<PassthroughRoot> bundleRootForProcess(qint64 pid);
    static QList<qint64> allProcessIdentifiers();
    static bool isDescendant(qint64 pid, qint64 ancestor);
    static std::optional<qint64> parentProcessIdentifier(qint64 pid);
    static std::optional<QDateTime> processStartDate(qint64 pid);
    // The launch arguments, the program path first; empty strings left out. Never logged,
    // never stored: they may hold secrets.
    static QStringList processArguments(qint64 pid);
    // The browser profile names given with "-P", "--profile" or "--profile-directory", at least
    // eight identifier characters long, each once.
    static QStringList profileIdentifiers(const QStringList& arguments);
    static bool containsNonIdentifierCharacters(const QString& text);

    // --- Wrapper application manifests ---

    struct ParallManifest {
        QString targetBundleIdentifier;  // never empty
        std::optional<QString> dataStoragePath;
        bool operator==(const ParallManifest&) const = default;
    };
    // "Contents/Info.plist" of the wrapper bundle; trusted for 30 s, then re-read only when
    // its modification date changed.
    static std::optional<ParallManifest> readParallManifest(const QString& wrapperPath);
    // The manifest of a pinned wrapper: at its stored path when that exists, else where its key
    // is installed.
    static std::optional<ParallManifest> pinnedManifest(const QString& pinnedKey, const std::optional<QString>& storedPath);
    // Whether the running application is the target a pinned wrapper started.
    static bool resolve(const QString& pinnedKey, const std::optional<QString>& storedPath, const App& app);

    // --- Representation ---

    struct RepresentedApplication {
        QString bundleIdentifier;
        QString name;
        QUrl bundleURL;
    };
    // The application item the process stands for in the dock.
    static std::optional<DockItem> representation(const App& app, const std::optional<QString>& givenName = {},
                                                  bool useURLCache = false);
    static std::optional<RepresentedApplication> representedApplication(const App& app, bool useURLCache);
    // Whether the process stands for the pinned application through an indirect relation
    // (profile copy, wrapper, root); key equality is not part of it. Cached per application
    // object; a verdict made while the process is younger than 15 s is made again later.
    static bool represents(const QString& pinnedKey, const std::optional<QString>& storedPath, const App& app);
    static bool evaluateRepresentation(const QString& pinnedKey, const std::optional<QString>& storedPath, const App& app);
    static bool profileSuffixMatches(const QString& pinnedKey, const std::optional<QString>& storedPath,
                                     const QString& processKey, const App& app);
    static bool representsIndirectly(const std::optional<DockItem>& item, const App& app);

    // --- Matching pinned items to running applications ---

    static App matchingRunningApp(const DockItem& item, const QList<App>& apps, const QSet<qint64>& excluded);
    // Each process serves at most one item; indirect matches take their processes first.
    static QHash<QString, App> matchRunningApps(const QList<DockItem>& items, const QList<App>& apps);
    static QSet<qint64> matchedProcessIdentifiers(const QList<DockItem>& items, const QList<App>& apps,
                                                  bool includeGroups);
    static QSet<qint64> representingProcessIdentifiers(const QList<DockItem>& items, const QList<App>& apps);
    static QList<DockItem> flattenedAppItems(const DockItem& item, bool includeGroups);

    // Empties every cache (a settings import, tests of the cache rules).
    static void resetCaches();

    // One look at the process table for a whole pass of these rules (a resolution of the dock's
    // icons): while it lasts, the rules on this thread read each process's record, executable
    // and arguments once, however often they ask. A pass inside another uses the outer one's.
    class ProcessPass {
    public:
        ProcessPass();
        ~ProcessPass();
        ProcessPass(const ProcessPass&) = delete;
        ProcessPass& operator=(const ProcessPass&) = delete;

    private:
        std::unique_ptr<platform::ProcessTableSnapshot> snapshot_;
    };
};

}  // namespace varomint
