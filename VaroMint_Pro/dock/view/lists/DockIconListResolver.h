#pragma once

#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dock/view/lists/DockIconLists.h"
#include "VaroMint_Pro/dock/view/lists/DockIconResolutionInputs.h"
#include "VaroMint_Pro/dock/view/lists/DockIconSources.h"

#include <QSet>

namespace varomint {


// Resolves a dock's four icon lists from its pinned items, the resolution inputs and what the
// sources report now. Pure reads of the sources; main thread.
class DockIconListResolver {
public:
    explicit DockIconListResolver(const DockIconSources& sources) : sources_(sources) {}

    DockIconLists resolve(const QList<DockItem>& pinnedItems, const DockIconResolutionInputs& inputs,
                          bool enableHandoff) const;

    // One model per pinned item (one per window for applications shown window by window); the
    // first of two items with one id wins.
    QList<DockIconModel> resolvePinnedIcons(const QList<DockItem>& pinnedItems,
                                            const DockIconResolutionInputs& inputs) const;
    // The running applications no pinned tile stands for, in the chosen order.
    QList<DockAppState> resolveRunningAppStates(const QList<DockItem>& pinnedItems,
                                                const DockIconResolutionInputs& inputs) const;
    static QSet<qint32> representedPIDs(const QList<DockIconModel>& pinned, const QList<DockAppState>& running);
    QList<OrphanedWindowState> resolveOrphanWindows(bool showAppLessMinimizedWindows, bool surfaceAllMinimizedWindows,
                                                    const QSet<qint32>& representedPIDs) const;
    std::optional<HandoffActivity> resolveHandoffActivity(bool enableHandoff) const;

    // The source device's name (none for a missing or empty label) and the symbol of its kind.
    static std::pair<std::optional<QString>, QString> handoffDevice(const std::optional<QString>& deviceStatusLabel);

private:
    // Oldest window first; equal creation times by window id.
    QList<quellarix::CapturedWindow> windowsInCreationOrder(const DockIconSources::App& app) const;
    DockIconModel resolveGroup(const DockItem& group, const QList<DockIconSources::App>& settled,
                               const DockIconResolutionInputs& inputs) const;

    const DockIconSources& sources_;
};

}  // namespace varomint
