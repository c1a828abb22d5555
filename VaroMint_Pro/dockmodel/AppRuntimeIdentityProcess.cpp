#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/process/ProcessTableSnapshot.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentityCaches.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <chrono>
#include <cstring>

namespace varomint {

namespace {

using ActivationPolicy = platform::RunningApplication::ActivationPolicy;

constexpr int kMaxParentChainSteps = 16;
constexpr int kMaxDescendantSteps = 32;
constexpr qsizetype kPassthroughCacheLimit = 1024;
constexpr qsizetype kCoalitionCacheLimit = 256;
// A process this young may not have its launcher's coalition partner yet: "no root" is not kept.
constexpr std::chrono::seconds kYoungProcessAge{15};
constexpr int kMinProfileIdentifierLength = 8;

constexpr QLatin1StringView kApplicationExtension{"app"};
constexpr QLatin1StringView kBundleExecutableMarker{".app/Contents/MacOS/"};
constexpr QLatin1StringView kFrameworkMarker{".framework/"};

struct PassthroughEntry {
    AppRuntimeIdentity::App app;  // held so that the identity cannot be taken by a new object
    std::optional<AppRuntimeIdentity::PassthroughRoot> root;
};

ProcessWideCache<QHash<const platform::RunningApplication*, PassthroughEntry>>& passthroughCache() {
    static ProcessWideCache<QHash<const platform::RunningApplication*, PassthroughEntry>> cache;
    return cache;
}

ProcessWideCache<QHash<quint64, AppRuntimeIdentity::CoalitionRootEntry>>& coalitionCache() {
    static ProcessWideCache<QHash<quint64, AppRuntimeIdentity::CoalitionRootEntry>> cache;
    return cache;
}

// The pass this thread is in, if any.
thread_local const platform::ProcessInfo* passTable = nullptr;

const platform::ProcessInfo& processes() {
    return passTable ? *passTable : platform::Platform::current().processInfo();
}

std::optional<QString> nonEmpty(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return std::nullopt;
    return text;
}

// The innermost enclosing ".app" folder of a path, walking up one component at a time.
std::optional<QString> enclosingApplicationBundle(const QString& executablePath) {
    QString path = QDir::cleanPath(executablePath);
    while (path.size() > 1 && QFileInfo(path).suffix() != kApplicationExtension) {
        const qsizetype slash = path.lastIndexOf(u'/');
        path = slash <= 0 ? QStringLiteral("/") : path.left(slash);
    }
    if (QFileInfo(path).suffix() != kApplicationExtension) return std::nullopt;
    return path;
}

std::optional<AppRuntimeIdentity::PassthroughRoot> rootOfBundle(const QString& bundlePath) {
    const std::optional<platform::Bundle> bundle = platform::Platform::current().bundles().bundleAt(bundlePath);
    if (!bundle) return std::nullopt;
    const std::optional<QString> identifier = nonEmpty(bundle->bundleIdentifier());
    if (!identifier) return std::nullopt;
    return AppRuntimeIdentity::PassthroughRoot{*identifier, QUrl::fromLocalFile(bundlePath)};
}

// A running application object can be a root when it has no dock presence of its own and names
// an application bundle.
std::optional<AppRuntimeIdentity::PassthroughRoot> rootOfRunningApp(const platform::RunningApplicationRef& app) {
    if (app->activationPolicy() == ActivationPolicy::regular) return std::nullopt;
    const std::optional<QString> identifier = nonEmpty(app->bundleIdentifier());
    const std::optional<QUrl> url = app->bundleURL();
    if (!identifier || !url) return std::nullopt;
    return AppRuntimeIdentity::PassthroughRoot{*identifier, *url};
}

}  // namespace

namespace identity_detail {
void resetProcessCaches() {
    passthroughCache().clear();
    coalitionCache().clear();
}
}  // namespace identity_detail

AppRuntimeIdentity::ProcessPass::ProcessPass() {
    if (passTable) return;
    snapshot_ = std::make_unique<platform::ProcessTableSnapshot>(platform::Platform::current().processInfo());
    passTable = snapshot_.get();
}

AppRuntimeIdentity::ProcessPass::~ProcessPass() {
    if (snapshot_) passTable = nullptr;
}

std::optional<qint64> AppRuntimeIdentity::parentProcessIdentifier(qint64 pid) {
    const std::optional<platform::ProcessInfo::ProcessRecord> record = processes().processRecord(pid);
    if (!record || record->parentPid <= 0) return std::nullopt;
    return record->parentPid;
}

std::optional<QDateTime> AppRuntimeIdentity::processStartDate(qint64 pid) {
    const std::optional<platform::ProcessInfo::ProcessRecord> record = processes().processRecord(pid);
    if (!record || record->startSeconds == 0) return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(record->startSeconds * 1000 + record->startMicroseconds / 1000, Qt::UTC);
}

QStringList AppRuntimeIdentity::processArguments(qint64 pid) {
    const std::optional<QByteArray> area = processes().argumentArea(pid);
    if (!area || area->size() < qsizetype(sizeof(qint32))) return {};
    qint32 count = 0;
    std::memcpy(&count, area->constData(), sizeof count);
    if (count <= 0) return {};
    const qsizetype size = area->size();
    qsizetype at = area->indexOf('\0', sizeof count);  // the end of the executable path
    if (at < 0) return {};
    while (at < size && area->at(at) == '\0') ++at;
    if (at >= size) return {};
    QStringList arguments;
    for (qint32 taken = 0; taken < count && at < size; ++taken) {
        qsizetype end = area->indexOf('\0', at);
        if (end < 0) end = size;
        // Empty strings count towards the number but are left out.
        if (end > at) arguments.push_back(QString::fromUtf8(area->constData() + at, end - at));
        at = end + 1;
    }
    return arguments;
}

bool AppRuntimeIdentity::containsNonIdentifierCharacters(const QString& text) {
    for (const char32_t scalar : text.toUcs4()) {
        if (QChar::isLetterOrNumber(scalar) || QChar::isMark(scalar)) continue;
        if (scalar == U'-' || scalar == U'.' || scalar == U'_') continue;
        return true;
    }
    return false;
}

QStringList AppRuntimeIdentity::profileIdentifiers(const QStringList& arguments) {
    static const QStringList kValueOptions{QStringLiteral("-P"), QStringLiteral("--profile"),
                                           QStringLiteral("--profile-directory")};
    static const QString kProfilePrefix = QStringLiteral("--profile=");
    static const QString kDirectoryPrefix = QStringLiteral("--profile-directory=");
    QStringList kept;
    const auto consider = [&kept](const QString& candidate) {
        if (candidate.size() < kMinProfileIdentifierLength || containsNonIdentifierCharacters(candidate)) return;
        if (!kept.contains(candidate)) kept.push_back(candidate);
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (kValueOptions.contains(argument) && i + 1 < arguments.size()) {
            consider(arguments[i + 1]);
            continue;
        }
        if (argument.startsWith(kProfilePrefix)) consider(argument.mid(kProfilePrefix.size()));
        if (argument.startsWith(kDirectoryPrefix)) consider(argument.mid(kDirectoryPrefix.size()));
    }
    return kept;
}

std::optional<AppRuntimeIdentity::PassthroughRoot> AppRuntimeIdentity::bundleRootForProcess(qint64 pid) {
    const std::optional<QString> executable = processes().executablePath(pid);
    if (!executable || executable->isEmpty()) return std::nullopt;
    const std::optional<QString> bundle = enclosingApplicationBundle(*executable);
    if (!bundle) return std::nullopt;
    return rootOfBundle(*bundle);
}

std::optional<AppRuntimeIdentity::PassthroughRoot> AppRuntimeIdentity::parentChainRoot(const App& app) {
    if (!app) return std::nullopt;
    const std::optional<QString> ownIdentifier = app->bundleIdentifier();
    qint64 current = app->processIdentifier();
    QSet<qint64> visited{current};
    platform::Workspace& workspace = platform::Platform::current().workspace();
    for (int step = 0; step < kMaxParentChainSteps; ++step) {
        const std::optional<qint64> parent = parentProcessIdentifier(current);
        // The kernel and the system's first process end the walk.
        if (!parent || *parent < 2) return std::nullopt;
        if (visited.contains(*parent)) return std::nullopt;
        visited.insert(*parent);
        current = *parent;
        if (const platform::RunningApplicationRef parentApp = workspace.runningApplication(qint32(*parent))) {
            std::optional<PassthroughRoot> root = rootOfRunningApp(parentApp);
            if (!root || (ownIdentifier && *ownIdentifier == root->bundleIdentifier)) continue;
            if (QFileInfo(root->bundleURL.toLocalFile()).suffix() != kApplicationExtension) continue;
            return root;
        }
        std::optional<PassthroughRoot> root = bundleRootForProcess(*parent);
        if (!root || (ownIdentifier && *ownIdentifier == root->bundleIdentifier)) continue;
        return root;
    }
    return std::nullopt;
}

QList<qint64> AppRuntimeIdentity::allProcessIdentifiers() {
    QList<qint64> pids = processes().allPids();
    pids.removeIf([](qint64 pid) { return pid <= 0; });
    return pids;
}

bool AppRuntimeIdentity::isDescendant(qint64 pid, qint64 ancestor) {
    QSet<qint64> visited{pid};
    qint64 current = pid;
    for (int step = 0; step < kMaxDescendantSteps; ++step) {
        const std::optional<qint64> parent = parentProcessIdentifier(current);
        if (!parent || *parent < 2) return false;
        if (*parent == ancestor) return true;
        if (visited.contains(*parent)) return false;
        visited.insert(*parent);
        current = *parent;
    }
    return false;
}

std::optional<AppRuntimeIdentity::CoalitionCandidate> AppRuntimeIdentity::findCoalitionRoot(quint64 coalition,
                                                                                          const App& app) {
    if (!app || coalition == 0) return std::nullopt;
    const qint64 ownPid = app->processIdentifier();
    std::optional<QString> ownBundle;
    if (const std::optional<QUrl> url = app->bundleURL()) ownBundle = QDir::cleanPath(url->toLocalFile());
    platform::Workspace& workspace = platform::Platform::current().workspace();

    std::optional<CoalitionCandidate> best;
    for (const qint64 pid : allProcessIdentifiers()) {
        if (pid == ownPid) continue;
        if (processes().coalition(pid).value_or(0) != coalition) continue;
        const std::optional<QString> executable = processes().executablePath(pid);
        if (!executable || executable->isEmpty()) continue;
        if (!executable->contains(kBundleExecutableMarker) || executable->contains(kFrameworkMarker)) continue;
        if (isDescendant(pid, ownPid)) continue;
        const std::optional<QString> bundle = enclosingApplicationBundle(*executable);
        if (!bundle) continue;
        if (ownBundle && (*bundle == *ownBundle || bundle->startsWith(*ownBundle + u'/') ||
                          ownBundle->startsWith(*bundle + u'/')))
            continue;
        std::optional<PassthroughRoot> root;
        if (const platform::RunningApplicationRef other = workspace.runningApplication(qint32(pid)))
            root = rootOfRunningApp(other);
        else
            root = bundleRootForProcess(pid);
        if (!root) continue;
        CoalitionCandidate candidate{*root, pid, processStartDate(pid)};
        // The earliest started wins; one without a start date never displaces another.
        if (!best || (candidate.startTime && (!best->startTime || *candidate.startTime < *best->startTime)))
            best = std::move(candidate);
    }
    return best;
}

bool AppRuntimeIdentity::isCoalitionEntryValid(const CoalitionRootEntry& entry) {
    if (!entry.root) return true;
    if (!entry.rootPID) return false;
    if (!processes().exists(*entry.rootPID)) return false;
    // A reused process id has another start date.
    return processStartDate(*entry.rootPID) == entry.rootStartTime;
}

std::optional<AppRuntimeIdentity::PassthroughRoot> AppRuntimeIdentity::coalitionRoot(const App& app) {
    if (!app) return std::nullopt;
    const std::optional<quint64> coalition = processes().coalition(app->processIdentifier());
    if (!coalition || *coalition == 0) return std::nullopt;
    const std::optional<CoalitionRootEntry> cached =
        coalitionCache().with([&](auto& map) -> std::optional<CoalitionRootEntry> {
            const auto it = map.constFind(*coalition);
            if (it == map.constEnd()) return std::nullopt;
            return *it;
        });
    if (cached) {
        // Validity asks the process table; that runs outside the lock.
        if (isCoalitionEntryValid(*cached)) return cached->root;
        coalitionCache().with([&](auto& map) { return map.remove(*coalition); });
    }
    const std::optional<CoalitionCandidate> found = findCoalitionRoot(*coalition, app);
    const std::optional<QDateTime> started = processStartDate(app->processIdentifier());
    const QDateTime now = platform::Platform::current().clock().now();
    const bool oldEnough = started && started->msecsTo(now) >= std::chrono::milliseconds(kYoungProcessAge).count();
    if (found || oldEnough) {
        coalitionCache().with([&](auto& map) {
            if (map.size() > kCoalitionCacheLimit) map.clear();
            CoalitionRootEntry entry;
            if (found) entry = {found->root, found->pid, found->startTime};
            map.insert(*coalition, entry);
            return 0;
        });
    }
    if (!found) return std::nullopt;
    return found->root;
}

std::optional<AppRuntimeIdentity::PassthroughRoot> AppRuntimeIdentity::passthroughRoot(const App& app) {
    if (!app) return std::nullopt;
    const platform::RunningApplication* identity = app.get();
    const std::optional<std::optional<PassthroughRoot>> cached =
        passthroughCache().with([&](auto& map) -> std::optional<std::optional<PassthroughRoot>> {
            const auto it = map.constFind(identity);
            if (it == map.constEnd()) return std::nullopt;
            return it->root;
        });
    if (cached) return *cached;
    std::optional<PassthroughRoot> root = parentChainRoot(app);
    if (!root) root = coalitionRoot(app);
    // A young process without a root may still gain one (its launcher's coalition partner
    // appears later): its answer is not kept, so the next call looks again.
    const std::optional<QDateTime> started = processStartDate(app->processIdentifier());
    const QDateTime now = platform::Platform::current().clock().now();
    const bool young = !started || started->msecsTo(now) < std::chrono::milliseconds(kYoungProcessAge).count();
    if (root || !young) {
        passthroughCache().with([&](auto& map) {
            if (map.size() > kPassthroughCacheLimit) map.clear();
            map.insert(identity, PassthroughEntry{app, root});
            return 0;
        });
    }
    return root;
}

}  // namespace varomint
