#include "VaroMint_Pro/dock/interaction/SystemDockItem.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/bundle/Bundle.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/model/ManipulationQueue.h"

namespace varomint {

namespace {

QList<platform::AXElement> childrenOf(platform::AX& ax, const platform::AXElement& element) {
    const auto value = ax.copyAttributeValue(element, QString(platform::kAXChildrenAttribute));
    if (!value) return {};
    return value->toElements().value_or(QList<platform::AXElement>{});
}

}  // namespace

namespace {

platform::RunningApplicationRef runningDock(platform::Platform& platform) {
    for (const platform::RunningApplicationRef& app : platform.workspace().runningApplications())
        if (app->bundleIdentifier() == platform::kDockBundleIdentifier) return app;
    return {};
}

}  // namespace

bool SystemDockItem::dockRuns(platform::Platform& platform) { return bool(runningDock(platform)); }

std::optional<platform::AXElement> SystemDockItem::find(platform::Platform& platform, const QString& bundleIdentifier) {
    if (bundleIdentifier.isEmpty()) return std::nullopt;
    const platform::RunningApplicationRef dock = runningDock(platform);
    if (!dock) return std::nullopt;
    platform::AX& ax = platform.ax();
    for (const platform::AXElement& list : childrenOf(ax, ax.createApplication(dock->processIdentifier()))) {
        for (const platform::AXElement& item : childrenOf(ax, list)) {
            const auto url = ax.copyAttributeValue(item, QString(platform::kAXURLAttribute));
            if (!url) continue;
            const std::optional<QUrl> location = url->toUrl();
            if (!location || !location->isLocalFile()) continue;
            const std::optional<platform::Bundle> bundle = platform.bundles().bundleAt(location->toLocalFile());
            if (bundle && bundle->bundleIdentifier() == bundleIdentifier) return item;
        }
    }
    return std::nullopt;
}

platform::Task<std::optional<platform::AXElement>> SystemDockItem::lookup(QString bundleIdentifier) {
    auto job = [id = std::move(bundleIdentifier)] { return find(platform::Platform::current(), id); };
    co_return co_await quellarix::ManipulationQueue::offMain(job);
}

platform::Task<bool> SystemDockItem::showExpose(QString bundleIdentifier) {
    auto job = [id = std::move(bundleIdentifier)] {
        platform::Platform& platform = platform::Platform::current();
        const std::optional<platform::AXElement> item = find(platform, id);
        if (!item) return false;
        (void)platform.ax().performAction(*item, QString(platform::kAXShowExposeAction));
        return true;
    };
    co_return co_await quellarix::ManipulationQueue::offMain(job);
}

}  // namespace varomint
