#pragma once

#include "Platform/ax/AXElement.h"
#include "Platform/capture/ShareableContent.h"
#include "Platform/exec/Task.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/discovery/AXWindowCandidate.h"
#include "Quellarix/discovery/AXWindowIndex.h"
#include "Quellarix/discovery/DiscoveredWindows.h"
#include "Quellarix/discovery/WindowEnumerator.h"
#include "Quellarix/model/CapturedWindow.h"
#include "Quellarix/windowserver/ScreenshotService.h"

#include <QHash>
#include <QLatin1StringView>
#include <QList>
#include <QSet>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Platform;
class Queue;
}  // namespace platform

namespace quellarix {

class RemoteTokenSweepCache;
class WindowRepository;

// Finds the windows of one running application and builds a CapturedWindow for each, from
// ScreenCaptureKit's shareable content (which windows exist on screen), the application's
// accessibility windows (the element every operation acts on) and the window server. Never
// writes the store and never fails: a failure gives fewer windows. A value: copies share the
// store and the shareable content cached for a full scan. Every accessibility call runs on
// the serial queue "com.quellarix.axDiscovery".
class WindowDiscovery {
public:
    using SpaceMap = QHash<quint32, QList<quint64>>;

    static constexpr QLatin1StringView kAXDiscoveryQueueLabel{"com.quellarix.axDiscovery"};
    static constexpr double kMinimumWindowDimension = 100.0;
    static constexpr double kGeometryTolerance = 10.0;
    static constexpr std::chrono::seconds kTimeLimit{10};
    static constexpr std::size_t kBuildingWidth = 4;

    explicit WindowDiscovery(std::shared_ptr<WindowRepository> repository);
    WindowDiscovery(std::shared_ptr<WindowRepository> repository, platform::Platform& platform);

    const std::shared_ptr<WindowRepository>& repository() const { return repository_; }
    // Where the remote-token sweeps of this platform's processes stand; shared by the copies.
    RemoteTokenSweepCache& sweeps() const { return *sweeps_; }
    // The tracker's capture settings, kept here for its own preview captures.
    ScreenshotService screenshotService;
    const WindowEnumerator enumerator{};

    // The application's windows, and the ids of its eligible ScreenCaptureKit windows.
    platform::Task<DiscoveredWindows> discoverWindows(platform::RunningApplicationRef app) const;
    // Only the windows whose ids the store does not hold for the pid; no ScreenCaptureKit.
    platform::Task<std::vector<CapturedWindow>> discoverNew(platform::RunningApplicationRef app) const;
    // Fetches the shareable content once for a full scan; nothing when capture is not allowed.
    platform::Task<void> prefetchSharedContent() const;
    // Ends the full scan's use of the cached content.
    void clearSharedContent() const;
    bool hasSharedContent() const;
    // A window the store does not hold, built from the window server and its application.
    platform::Task<std::optional<CapturedWindow>> resolveWindow(quint32 windowID) const;

    // --- The steps, public for the tracker's tests and the benchmark ---
    static bool isEligibleSCWindow(const platform::SCWindow& window);
    // The element named by the window's id, else the first like it by title, else by geometry.
    static std::optional<platform::AXElement> matchAXWindow(const platform::SCWindow& window,
                                                            const QList<platform::AXElement>& elements);
    static std::optional<platform::AXElement> matchAXWindow(const platform::SCWindow& window,
                                                            const AXWindowIndex& windows);
    // On the discovery queue. `windows` is the application's window list as the pass read it.
    std::optional<CapturedWindow> capturedWindowFromSCWindow(const platform::SCWindow& window,
                                                             const platform::RunningApplication& app,
                                                             const AXWindowIndex& windows,
                                                             const SpaceMap& spaces) const;
    std::vector<AXWindowCandidate> collectAXCandidatesNow(const platform::RunningApplication& app,
                                                          const QSet<quint32>& knownIDs) const;
    CapturedWindow capturedWindowFromAX(const AXWindowCandidate& candidate, const platform::RunningApplication& app,
                                        const platform::AXElement& appElement, const SpaceMap& spaces) const;
    // Fewer than two windows: empty, so each window's spaces are asked for alone.
    SpaceMap spaceMap(const QSet<quint32>& windowIDs) const;
    // Whether ScreenCaptureKit may be asked now (not headless, capture allowed).
    static bool screenCaptureGate();

    platform::Queue& axDiscoveryQueue() const;

private:
    struct SharedContent;
    using ContentRef = std::shared_ptr<const platform::SCShareableContentInfo>;

    static platform::Task<DiscoveredWindows> discoverWindowsIn(WindowDiscovery self,
                                                               platform::RunningApplicationRef app);
    static platform::Task<std::vector<CapturedWindow>> discoverNewIn(WindowDiscovery self,
                                                                     platform::RunningApplicationRef app);
    static platform::Task<void> prefetchIn(WindowDiscovery self);
    static platform::Task<std::optional<CapturedWindow>> resolveWindowIn(WindowDiscovery self, quint32 windowID);
    static platform::Task<std::optional<DiscoveredWindows>> discoverSCKWindows(WindowDiscovery self,
                                                                               platform::RunningApplicationRef app);
    // The builds of the ScreenCaptureKit pass, after one read of the application's window list.
    static platform::Task<std::vector<CapturedWindow>> buildSCKWindows(WindowDiscovery self,
                                                                       platform::RunningApplicationRef app,
                                                                       std::vector<platform::SCWindow> candidates,
                                                                       SpaceMap spaces);
    static platform::Task<std::vector<AXWindowCandidate>> collectAXCandidates(WindowDiscovery self,
                                                                              platform::RunningApplicationRef app,
                                                                              QSet<quint32> knownIDs);
    static platform::Task<std::vector<CapturedWindow>> buildAXWindows(WindowDiscovery self,
                                                                      std::vector<AXWindowCandidate> candidates,
                                                                      platform::RunningApplicationRef app);
    static platform::Task<std::optional<ContentRef>> fetchShareableContent(WindowDiscovery self);

    std::optional<CapturedWindow> resolveWindowNow(quint32 windowID) const;
    // The fields both paths fill alike: owner, display, space, and what the store carries over.
    void fillCommonFields(CapturedWindow& window, const platform::RunningApplication& app, const SpaceMap& spaces) const;

    std::shared_ptr<WindowRepository> repository_;
    std::shared_ptr<SharedContent> sharedContent_;
    platform::Platform* platform_;
    std::shared_ptr<RemoteTokenSweepCache> sweeps_;
};

}  // namespace quellarix
