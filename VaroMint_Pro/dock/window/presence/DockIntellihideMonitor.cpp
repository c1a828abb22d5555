#include "VaroMint_Pro/dock/window/presence/DockIntellihideMonitor.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/AsyncStream.h"
#include "Platform/exec/Executor.h"
#include "Platform/screens/Screens.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include <QPointer>

namespace varomint {

struct IntellihideSettingsLoop {
    // Holds the monitor weakly: an element that comes after it is gone does nothing.
    static platform::Task<void> run(QPointer<DockIntellihideMonitor> monitor,
                                    platform::AsyncStream<Defaults::Changed> changes) {
        while (true) {
            const std::optional<Defaults::Changed> change = co_await changes.next();
            if (!change || !monitor) break;
            monitor->applyAutoHideSettings();
        }
    }
};

DockIntellihideMonitor::DockIntellihideMonitor(platform::Platform& platform, QObject* parent)
    : QObject(parent), platform_(platform) {
    const SettingsKeyList keys{SettingsKeys::enableAutoHide(), SettingsKeys::dockAutoHideMode()};
    settingsTask_ = platform::spawn(
        platform_.executor().main(),
        IntellihideSettingsLoop::run(QPointer(this), Defaults::standard().changes(keys, {.initial = true})));
}

DockIntellihideMonitor::~DockIntellihideMonitor() { settingsTask_.cancel(); }

void DockIntellihideMonitor::applyAutoHideSettings() {
    const DockSettings settings = DockSettings::current();
    const bool active = settings.enableAutoHide && settings.autoHideMode == DockAutoHideMode::windowOverlap;
    if (active == isActive_) return;
    isActive_ = active;
    if (!active && !overlapByScreen_.isEmpty()) {
        overlapByScreen_.clear();
        emit overlapByScreenChanged();
    }
    invalidate();
}

void DockIntellihideMonitor::invalidate() const {
    if (onStateInvalidated_) onStateInvalidated_();
}

void DockIntellihideMonitor::updateDockFrame(const QString& screenKey, const QRectF& frame) {
    if (const auto it = dockFramesByScreen_.constFind(screenKey); it != dockFramesByScreen_.cend() && *it == frame)
        return;
    dockFramesByScreen_.insert(screenKey, frame);
    if (isActive_) invalidate();
}

void DockIntellihideMonitor::removeScreen(const QString& screenKey) {
    dockFramesByScreen_.remove(screenKey);
    if (overlapByScreen_.remove(screenKey) > 0) emit overlapByScreenChanged();
}

QList<std::pair<QString, QRectF>> DockIntellihideMonitor::dockFramesInWindowServerSpace() const {
    platform::Screens& screens = platform_.screens();
    const double mainHeight = screens.displayBounds(screens.mainDisplayID()).height();
    QList<std::pair<QString, QRectF>> strips;
    for (auto it = dockFramesByScreen_.cbegin(); it != dockFramesByScreen_.cend(); ++it) {
        const QRectF& strip = it.value();
        if (strip == QRectF()) continue;
        strips.append({it.key(), QRectF(strip.x(), mainHeight - strip.bottom(), strip.width(), strip.height())});
    }
    return strips;
}

void DockIntellihideMonitor::recomputeIntellihideOverlap(const QList<QRectF>& windowFrames) {
    if (!isActive_) return;
    QList<std::pair<QString, QRectF>> remaining = dockFramesInWindowServerSpace();
    QSet<QString> marked;
    for (const QRectF& window : windowFrames) {
        if (remaining.isEmpty()) break;
        for (qsizetype i = remaining.size() - 1; i >= 0; --i) {
            // Like CGRectIntersectsRect, rectangles without an area never intersect.
            if (!window.intersects(remaining[i].second)) continue;
            marked.insert(remaining[i].first);
            remaining.removeAt(i);
        }
    }
    bool changed = false;
    for (auto it = dockFramesByScreen_.cbegin(); it != dockFramesByScreen_.cend(); ++it) {
        const bool overlapped = marked.contains(it.key());
        if (const auto old = overlapByScreen_.constFind(it.key()); old != overlapByScreen_.cend() && *old == overlapped)
            continue;
        debugLog(kOverlapChangedTag, QStringLiteral("screen=%1 overlaps=%2")
                                         .arg(it.key(), overlapped ? QStringLiteral("true") : QStringLiteral("false")));
        overlapByScreen_.insert(it.key(), overlapped);
        changed = true;
    }
    if (changed) emit overlapByScreenChanged();
}

}  // namespace varomint
