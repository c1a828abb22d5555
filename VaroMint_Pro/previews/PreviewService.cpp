#include "VaroMint_Pro/previews/PreviewService.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/spaces/WindowSpaces.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/previews/PointerDisplay.h"
#include "VaroMint_Pro/previews/PreviewExclusion.h"
#include "VaroMint_Pro/previews/PreviewWindowFilter.h"
#include "VaroMint_Pro/previews/PreviewWindowOrder.h"
#include "VaroMint_Pro/previews/WindowTrackingSetup.h"
#include "VaroMint_Pro/previews/capture/PreviewCaptureScheduler.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"

#include <algorithm>

namespace varomint {

namespace K = SettingsKeys;
using quellarix::CapturedWindow;
using quellarix::Quellarix;

PreviewService::PreviewService(quellarix::Quellarix& facade, ScreenFunctionsState& screenMemory, PanelCoordinator* panels,
                               WindowFullSizePreviewCoordinator* fullSizePreview, QObject* parent)
    : QObject(parent),
      platform_(platform::Platform::current()),
      screenMemory_(screenMemory),
      facade_(facade),
      panels_(panels),
      fullSizePreview_(fullSizePreview),
      pointer_(PointerState::system()),
      badges_(platform_),
      captureScheduler_(PreviewCaptureScheduler::create(platform_, PreviewCaptureScheduler::facadeCapture(facade_))),
      dockOverlap_(platform_, screenMemory_, facade_, eventState_, pointer_),
      lastWindowQuit_(platform_, facade_, eventState_),
      windowEvents_(platform_, facade_, eventState_, lastWindowQuit_, dockOverlap_),
      windowActions_(platform_, screenMemory_, facade_, pointer_),
      previewActions_(platform_, facade_, windowActions_) {
    connect(&eventState_, &WindowEventStateStore::changed, this, &PreviewService::windowEventStateChanged);
    if (Defaults::standard().get(K::avoidDockOverlap())) windowEvents_.subscribe();
}

PreviewService::~PreviewService() { captureScheduler_->cancelAll(); }

void PreviewService::setTrackingActive(bool active) {
    if (isTrackingActive_ == active) return;
    isTrackingActive_ = active;
    emit isTrackingActiveChanged(active);
}

ScreenFunctions PreviewService::screenFunctions() const { return ScreenFunctions(platform_.screens(), screenMemory_); }

platform::RunningApplicationRef PreviewService::ownerApplication(const CapturedWindow& window) const {
    return platform_.workspace().runningApplication(window.ownerPID);
}

// --- Tracking ---

void PreviewService::startTracking() {
    if (isTrackingActive_) return;
    WindowTrackingSetup::configureAndStart(platform_, facade_);
    setTrackingActive(true);
    windowEvents_.subscribe();
    WindowTrackingSetup::startBadgePollingIfEnabled(facade_);
}

namespace {

double millisecondsSince(platform::Duration start, platform::Duration now) {
    return double(std::chrono::duration_cast<std::chrono::microseconds>(now - start).count()) / 1000.0;
}

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// Owner applications looked up once per pid for the length of one list operation.
class OwnerLookup {
public:
    explicit OwnerLookup(platform::Workspace& workspace) : workspace_(workspace) {}
    platform::RunningApplicationRef operator()(qint32 pid) {
        const auto it = cache_.constFind(pid);
        if (it != cache_.constEnd()) return *it;
        platform::RunningApplicationRef app = workspace_.runningApplication(pid);
        cache_.insert(pid, app);
        return app;
    }

private:
    platform::Workspace& workspace_;
    QHash<qint32, platform::RunningApplicationRef> cache_;
};

}  // namespace

QString PreviewService::bundleKey(const CapturedWindow& window) {
    if (window.ownerBundleID && !window.ownerBundleID->isEmpty()) return *window.ownerBundleID;
    if (const platform::RunningApplicationRef owner = window.ownerApplication())
        return owner->bundleIdentifier().value_or(QString());
    return {};
}

// --- Filters ---

bool PreviewService::isPreviewExcluded(const std::optional<QString>& bundleIdentifier) const {
    if (!bundleIdentifier || bundleIdentifier->isEmpty()) return false;
    return isExcludedFromPreviews(bundleIdentifier, Defaults::standard().get(K::previewExcludedApps()));
}

QList<CapturedWindow> PreviewService::filterWindows(const QList<CapturedWindow>& windows, bool currentSpaceOnly,
                                                     bool currentMonitorOnly, bool includeHidden,
                                                     const std::optional<QString>& applicationKey) const {
    PreviewFilterDesktop desktop;
    if (currentSpaceOnly) {
        const QPointF pointer = pointer_.mouseLocation();
        if (const auto space = quellarix::WindowSpaces::currentSpaceID(pointer)) desktop.currentSpaces = QSet{*space};
    }
    if (currentMonitorOnly) desktop.pointerDisplay = pointerDisplayID(screenFunctions(), pointer_);
    const PreviewWindowFilterSettings settings{currentSpaceOnly, currentMonitorOnly, includeHidden};

    OwnerLookup owners(platform_.workspace());
    QList<CapturedWindow> kept;
    kept.reserve(windows.size());
    for (const CapturedWindow& window : windows) {
        const platform::RunningApplicationRef owner =
            (!includeHidden || applicationKey) ? owners(window.ownerPID) : platform::RunningApplicationRef();
        PreviewFilterWindow filtered;
        filtered.isMinimized = window.isMinimized;
        filtered.isOwnerHidden = owner && owner->isHidden();
        if (currentSpaceOnly && desktop.currentSpaces) filtered.spaces = quellarix::WindowSpaces::spacesForWindow(window.id);
        filtered.owningDisplay = window.owningDisplayID;
        if (!passesPreviewWindowFilter(settings, filtered, desktop)) continue;
        if (applicationKey && (!owner || AppRuntimeIdentity::appKey(owner) != *applicationKey)) continue;
        kept.append(window);
    }
    return kept;
}

QList<CapturedWindow> PreviewService::dockPreviewWindows(const QList<CapturedWindow>& windows,
                                                          const platform::RunningApplicationRef& application) const {
    const Defaults& d = Defaults::standard();
    QList<CapturedWindow> filtered =
        filterWindows(windows, d.get(K::dockPreviewCurrentSpaceOnly()), d.get(K::dockPreviewCurrentMonitorOnly()),
                      d.get(K::dockPreviewIncludeHiddenWindows()), std::nullopt);
    if (d.get(K::dockPreviewGroupAppInstances()) || !application) return filtered;
    OwnerLookup owners(platform_.workspace());
    const qint32 pid = application->processIdentifier();
    filtered.removeIf([&](const CapturedWindow& w) {
        const platform::RunningApplicationRef owner = owners(w.ownerPID);
        return !owner || owner->processIdentifier() != pid;
    });
    return filtered;
}

QList<CapturedWindow> PreviewService::glanceWindows(const QList<CapturedWindow>& windows) const {
    const Defaults& d = Defaults::standard();
    return filterWindows(windows, d.get(K::glanceCurrentSpaceOnly()), d.get(K::glanceCurrentMonitorOnly()),
                         d.get(K::glanceIncludeHiddenWindows()), std::nullopt);
}

QHash<QString, QList<CapturedWindow>> PreviewService::groupWindowsByBundle(const QList<CapturedWindow>& windows) {
    QHash<QString, QList<CapturedWindow>> groups;
    for (const CapturedWindow& w : windows) groups[w.ownerBundleID.value_or(QString())].append(w);
    return groups;
}

QList<CapturedWindow> PreviewService::switcherWindows(const QList<CapturedWindow>& windows,
                                                       const std::optional<QString>& applicationKey) const {
    const Defaults& d = Defaults::standard();
    QList<CapturedWindow> filtered =
        filterWindows(windows, d.get(K::windowSwitcherCurrentSpaceOnly()), d.get(K::windowSwitcherCurrentMonitorOnly()),
                      d.get(K::windowSwitcherIncludeHiddenWindows()), applicationKey);
    if (!d.get(K::windowSwitcherIgnoreSingleWindowApps())) return filtered;
    QList<std::optional<QString>> ids;
    ids.reserve(filtered.size());
    for (const CapturedWindow& w : filtered) ids.append(w.ownerBundleID.value_or(QString()));
    QList<CapturedWindow> kept;
    for (const qsizetype i : windowsOfMultiWindowApps(ids)) kept.append(filtered[i]);
    return kept;
}

std::optional<quint32> PreviewService::focusedWindowID(const platform::RunningApplicationRef& application,
                                                        const QList<CapturedWindow>& windows) const {
    if (!application) return std::nullopt;
    const platform::RunningApplicationRef frontmost = facade_.frontmostApplication();
    if (!frontmost) return std::nullopt;
    const QString frontKey = AppRuntimeIdentity::appKey(frontmost);
    if (frontKey.isEmpty() || frontKey != AppRuntimeIdentity::appKey(application)) return std::nullopt;
    if (windows.isEmpty()) return std::nullopt;
    return windows.first().id;
}

std::optional<DockItemIconPresentation> PreviewService::cachedIconPresentation(const CapturedWindow& window,
                                                                                IconCache& cache) const {
    platform::RunningApplicationRef owner = ownerApplication(window);
    QString key = window.ownerBundleID.value_or(QString());
    if (key.isEmpty() && owner) key = owner->bundleIdentifier().value_or(QString());
    if (const auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    std::optional<DockItem> item;
    if (!key.isEmpty())
        item = DockItem(DockItem::App{key, owner ? owner->localizedName().value_or(QString()) : QString(), {}, {}});
    std::optional<DockItemIconPresentation> presentation =
        DockItemIconPresentation::forApp(owner, item, DockItemIconMetrics::current());
    cache.insert(key, presentation);
    return presentation;
}

// --- Building ---

WindowPreview PreviewService::makeWindowPreview(const CapturedWindow& window, bool isFocused,
                                                 std::optional<DockItemIconPresentation> iconPresentation) {
    const platform::RunningApplicationRef owner = ownerApplication(window);
    WindowPreview preview;
    preview.windowId = qint64(window.id);
    preview.appName = owner ? owner->localizedName().value_or(QString()) : QString();
    preview.bundleId = window.ownerBundleID && !window.ownerBundleID->isEmpty()
                           ? *window.ownerBundleID
                           : (owner ? owner->bundleIdentifier().value_or(QString()) : QString());
    preview.id = WindowPreview::makeID(preview.bundleId, preview.windowId);
    if (window.cachedPreview) preview.image = WindowPreview::previewImage(*window.cachedPreview);
    preview.title = window.title;
    preview.appIconPresentation = std::move(iconPresentation);
    preview.owningDisplayID = window.owningDisplayID;
    preview.ownerPID = window.ownerPID;
    preview.isFocused = isFocused;
    preview.lastInteractionTime = window.lastInteractionTime;
    preview.inactiveState = inactiveStateForWindow(window);

    const QString configured = Defaults::standard().get(K::chromiumBundleId());
    if (preview.bundleId != configured) return preview;
    if (const std::optional<QString> name = badges_.avatarButtonDescription(window.axElement)) {
        preview.browserProfileIcon = badges_.profileIcon(*name);
        // The profile name is the account holder's; the line says only whether a picture was found.
        debugLog(u"ChromiumProfile", QStringLiteral("WindowPreview bundleId=%1 iconResolved=%2")
                                         .arg(preview.bundleId, boolText(preview.browserProfileIcon.has_value())));
    } else {
        debugLog(u"ChromiumProfile",
                 QStringLiteral("WindowPreview skipped bundleId=%1 configuredId=%2").arg(preview.bundleId, configured));
    }
    return preview;
}

QList<WindowPreview> PreviewService::previewsFromWindows(QList<CapturedWindow> windows,
                                                          const platform::RunningApplicationRef& application) {
    const Defaults& d = Defaults::standard();
    const std::optional<quint32> focused = focusedWindowID(application, windows);
    OwnerLookup owners(platform_.workspace());
    sortWindows(windows, d.get(K::windowPreviewSortOrder()), [&](const CapturedWindow& w) {
        const platform::RunningApplicationRef owner = owners(w.ownerPID);
        return owner ? owner->localizedName().value_or(QString()) : QString();
    });
    if (d.get(K::windowPreviewSortReversed())) std::reverse(windows.begin(), windows.end());
    if (focused && d.get(K::windowPreviewKeepFocusedFirst())) {
        const auto it = std::find_if(windows.begin(), windows.end(), [&](const CapturedWindow& w) { return w.id == *focused; });
        if (it != windows.end()) std::rotate(windows.begin(), it, it + 1);
    }
    QList<WindowPreview> previews;
    previews.reserve(windows.size());
    QSet<quint32> seen;
    IconCache icons;
    for (const CapturedWindow& window : std::as_const(windows)) {
        if (seen.contains(window.id)) continue;
        seen.insert(window.id);
        previews.append(makeWindowPreview(window, focused == window.id, cachedIconPresentation(window, icons)));
    }
    return previews;
}

platform::Task<void> PreviewService::refreshTask(Quellarix& facade, platform::RunningApplicationRef application) {
    co_await facade.trackApplication(std::move(application));
}

platform::Task<QList<WindowPreview>> PreviewService::fetchPreviews(QString bundleIdentifier,
                                                                    platform::RunningApplicationRef application,
                                                                    bool refreshFirst, PreviewContext context) {
    QPointer<PreviewService> self(this);
    platform::Platform& platform = platform_;
    const platform::Duration start = platform.clock().uptime();
    if (!isTrackingActive_) co_return QList<WindowPreview>{};
    if (!application && !bundleIdentifier.isEmpty())
        for (const platform::RunningApplicationRef& app : platform.workspace().runningApplications())
            if (app->bundleIdentifier() == bundleIdentifier) {
                application = app;
                break;
            }
    const std::optional<QString> ownIdentifier = application ? application->bundleIdentifier() : std::nullopt;
    const QString effective = ownIdentifier ? *ownIdentifier : bundleIdentifier;
    if (isPreviewExcluded(effective)) co_return QList<WindowPreview>{};
    const bool sameBundle = bundleIdentifier.isEmpty() || !application || !ownIdentifier || *ownIdentifier == bundleIdentifier;
    if (refreshFirst && application) platform::spawn(platform.executor().main(), refreshTask(facade_, application));

    QList<CapturedWindow> windows = co_await facade_.windowsForBundleIdentifier(effective);
    if (!self) co_return QList<WindowPreview>{};
    if (!sameBundle && application) {
        const qint32 pid = application->processIdentifier();
        windows.removeIf([pid](const CapturedWindow& w) { return w.ownerPID != pid; });
    }
    if (context == PreviewContext::glance) {
        windows = self->glanceWindows(windows);
    } else {
        windows = self->dockPreviewWindows(windows, application);
        if (Defaults::standard().get(K::dockPreviewIgnoreSingleWindowApps()) && windows.size() < 2)
            co_return QList<WindowPreview>{};
    }
    const qsizetype count = windows.size();
    QList<WindowPreview> previews = self->previewsFromWindows(std::move(windows), application);
    debugLog(u"[Preview] fetch", QStringLiteral("context=%1 refreshFirst=%2 windows=%3 ms=%4")
                                     .arg(toRaw(context), boolText(refreshFirst))
                                     .arg(count)
                                     .arg(millisecondsSince(start, platform.clock().uptime()), 0, 'f', 1));
    co_return previews;
}

QList<WindowPreview> PreviewService::buildPreviews(const platform::RunningApplicationRef& application) {
    if (!application || !isTrackingActive_ || isPreviewExcluded(application->bundleIdentifier())) return {};
    const auto state = facade_.appWindowState(*application);
    QList<CapturedWindow> windows = dockPreviewWindows(state->windows(), application);
    if (Defaults::standard().get(K::dockPreviewIgnoreSingleWindowApps()) && windows.size() < 2) return {};
    return previewsFromWindows(std::move(windows), application);
}

bool PreviewService::hasPreviewableWindows(const platform::RunningApplicationRef& application) {
    if (!application || !isTrackingActive_ || isPreviewExcluded(application->bundleIdentifier())) return false;
    const auto state = facade_.appWindowState(*application);
    if (!state->hasWindows()) return false;
    const Defaults& d = Defaults::standard();
    const bool ignoreSingle = d.get(K::dockPreviewIgnoreSingleWindowApps());
    const QList<CapturedWindow> windows = dockPreviewWindows(state->windows(), application);
    if (!windows.isEmpty()) return !(ignoreSingle && windows.size() < 2);
    return !d.get(K::dockPreviewCurrentSpaceOnly()) && !d.get(K::dockPreviewCurrentMonitorOnly()) &&
           d.get(K::dockPreviewIncludeHiddenWindows()) && !ignoreSingle;
}

// --- The switcher list ---

namespace {

template <typename T, typename Key>
QList<T> orderByPinned(QList<T> entries, const QStringList& pinned, Key key) {
    if (pinned.isEmpty() || entries.size() < 2) return entries;
    const qsizetype unpinned = pinned.size();
    std::vector<std::pair<qsizetype, qsizetype>> ranked;  // (rank, position)
    ranked.reserve(std::size_t(entries.size()));
    bool anyPinned = false;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qsizetype index = pinned.indexOf(key(entries[i]));
        const qsizetype rank = index < 0 ? unpinned : index;
        anyPinned = anyPinned || rank < unpinned;
        ranked.emplace_back(rank, i);
    }
    if (!anyPinned) return entries;
    std::sort(ranked.begin(), ranked.end());
    QList<T> ordered;
    ordered.reserve(entries.size());
    for (const auto& [rank, position] : ranked) ordered.append(std::move(entries[position]));
    return ordered;
}

}  // namespace

QList<CapturedWindow> PreviewService::orderWindowsByPinnedApps(QList<CapturedWindow> windows, const QStringList& pinned) {
    return orderByPinned(std::move(windows), pinned, [](const CapturedWindow& w) { return bundleKey(w); });
}

QList<WindowPreview> PreviewService::orderPreviewsByPinnedApps(QList<WindowPreview> previews, const QStringList& pinned) {
    return orderByPinned(std::move(previews), pinned, [](const WindowPreview& p) { return p.bundleId; });
}

WindowPreview PreviewService::windowlessPlaceholderPreview(const platform::RunningApplicationRef& application) const {
    WindowPreview preview;
    const qint32 pid = application->processIdentifier();
    preview.windowId = -qint64(pid);
    preview.appName = AppRuntimeIdentity::runningAppDisplayName(application);
    const std::optional<QString> identifier = application->bundleIdentifier();
    preview.bundleId = identifier && !identifier->isEmpty() ? *identifier
                                                            : AppRuntimeIdentity::appKey(application);
    preview.id = WindowPreview::makeID(preview.bundleId, preview.windowId);
    preview.title = localizedText(u"No Open Windows", u"Windowless app preview placeholder title");
    preview.appIconPresentation = DockItemIconPresentation::forApp(application, std::nullopt, DockItemIconMetrics::current());
    preview.ownerPID = pid;
    return preview;
}

QList<WindowPreview> PreviewService::windowlessAppPreviews(const QSet<QString>& bundleIDsWithWindows,
                                                            const std::optional<QString>& applicationKey) const {
    const qint32 ownPid = qint32(platform_.processInfo().processIdentifier());
    QList<WindowPreview> previews;
    for (const platform::RunningApplicationRef& app : platform_.workspace().runningApplications()) {
        if (app->activationPolicy() != platform::RunningApplication::ActivationPolicy::regular) continue;
        if (app->processIdentifier() == ownPid) continue;
        const std::optional<QString> identifier = app->bundleIdentifier();
        if (!identifier || identifier->isEmpty()) continue;
        if (bundleIDsWithWindows.contains(*identifier) || isPreviewExcluded(identifier)) continue;
        if (applicationKey && AppRuntimeIdentity::appKey(app) != *applicationKey) continue;
        previews.append(windowlessPlaceholderPreview(app));
    }
    return previews;
}

std::optional<QString> PreviewService::switcherApplicationKey(bool frontmostAppOnly) const {
    if (!frontmostAppOnly && !Defaults::standard().get(K::windowSwitcherLimitToFrontmostApp())) return std::nullopt;
    const platform::RunningApplicationRef front = facade_.frontmostApplication();
    if (!front) return std::nullopt;
    QString key = AppRuntimeIdentity::appKey(front);
    if (key.isEmpty()) return std::nullopt;
    return key;
}

QList<WindowPreview> PreviewService::switcherPreviewsFromWindows(const QList<CapturedWindow>& fetched,
                                                                  const std::optional<QString>& applicationKey) {
    const Defaults& d = Defaults::standard();
    QList<CapturedWindow> candidates = switcherWindows(fetched, applicationKey);
    const std::optional<quint32> focused =
        candidates.isEmpty() ? std::nullopt : std::optional<quint32>(candidates.first().id);
    OwnerLookup owners(platform_.workspace());
    sortWindows(candidates, d.get(K::windowSwitcherSortOrder()), [&](const CapturedWindow& w) {
        const platform::RunningApplicationRef owner = owners(w.ownerPID);
        return owner ? owner->localizedName().value_or(QString()) : QString();
    });
    if (d.get(K::windowSwitcherSortReversed())) std::reverse(candidates.begin(), candidates.end());
    if (focused) {
        const auto it =
            std::find_if(candidates.begin(), candidates.end(), [&](const CapturedWindow& w) { return w.id == *focused; });
        if (it != candidates.end()) std::rotate(candidates.begin(), it, it + 1);
    }
    const QStringList pinned = d.get(K::windowSwitcherPinnedBundleIds());
    candidates = orderWindowsByPinnedApps(std::move(candidates), pinned);

    const qint32 ownPid = qint32(platform_.processInfo().processIdentifier());
    QList<WindowPreview> previews;
    previews.reserve(candidates.size());
    QSet<quint32> seen;
    IconCache icons;
    for (const CapturedWindow& window : std::as_const(candidates)) {
        if (window.ownerPID == ownPid || seen.contains(window.id)) continue;
        seen.insert(window.id);
        previews.append(makeWindowPreview(window, focused == window.id, cachedIconPresentation(window, icons)));
    }
    if (d.get(K::windowSwitcherShowWindowlessApps())) {
        QSet<QString> withWindows;
        for (const CapturedWindow& w : fetched)
            if (w.ownerBundleID) withWindows.insert(*w.ownerBundleID);
        previews.append(orderPreviewsByPinnedApps(windowlessAppPreviews(withWindows, applicationKey), pinned));
    }
    return previews;
}

platform::Task<QList<WindowPreview>> PreviewService::fetchSwitcherPreviews(bool frontmostAppOnly) {
    QPointer<PreviewService> self(this);
    platform::Platform& platform = platform_;
    const std::optional<QString> applicationKey = switcherApplicationKey(frontmostAppOnly);
    const platform::Duration fetchStart = platform.clock().uptime();
    QList<CapturedWindow> fetched = co_await facade_.allWindows();
    if (!self) co_return QList<WindowPreview>{};
    const QSet<QString> excluded = Defaults::standard().get(K::previewExcludedApps());
    if (!excluded.isEmpty())
        fetched.removeIf([&](const CapturedWindow& w) {
            const QString key = bundleKey(w);
            return !key.isEmpty() && excluded.contains(key);
        });
    const platform::Duration fetchEnd = platform.clock().uptime();
    const QList<WindowPreview> previews = self->switcherPreviewsFromWindows(fetched, applicationKey);
    debugLog(u"[Switcher] fetch", QStringLiteral("all_ms=%1 build_ms=%2 windows=%3 previews=%4")
                                      .arg(millisecondsSince(fetchStart, fetchEnd), 0, 'f', 1)
                                      .arg(millisecondsSince(fetchEnd, platform.clock().uptime()), 0, 'f', 1)
                                      .arg(fetched.size())
                                      .arg(previews.size()));
    co_return previews;
}

}  // namespace varomint
