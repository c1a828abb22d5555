#include "Quellarix/Quellarix.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Queue.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/dock/DockBadgeStore.h"
#include "Quellarix/facade/AppBadgeState.h"
#include "Quellarix/facade/AppWindowState.h"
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

}  // namespace

// --- Per-application badge state ---

std::shared_ptr<AppBadgeState> Quellarix::appBadgeState(const QString& bundleIdentifier) {
    const AppBadgeLookup lookup = AppBadgeLookup::bundleIdentifier(bundleIdentifier);
    if (const auto existing = badgeStates_.value(lookup)) return existing;
    auto state = std::make_shared<AppBadgeState>(bundleIdentifier, std::nullopt, lookup, badgeStore_);
    badgeStates_.insert(lookup, state);
    refreshBundleIdentifierBadge(bundleIdentifier);
    return state;
}

std::shared_ptr<AppBadgeState> Quellarix::appBadgeStateForBundleURL(const QUrl& url) {
    const QUrl clean = standardized(url);
    const AppBadgeLookup lookup = AppBadgeLookup::bundlePath(bundlePathText(clean));
    if (const auto existing = badgeStates_.value(lookup)) return existing;
    const auto bundle = platform_.bundles().bundleAt(clean.toLocalFile());
    auto state = std::make_shared<AppBadgeState>(bundle ? bundle->bundleIdentifier() : std::nullopt, clean, lookup,
                                                 badgeStore_);
    badgeStates_.insert(lookup, state);
    refreshBundleURLBadge(clean);
    return state;
}

void Quellarix::bumpBadgeState(const AppBadgeLookup& lookup) {
    if (const auto state = badgeStates_.value(lookup)) state->bumpBadgeVersion();
}

void Quellarix::bumpBadgeStates(const QSet<QString>& bundleIdentifiers, const QSet<QString>& bundlePaths) {
    for (const QString& identifier : bundleIdentifiers) bumpBadgeState(AppBadgeLookup::bundleIdentifier(identifier));
    for (const QString& path : bundlePaths) bumpBadgeState(AppBadgeLookup::bundlePath(path));
}

void Quellarix::applyBadgeChanges(const DockBadgeRefreshChanges& changes) {
    for (const qint32 pid : changes.pids)
        if (const auto state = appStates_.value(pid)) state->bumpBadgeVersion();
    bumpBadgeStates(changes.bundleIdentifiers, changes.bundlePaths);
}

// --- The store's bookkeeping ---

void Quellarix::invalidateBadgeElementCache() { badgeStore_->invalidateElementCache(); }

void Quellarix::forgetBadge(qint32 pid) {
    badgeStore_->removeBadgeForPID(pid);
    badgeStore_->invalidateElementCache();
}

// --- Single refreshes: not limited, queued behind any poll ---

void Quellarix::refreshAppBadge(qint32 pid) {
    if (!badgeTrackingEnabled_) return;
    std::optional<QString> bundleIdentifier;
    std::optional<QString> bundlePath;
    if (const auto app = platform_.workspace().runningApplication(pid)) {
        bundleIdentifier = app->bundleIdentifier();
        if (const auto url = app->bundleURL()) bundlePath = bundlePathText(*url);
    }
    const std::shared_ptr<DockBadgeStore> store = badgeStore_;
    const std::weak_ptr<Quellarix> weak = weak_from_this();
    platform::Queue& main = mainQueue();
    badgeQueue_.post([store, weak, &main, pid, bundleIdentifier, bundlePath] {
        if (!store->refreshBadgeForPID(pid)) return;
        Logger::debug(QStringLiteral("Badge changed"), QStringLiteral("pid=%1").arg(pid));
        main.post([weak, pid, bundleIdentifier, bundlePath] {
            const auto self = weak.lock();
            if (!self || !self->badgeTrackingEnabled_) return;
            if (const auto state = self->appStates_.value(pid)) state->bumpBadgeVersion();
            if (bundleIdentifier) self->bumpBadgeState(AppBadgeLookup::bundleIdentifier(*bundleIdentifier));
            if (bundlePath) self->bumpBadgeState(AppBadgeLookup::bundlePath(*bundlePath));
        });
    });
}

void Quellarix::refreshBundleIdentifierBadge(const QString& bundleIdentifier) {
    if (!badgeTrackingEnabled_) return;
    const std::shared_ptr<DockBadgeStore> store = badgeStore_;
    const std::weak_ptr<Quellarix> weak = weak_from_this();
    platform::Queue& main = mainQueue();
    const AppBadgeLookup lookup = AppBadgeLookup::bundleIdentifier(bundleIdentifier);
    badgeQueue_.post([store, weak, &main, lookup] {
        if (!store->refreshBadgeForBundleIdentifier(lookup.value)) return;
        Logger::debug(QStringLiteral("Badge changed"), lookup.description());
        main.post([weak, lookup] {
            const auto self = weak.lock();
            if (self && self->badgeTrackingEnabled_) self->bumpBadgeState(lookup);
        });
    });
}

void Quellarix::refreshBundleURLBadge(const QUrl& url) {
    if (!badgeTrackingEnabled_) return;
    const QUrl clean = standardized(url);
    const AppBadgeLookup lookup = AppBadgeLookup::bundlePath(bundlePathText(clean));
    const std::shared_ptr<DockBadgeStore> store = badgeStore_;
    const std::weak_ptr<Quellarix> weak = weak_from_this();
    platform::Queue& main = mainQueue();
    badgeQueue_.post([store, weak, &main, clean, lookup] {
        if (!store->refreshBadgeForBundleURL(clean)) return;
        Logger::debug(QStringLiteral("Badge changed"), lookup.description());
        main.post([weak, lookup] {
            const auto self = weak.lock();
            if (self && self->badgeTrackingEnabled_) self->bumpBadgeState(lookup);
        });
    });
}

// --- The poll ---

QList<qint32> Quellarix::badgePIDs(bool withStatePIDs) const {
    QList<qint32> pids;
    for (const auto& app : trackedApplications_) pids.append(app->processIdentifier());
    if (withStatePIDs)
        for (auto it = appStates_.cbegin(); it != appStates_.cend(); ++it)
            if (!pids.contains(it.key())) pids.append(it.key());
    return pids;
}

QList<QString> Quellarix::badgeBundleIdentifiers() const {
    QList<QString> identifiers;
    for (auto it = badgeStates_.cbegin(); it != badgeStates_.cend(); ++it)
        if (it.key().kind == AppBadgeLookup::Kind::bundleIdentifier) identifiers.append(it.key().value);
    return identifiers;
}

QList<QUrl> Quellarix::badgeBundleURLs() const {
    QList<QUrl> urls;
    for (auto it = badgeStates_.cbegin(); it != badgeStates_.cend(); ++it)
        if (it.key().kind == AppBadgeLookup::Kind::bundlePath) urls.append(QUrl::fromLocalFile(it.key().value));
    return urls;
}

void Quellarix::startBadgePolling() {
    if (!badgeTrackingEnabled_) return;
    stopBadgePollingClearingResume(true);  // an old timer never survives
    Logger::debug(QStringLiteral("Badge polling started"));
    const double interval = std::max(badgePollInterval_, kMinimumBadgePollInterval);
    const std::weak_ptr<Quellarix> weak = weak_from_this();
    badgePollTimer_ = platform::Timer::schedule(
        mainQueue(), platform_.clock().now().addMSecs(qint64(interval * 1000.0)), seconds(interval), {}, [weak] {
            if (const auto self = weak.lock()) self->pollBadges();
        });
    pollBadges();
}

void Quellarix::stopBadgePolling() { stopBadgePollingClearingResume(true); }

void Quellarix::stopBadgePollingClearingResume(bool clearResume) {
    const bool wasPolling = badgePollTimer_.isValid();
    if (clearResume) shouldResumeBadgePollingAfterWake_ = false;
    badgePollTimer_.invalidate();
    badgePollTimer_ = {};
    if (wasPolling) Logger::debug(QStringLiteral("Badge polling stopped"));
}

void Quellarix::setBadgePollInterval(double seconds) {
    const bool changed = badgePollInterval_ != seconds;
    badgePollInterval_ = seconds;
    if (!changed) return;
    emit badgePollIntervalChanged(seconds);
    if (badgePollTimer_.isValid()) startBadgePolling();  // the new period, and a poll now
}

void Quellarix::setBadgeTrackingEnabled(bool enabled) {
    if (badgeTrackingEnabled_ == enabled) return;
    badgeTrackingEnabled_ = enabled;
    ++badgeTrackingGeneration_;
    emit badgeTrackingEnabledChanged(enabled);
    if (enabled) {
        pollBadges();  // the timer is the host's to start
        return;
    }
    stopBadgePollingClearingResume(true);
    scheduleBadgeClearing(badgeTrackingGeneration_);
}

void Quellarix::scheduleBadgeClearing(quint64 generation) {
    // Behind every refresh already queued, so none of them writes a label back afterwards.
    const std::weak_ptr<Quellarix> weak = weak_from_this();
    platform::Queue& main = mainQueue();
    badgeQueue_.post([weak, &main, generation] {
        main.post([weak, generation] {
            const auto self = weak.lock();
            if (!self || self->badgeTrackingGeneration_ != generation || self->badgeTrackingEnabled_) return;
            self->clearBadgesAfterDisable();
        });
    });
}

void Quellarix::clearBadgesAfterDisable() {
    badgeRefreshInFlight_ = false;
    const QSet<qint32> cleared = badgeStore_->removeAllBadges();
    for (const qint32 pid : cleared)
        if (const auto state = appStates_.value(pid)) state->bumpBadgeVersion();
    for (const auto& state : std::as_const(badgeStates_)) state->bumpBadgeVersion();
}

void Quellarix::pollBadges() {
    if (!badgeTrackingEnabled_) return;
    if (badgeRefreshInFlight_) {
        Logger::debug(QStringLiteral("Badge poll skipped, refresh in flight"));
        return;
    }
    badgeRefreshInFlight_ = true;
    const QList<qint32> pids = badgePIDs(true);
    const QList<QString> identifiers = badgeBundleIdentifiers();
    const QList<QUrl> urls = badgeBundleURLs();
    const std::shared_ptr<DockBadgeStore> store = badgeStore_;
    const std::weak_ptr<Quellarix> weak = weak_from_this();
    platform::Queue& main = mainQueue();
    badgeQueue_.post([store, weak, &main, pids, identifiers, urls] {
        const DockBadgeRefreshChanges changes = store->refreshBadges(pids, identifiers, urls);
        if (!changes.isEmpty())
            Logger::debug(QStringLiteral("Badge poll found changes"),
                          QStringLiteral("pids=%1 bundleIdentifiers=%2 bundlePaths=%3")
                              .arg(listed(changes.pids), quoted(changes.bundleIdentifiers), quoted(changes.bundlePaths)));
        main.post([weak, changes] {
            const auto self = weak.lock();
            if (!self) return;
            self->badgeRefreshInFlight_ = false;  // also when badges were turned off meanwhile
            if (self->badgeTrackingEnabled_) self->applyBadgeChanges(changes);
        });
    });
}

void Quellarix::handleSystemWoke() {
    if (!badgePollTimer_.isValid()) return;
    shouldResumeBadgePollingAfterWake_ = true;
    stopBadgePollingClearingResume(false);
    invalidateBadgeElementCache();
}

void Quellarix::handleWakeRecoveryCompleted() {
    if (!shouldResumeBadgePollingAfterWake_ || !badgeTrackingEnabled_) return;
    shouldResumeBadgePollingAfterWake_ = false;
    const QList<qint32> pids = badgePIDs(false);
    const QList<QString> identifiers = badgeBundleIdentifiers();
    const QList<QUrl> urls = badgeBundleURLs();
    const std::shared_ptr<DockBadgeStore> store = badgeStore_;
    const std::weak_ptr<Quellarix> weak = weak_from_this();
    platform::Queue& main = mainQueue();
    badgeQueue_.post([store, weak, &main, pids, identifiers, urls] {
        // The Dock may have rebuilt its items during sleep: read them afresh.
        store->invalidateElementCache();
        const DockBadgeRefreshChanges changes = store->refreshBadges(pids, identifiers, urls);
        main.post([weak, changes] {
            const auto self = weak.lock();
            if (!self || !self->badgeTrackingEnabled_) return;
            self->applyBadgeChanges(changes);
            self->startBadgePolling();
        });
    });
}

}  // namespace quellarix
