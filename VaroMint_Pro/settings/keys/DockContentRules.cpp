#include "VaroMint_Pro/settings/keys/DockContentRules.h"

#include "Quellarix/model/WindowNumber.h"

namespace varomint {

bool showsRunningAppsSection(bool showRunningApps, const QSet<QString>& excludedProfileIds,
                             const QString& profileId) {
    return showRunningApps && !excludedProfileIds.contains(profileId);
}

bool showsMinimizedWindowTile(bool showAppLessMinimizedWindows, bool surfaceAllMinimizedWindows,
                              bool appHasDockIcon) {
    return showAppLessMinimizedWindows && (!appHasDockIcon || surfaceAllMinimizedWindows);
}

QList<quint32> stashedWindowIds(const QList<qint64>& stored) {
    QList<quint32> ids;
    ids.reserve(stored.size());
    for (const qint64 number : stored)
        if (const std::optional<quint32> id = quellarix::windowNumber(number)) ids.push_back(*id);
    return ids;
}

FileTrayShareTarget effectiveShareTarget(FileTrayShareTarget target, const QString& appBundleId) {
    if (target == FileTrayShareTarget::customApp && appBundleId.isEmpty()) return FileTrayShareTarget::airDrop;
    return target;
}

qint64 widgetMaxSlotSpan(const QMap<QString, qint64>& maxSlotSpans, const QString& widgetId,
                         std::optional<qint64> bundleSpan) {
    const auto entry = maxSlotSpans.constFind(widgetId);
    if (entry != maxSlotSpans.cend()) return entry.value();
    return bundleSpan.value_or(kDefaultWidgetMaxSlotSpan);
}

bool widgetFitsStack(qint64 maxSlotSpan, WidgetStackSlotSize slotSize) { return maxSlotSpan >= slotCount(slotSize); }

}  // namespace varomint
