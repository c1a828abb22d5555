#pragma once

#include "VaroMint_Pro/settingsvalues/FileTrayShareTarget.h"
#include "VaroMint_Pro/settingsvalues/WidgetStackSlotSize.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <optional>

// The rules the dock content, file tray and widget settings carry, as their readers apply them.
namespace varomint {

// The slot span of a marketplace widget whose manifest names none.
inline constexpr qint64 kDefaultWidgetMaxSlotSpan = 2;

// Whether the dock of `profileId` shows its running-applications section.
bool showsRunningAppsSection(bool showRunningApps, const QSet<QString>& excludedProfileIds,
                             const QString& profileId);

// Whether a minimized window gets a tile of its own at the dock's end: only for applications
// without a dock icon, unless all are surfaced, and never while such tiles are off.
bool showsMinimizedWindowTile(bool showAppLessMinimizedWindows, bool surfaceAllMinimizedWindows,
                              bool appHasDockIcon);

// The stashed window numbers as window ids, in stored order; a number outside the unsigned
// 32-bit range names no window and is skipped.
QList<quint32> stashedWindowIds(const QList<qint64>& stored);

// Where sent files go: the chosen application only when one is named, else AirDrop.
FileTrayShareTarget effectiveShareTarget(FileTrayShareTarget target, const QString& appBundleId);

// The largest stack slot span of a plug-in widget: its entry in marketplaceWidgetMaxSlotSpans,
// else the span its bundle declares, else 2.
qint64 widgetMaxSlotSpan(const QMap<QString, qint64>& maxSlotSpans, const QString& widgetId,
                         std::optional<qint64> bundleSpan);

// A widget shows in a stack only when its span reaches the stack's slot count.
bool widgetFitsStack(qint64 maxSlotSpan, WidgetStackSlotSize slotSize);

}  // namespace varomint
