#include "VaroMint_Pro/previews/PreviewWindowFilter.h"

#include <QHash>

#include <algorithm>

namespace varomint {

bool passesPreviewWindowFilter(const PreviewWindowFilterSettings& settings, const PreviewFilterWindow& window,
                               const PreviewFilterDesktop& desktop) {
    if (!settings.includeHiddenWindows && (window.isMinimized || window.isOwnerHidden)) return false;
    if (settings.currentSpaceOnly && desktop.currentSpaces) {
        const bool onCurrent = std::any_of(window.spaces.begin(), window.spaces.end(),
                                           [&](quint64 space) { return desktop.currentSpaces->contains(space); });
        if (!onCurrent) return false;
    }
    if (settings.currentMonitorOnly && window.owningDisplay && desktop.pointerDisplay)
        if (*window.owningDisplay != *desktop.pointerDisplay) return false;
    return true;
}

bool passesInstanceGrouping(bool groupAppInstances, qint64 windowOwnerProcess,
                            std::optional<qint64> previewedProcess) {
    if (groupAppInstances || !previewedProcess) return true;
    return windowOwnerProcess == *previewedProcess;
}

QList<qsizetype> windowsOfMultiWindowApps(const QList<std::optional<QString>>& ownerBundleIds) {
    // Windows without an identifier are counted under the empty one.
    QHash<QString, qsizetype> counts;
    for (const std::optional<QString>& id : ownerBundleIds) ++counts[id.value_or(QString())];
    QList<qsizetype> kept;
    for (qsizetype i = 0; i < ownerBundleIds.size(); ++i)
        if (counts.value(ownerBundleIds[i].value_or(QString())) > 1) kept.push_back(i);
    return kept;
}

}  // namespace varomint
