#include "VaroMint_Pro/nowplaying/MediaSource.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/nowplaying/NowPlaying.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"

#include <chrono>

namespace varomint {

namespace {

using platform::RunningApplicationRef;

RunningApplicationRef byBundleIdentifier(const QList<RunningApplicationRef>& apps, const QString& bundleIdentifier) {
    for (const RunningApplicationRef& app : apps)
        if (app && app->bundleIdentifier() == bundleIdentifier) return app;
    return nullptr;
}

RunningApplicationRef byName(const QList<RunningApplicationRef>& apps, const QString& name) {
    for (const RunningApplicationRef& app : apps)
        if (app && (app->localizedName() == name || AppRuntimeIdentity::runningAppDisplayName(app) == name)) return app;
    return nullptr;
}

// Where the source's dock item comes from: its running process, or its installed bundle.
struct ResolvedSource {
    DockItem item;
    RunningApplicationRef runningApplication;  // null for an installed bundle
};

std::optional<ResolvedSource> resolve(const MediaInfo& media) {
    platform::Workspace& workspace = platform::Platform::current().workspace();
    if (media.appPID)
        if (RunningApplicationRef app = workspace.runningApplication(*media.appPID))
            if (std::optional<DockItem> item = AppRuntimeIdentity::representation(app, media.appName))
                return ResolvedSource{*std::move(item), std::move(app)};
    if (media.appBundleIdentifier)
        if (const std::optional<QUrl> url = workspace.urlForApplication(*media.appBundleIdentifier)) {
            const QString name = AppRuntimeIdentity::bundleDisplayName(*url)
                                     .value_or(media.appName.value_or(*media.appBundleIdentifier));
            return ResolvedSource{DockItem::App{*media.appBundleIdentifier, name, std::nullopt, url->toLocalFile()},
                                  nullptr};
        }
    return std::nullopt;
}

}  // namespace

RunningApplicationRef MediaSource::sourceApplication(const MediaInfo& media) {
    platform::Workspace& workspace = platform::Platform::current().workspace();
    const QList<RunningApplicationRef> apps = workspace.runningApplications();
    if (media.appBundleIdentifier)
        if (RunningApplicationRef app = byBundleIdentifier(apps, *media.appBundleIdentifier)) return app;
    if (media.appPID)
        if (RunningApplicationRef app = workspace.runningApplication(*media.appPID)) return app;
    if (media.appName) return byName(apps, *media.appName);
    return nullptr;
}

std::optional<DockItem> MediaSource::dockItem(const MediaInfo& media) {
    std::optional<ResolvedSource> source = resolve(media);
    if (!source) return std::nullopt;
    return std::move(source->item);
}

std::optional<QImage> MediaSource::appIcon(const MediaInfo& media) {
    const std::optional<ResolvedSource> source = resolve(media);
    if (!source) return std::nullopt;
    const DockItemIconMetrics metrics = DockItemIconMetrics::current();
    const DockItemIconPresentation presentation =
        source->runningApplication ? DockItemIconPresentation::forApp(source->runningApplication, source->item, metrics)
                                   : DockItemIconPresentation::forItem(source->item, metrics);
    return presentation.content.toImage();
}

void MediaSource::focusMediaPlayback(const QString& bundleIdentifier) {
    platform::Platform& platform = platform::Platform::current();
    // Queued work ends with the platform's executor, before its bridge goes.
    focusMediaPlayback(bundleIdentifier, platform.nowPlaying(), platform.executor().main());
}

void MediaSource::focusMediaPlayback(const QString& bundleIdentifier, platform::NowPlaying& bridge,
                                     platform::Queue& mainQueue) {
    using namespace std::chrono_literals;
    if (bundleIdentifier.isEmpty()) return;
    if (!platform::Platform::current().workspace().urlForApplication(bundleIdentifier)) return;
    if (!bridge.canTogglePlayPause(bundleIdentifier)) return;
    // The first toggle takes the media focus, the second restores the playing state it had.
    bridge.togglePlayPause(bundleIdentifier);
    mainQueue.postAfter(100ms, [&bridge, bundleIdentifier] { bridge.togglePlayPause(bundleIdentifier); });
}

}  // namespace varomint
