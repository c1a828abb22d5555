#pragma once

#include <QString>
#include <QtGlobal>

namespace varomint::dockrow {

// Frame-registry keys, slot ids and separator ids the dock row gives its pieces.
inline const QString kMagnificationSpace = QStringLiteral("magnificationSpace");
inline const QString kLeadingSectionFrame = QStringLiteral("profileEditLeadingSection");
inline const QString kPinnedDropAreaFrame = QStringLiteral("profileEditPinnedDropArea");
inline const QString kTrailingSectionFrame = QStringLiteral("profileEditTrailingSection");
inline const QString kSettingsButton = QStringLiteral("settingsButton");
inline const QString kProfileButton = QStringLiteral("profileButton");
inline const QString kLeadingWidgetsSeparator = QStringLiteral("leading-widgets-sep");
inline const QString kTrailingWidgetsSeparator = QStringLiteral("trailing-widgets-sep");
inline const QString kUnpinnedSeparator = QStringLiteral("unpinned-sep");
inline const QString kDefaultTrashStack = QStringLiteral("default-trash");

// The separator of a pinned separator model.
inline QString pinnedSeparatorId(const QString& modelId) { return QStringLiteral("pinned-sep-") + modelId; }
// The frame capture of the pinned slot at `index` of the resolved list, and of the running
// tile at `offset`: they follow positions, not items.
inline const QString kPinnedItemFramePrefix = QStringLiteral("profileEditPinnedItem-");
inline const QString kRunningAppFramePrefix = QStringLiteral("profileEditRunningApp-");
inline QString pinnedItemFrameId(qsizetype index) { return kPinnedItemFramePrefix + QString::number(index); }
inline QString runningAppFrameId(qsizetype offset) { return kRunningAppFramePrefix + QString::number(offset); }

}  // namespace varomint::dockrow
