#include "Quellarix/badges/BadgeEngine.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/launcher/LauncherBadges.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/dock/DockAccessibility.h"
#include "Quellarix/dock/DockBadgeStore.h"
#include "Quellarix/facade/AppBadgeState.h"
#include "Quellarix/facade/AppWindowStates.h"
#include "Quellarix/system/Logger.h"

#include <QStringList>

#include <algorithm>

namespace quellarix {

namespace {

platform::Duration seconds(double value) {
    return std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(value));
}

QString bracketed(QStringList items) {
    return u'[' + items.join(QStringLiteral(", ")) + u']';
}

QString quoted(const QSet<QString>& values) {
    QStringList items;
    for (const QString& value : values) items.append(u'"' + value + u'"');
    return bracketed(items);
}

QString listed(const QSet<qint32>& pids) {
    QStringList items;
    for (const qint32 pid : pids) items.append(QString::number(pid));
    return bracketed(items);
}

QUrl standardized(const QUrl& url) { return url.adjusted(QUrl::NormalizePathSegments | QUrl::StripTrailingSlash); }

// The text of a bundlePath key: the store's own form of the path, so lookups agree with it.
QString bundlePathText(const QUrl& url) {
    const QUrl clean = standardized(url);
    return DockBadgeStore::bundlePathValue(clean).value_or(clean.toLocalFile());
}

// A poll reads every key; the read after a wake reads the tracked pids only, with the Dock's
// items looked up afresh, and logs nothing.
enum class Batch { poll, afterWake };

struct BatchKeys {
    QList<qint32> pids;
    QList<QString> bundleIdentifiers;
    QList<QUrl> bundleURLs;
};

// Reads the keys on the badge queue; `applyOnMain` gets the changes on the main queue while
// `alive` holds.
void readBatch(platform::Queue& badgeQueue, platform::Queue& main, std::shared_ptr<DockBadgeStore> store,
               std::weak_ptr<bool> alive, Batch batch, BatchKeys keys,
               std::function<void(const DockBadgeRefreshChanges&)> applyOnMain) {
    badgeQueue.post([store = std::move(store), alive = std::move(alive), &main, batch, keys = std::move(keys),
                     applyOnMain = std::move(applyOnMain)] {
        // The Dock may have rebuilt its items during sleep: read them afresh.
        if (batch == Batch::afterWake) store->invalidateElementCache();
        const DockBadgeRefreshChanges changes = store->refreshBadges(keys.pids, keys.bundleIdentifiers, keys.bundleURLs);
        if (batch == Batch::poll && !changes.isEmpty())
            Logger::debug(QStringLiteral("Badge poll found changes"),
                          QStringLiteral("pids=%1 bundleIdentifiers=%2 bundlePaths=%3")
                              .arg(listed(changes.pids), quoted(changes.bundleIdentifiers), quoted(changes.bundlePaths)));
        main.post([alive, applyOnMain, changes] {
            if (!alive.expired()) applyOnMain(changes);
        });
    });
}

}  // namespace

BadgeEngine::BadgeEngine(platform::Platform& platform, std::shared_ptr<DockBadgeStore> store,
                         AppWindowStates& windowStates, TrackedPIDs trackedPIDs)
    : platform_(platform),
      store_(std::move(store)),
      badgeQueue_(platform_.executor().serial(QString(dock::kBadgeQueueLabel), platform::QoS::userInitiated)),
      windowStates_(windowStates),
      trackedPIDs_(std::move(trackedPIDs)),
      launcherChanges_(platform_.launcherBadges().observe(
          mainQueue(), [this](const QString& desktopId) { refreshLauncherEntry(desktopId); })) {}

BadgeEngine::~BadgeEngine() { pollTimer_.invalidate(); }

platform::Queue& BadgeEngine::mainQueue() const { return platform_.executor().main(); }

// --- Per-bundle badge state ---

std::shared_ptr<AppBadgeState> BadgeEngine::stateForBundleIdentifier(const QString& bundleIdentifier) {
    const AppBadgeLookup lookup = AppBadgeLookup::bundleIdentifier(bundleIdentifier);
    if (const auto existing = states_.value(lookup)) return existing;
    auto state = std::make_shared<AppBadgeState>(bundleIdentifier, std::nullopt, lookup, store_);
    states_.insert(lookup, state);
    refreshBundleIdentifier(bundleIdentifier);
    return state;
}

std::shared_ptr<AppBadgeState> BadgeEngine::stateForBundleURL(const QUrl& url) {
    const QUrl clean = standardized(url);
    const AppBadgeLookup lookup = AppBadgeLookup::bundlePath(bundlePathText(clean));
    if (const auto existing = states_.value(lookup)) return existing;
    const auto bundle = platform_.bundles().bundleAt(clean.toLocalFile());
    auto state = std::make_shared<AppBadgeState>(bundle ? bundle->bundleIdentifier() : std::nullopt, clean, lookup,
                                                 store_);
    states_.insert(lookup, state);
    refreshBundleURL(clean);
    return state;
}

void BadgeEngine::bumpState(const AppBadgeLookup& lookup) {
    if (const auto state = states_.value(lookup)) state->bumpBadgeVersion();
}

void BadgeEngine::applyChanges(const DockBadgeRefreshChanges& changes) {
    for (const qint32 pid : changes.pids) windowStates_.bumpBadgeVersion(pid);
    for (const QString& identifier : changes.bundleIdentifiers) bumpState(AppBadgeLookup::bundleIdentifier(identifier));
    for (const QString& path : changes.bundlePaths) bumpState(AppBadgeLookup::bundlePath(path));
}

void BadgeEngine::refreshLauncherEntry(const QString& desktopId) {
    if (!pollTimer_.isValid()) return;
    for (const auto& app : platform_.workspace().runningApplications())
        if (app && app->bundleIdentifier() == desktopId) refreshPID(app->processIdentifier());
    for (auto it = states_.cbegin(); it != states_.cend(); ++it) {
        if (it.key().kind == AppBadgeLookup::Kind::bundleIdentifier) {
            if (it.key().value == desktopId) refreshBundleIdentifier(desktopId);
        } else {
            refreshBundleURL(QUrl::fromLocalFile(it.key().value));
        }
    }
}

// --- The store's bookkeeping ---

void BadgeEngine::invalidateElementCache() { store_->invalidateElementCache(); }

void BadgeEngine::forget(qint32 pid) {
    store_->removeBadgeForPID(pid);
    store_->invalidateElementCache();
}

// --- Single refreshes ---

void BadgeEngine::refreshPID(qint32 pid) {
    if (!trackingEnabled_) return;
    std::optional<QString> bundleIdentifier;
    std::optional<QString> bundlePath;
    if (const auto app = platform_.workspace().runningApplication(pid)) {
        bundleIdentifier = app->bundleIdentifier();
        if (const auto url = app->bundleURL()) bundlePath = bundlePathText(*url);
    }
    const std::shared_ptr<DockBadgeStore> store = store_;
    const std::weak_ptr<bool> alive = alive_;
    platform::Queue& main = mainQueue();
    badgeQueue_.post([store, alive, this, &main, pid, bundleIdentifier, bundlePath] {
        if (!store->refreshBadgeForPID(pid)) return;
        Logger::debug(QStringLiteral("Badge changed"), QStringLiteral("pid=%1").arg(pid));
        main.post([alive, this, pid, bundleIdentifier, bundlePath] {
            if (alive.expired() || !trackingEnabled_) return;
            windowStates_.bumpBadgeVersion(pid);
            if (bundleIdentifier) bumpState(AppBadgeLookup::bundleIdentifier(*bundleIdentifier));
            if (bundlePath) bumpState(AppBadgeLookup::bundlePath(*bundlePath));
        });
    });
}

void BadgeEngine::refreshBundleIdentifier(const QString& bundleIdentifier) {
    if (!trackingEnabled_) return;
    const std::shared_ptr<DockBadgeStore> store = store_;
    const std::weak_ptr<bool> alive = alive_;
    platform::Queue& main = mainQueue();
    const AppBadgeLookup lookup = AppBadgeLookup::bundleIdentifier(bundleIdentifier);
    badgeQueue_.post([store, alive, this, &main, lookup] {
        if (!store->refreshBadgeForBundleIdentifier(lookup.value)) return;
        Logger::debug(QStringLiteral("Badge changed"), lookup.description());
        main.post([alive, this, lookup] {
            if (!alive.expired() && trackingEnabled_) bumpState(lookup);
        });
    });
}

void BadgeEngine::refreshBundleURL(const QUrl& url) {
    if (!trackingEnabled_) return;
    const QUrl clean = standardized(url);
    const AppBadgeLookup lookup = AppBadgeLookup::bundlePath(bundlePathText(clean));
    const std::shared_ptr<DockBadgeStore> store = store_;
    const std::weak_ptr<bool> alive = alive_;
    platform::Queue& main = mainQueue();
    badgeQueue_.post([store, alive, this, &main, clean, lookup] {
        if (!store->refreshBadgeForBundleURL(clean)) return;
        Logger::debug(QStringLiteral("Badge changed"), lookup.description());
        main.post([alive, this, lookup] {
            if (!alive.expired() && trackingEnabled_) bumpState(lookup);
        });
    });
}

// --- The poll ---

QList<qint32> BadgeEngine::pollPIDs(bool withStatePIDs) const {
    QList<qint32> pids = trackedPIDs_();
    if (withStatePIDs)
        for (const qint32 pid : windowStates_.pids())
            if (!pids.contains(pid)) pids.append(pid);
    return pids;
}

QList<QString> BadgeEngine::bundleIdentifiers() const {
    QList<QString> identifiers;
    for (auto it = states_.cbegin(); it != states_.cend(); ++it)
        if (it.key().kind == AppBadgeLookup::Kind::bundleIdentifier) identifiers.append(it.key().value);
    return identifiers;
}

QList<QUrl> BadgeEngine::bundleURLs() const {
    QList<QUrl> urls;
    for (auto it = states_.cbegin(); it != states_.cend(); ++it)
        if (it.key().kind == AppBadgeLookup::Kind::bundlePath) urls.append(QUrl::fromLocalFile(it.key().value));
    return urls;
}

void BadgeEngine::startPolling() {
    if (!trackingEnabled_) return;
    stopPollingClearingResume(true);  // an old timer never survives
    Logger::debug(QStringLiteral("Badge polling started"));
    const double interval = std::max(pollInterval_, kMinimumPollInterval);
    const std::weak_ptr<bool> alive = alive_;
    pollTimer_ = platform::Timer::schedule(
        mainQueue(), platform_.clock().now().addMSecs(qint64(interval * 1000.0)), seconds(interval), {},
        [alive, this] {
            if (!alive.expired()) poll();
        });
    poll();
}

void BadgeEngine::stopPolling() { stopPollingClearingResume(true); }

void BadgeEngine::stopPollingClearingResume(bool clearResume) {
    const bool wasPolling = pollTimer_.isValid();
    if (clearResume) shouldResumePollingAfterWake_ = false;
    pollTimer_.invalidate();
    pollTimer_ = {};
    if (wasPolling) Logger::debug(QStringLiteral("Badge polling stopped"));
}

void BadgeEngine::setPollInterval(double seconds) {
    const bool changed = pollInterval_ != seconds;
    pollInterval_ = seconds;
    if (!changed) return;
    emit pollIntervalChanged(seconds);
    if (pollTimer_.isValid()) startPolling();  // the new period, and a poll now
}

void BadgeEngine::setTrackingEnabled(bool enabled) {
    if (trackingEnabled_ == enabled) return;
    trackingEnabled_ = enabled;
    ++trackingGeneration_;
    emit trackingEnabledChanged(enabled);
    if (enabled) {
        poll();
        return;
    }
    stopPollingClearingResume(true);
    scheduleClearing(trackingGeneration_);
}

void BadgeEngine::scheduleClearing(quint64 generation) {
    // Behind every refresh already queued, so none of them writes a label back afterwards.
    const std::weak_ptr<bool> alive = alive_;
    platform::Queue& main = mainQueue();
    badgeQueue_.post([alive, this, &main, generation] {
        main.post([alive, this, generation] {
            if (alive.expired() || trackingGeneration_ != generation || trackingEnabled_) return;
            clearAfterDisable();
        });
    });
}

void BadgeEngine::clearAfterDisable() {
    refreshInFlight_ = false;
    const QSet<qint32> cleared = store_->removeAllBadges();
    for (const qint32 pid : cleared) windowStates_.bumpBadgeVersion(pid);
    for (const auto& state : std::as_const(states_)) state->bumpBadgeVersion();
}

void BadgeEngine::poll() {
    if (!trackingEnabled_) return;
    if (refreshInFlight_) {
        Logger::debug(QStringLiteral("Badge poll skipped, refresh in flight"));
        return;
    }
    refreshInFlight_ = true;
    readBatch(badgeQueue_, mainQueue(), store_, alive_, Batch::poll,
              {pollPIDs(true), bundleIdentifiers(), bundleURLs()}, [this](const DockBadgeRefreshChanges& changes) {
        refreshInFlight_ = false;  // also when badges were turned off meanwhile
        if (trackingEnabled_) applyChanges(changes);
    });
}

// --- System wake ---

void BadgeEngine::handleSystemWoke() {
    if (!pollTimer_.isValid()) return;
    shouldResumePollingAfterWake_ = true;
    stopPollingClearingResume(false);
    invalidateElementCache();
}

void BadgeEngine::handleWakeRecoveryCompleted() {
    if (!shouldResumePollingAfterWake_ || !trackingEnabled_) return;
    shouldResumePollingAfterWake_ = false;
    readBatch(badgeQueue_, mainQueue(), store_, alive_, Batch::afterWake,
              {pollPIDs(false), bundleIdentifiers(), bundleURLs()}, [this](const DockBadgeRefreshChanges& changes) {
        if (!trackingEnabled_) return;
        applyChanges(changes);
        startPolling();
    });
}

}  // namespace quellarix
