#include "VaroMint_Pro/dock/window/IconAppearanceMonitor.h"

#include "Platform/core/Platform.h"
#include "Platform/windows/OwnWindows.h"
#include "Platform/windows/WindowAttributes.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowServer.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/window/IconChangeProbeView.h"

#include <QVBoxLayout>
#include <QWidget>

namespace varomint {

namespace {

constexpr QLatin1StringView kFinderPath{"/System/Library/CoreServices/Finder.app"};
constexpr int kProbeSide = 12;
constexpr double kProbeAlpha = 0.02;
// Joins all spaces, stationary, ignored by window cycling.
constexpr quint64 kProbeCollectionBehavior = platform::kNSWindowCollectionBehaviorCanJoinAllSpaces |
                                             platform::kNSWindowCollectionBehaviorStationary |
                                             platform::kNSWindowCollectionBehaviorIgnoresCycle;

}  // namespace

IconAppearanceMonitor::IconAppearanceMonitor(platform::Platform& platform, DockProfileManager& profiles,
                                             std::function<QImage()> icon)
    : platform_(platform), profiles_(profiles), icon_(std::move(icon)) {
    if (!icon_) icon_ = [&platform] { return platform.workspace().iconForFile(QString(kFinderPath)); };
}

IconAppearanceMonitor::~IconAppearanceMonitor() { stop(); }

QWidget* IconAppearanceMonitor::window() const { return window_.get(); }

IconChangeProbeView* IconAppearanceMonitor::probe() const { return probe_; }

void IconAppearanceMonitor::refreshIcons() {
    DockItemIconPresentation::resetAppIconCache();
    profiles_.bumpCustomIconVersion();
}

void IconAppearanceMonitor::start() {
    if (window_) return;
    auto window = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowOpacity(kProbeAlpha);
    window->setFixedSize(kProbeSide, kProbeSide);
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* probe = new IconChangeProbeView(icon_, window.get());
    probe->setFixedSize(kProbeSide, kProbeSide);
    probe->onIconChanged = [this] { refreshIcons(); };
    layout->addWidget(probe);

    platform::WindowAttributes attributes;
    attributes.level = platform_.windowServer().windowLevelForKey(platform::kCGDesktopIconWindowLevelKey);
    attributes.collectionBehavior = kProbeCollectionBehavior;
    attributes.nonActivating = true;
    attributes.canBecomeKey = false;
    attributes.ignoresMouseEvents = true;
    attributes.hasShadow = false;
    platform::OwnWindows& windows = platform_.ownWindows();
    windows.apply(window.get(), attributes);
    // A nearly transparent window still shows as a solid square where nothing composes it, and
    // its drawing is only read back, so the probe stands just off every screen, where it lives
    // but is never seen. Drawn off the screen it is not drawn on its own: the first check, the
    // baseline, is asked for as a first draw would.
    const double origin = -4.0 * kProbeSide;
    windows.setFrame(window.get(), QRectF(origin, origin, kProbeSide, kProbeSide));
    windows.orderFront(window.get());
    probe->scheduleCheck();
    probe_ = probe;
    window_ = std::move(window);
}

void IconAppearanceMonitor::stop() {
    if (!window_) return;
    platform_.ownWindows().orderOut(window_.get());
    window_.reset();
}

}  // namespace varomint
