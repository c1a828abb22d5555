#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace varomint {

// One application tile of the dock: which application, the name and icon it shows, its card
// tint, the process behind it and the pinned item it comes from; for a tile that stands for
// one window, that window. Built on the main thread whenever a section is resolved, and
// compared shallowly to decide redraws.
struct DockAppState {
    QString id;
    QString key;
    QString name;
    DockItemIconPresentation iconPresentation;
    QImage icon;
    QList<QColor> cardTintColors;
    QString bundleIdentifier;
    platform::RunningApplicationRef runningApp;
    std::optional<qint32> pid;
    std::optional<DockItem> pinnedItem;
    std::optional<quint32> windowID;

    // Compares the id, the icon by identity, whether a process runs, the custom icon and its
    // scale, the tint, the pinned item's custom icon, and the name (a window tile's title).
    bool operator==(const DockAppState& other) const;
    // Every field the same: the images by identity, the process by its launch. A tile given a
    // value the same as this one has nothing to lay out or draw anew.
    bool isSameValue(const DockAppState& other) const;

    static DockAppState fromRunningApp(const platform::RunningApplicationRef& app, const DockItemIconMetrics& metrics,
                                       bool wantsTint);
    static DockAppState fromRunningAppWindow(const platform::RunningApplicationRef& app, quint32 windowID,
                                             const QString& title, const DockItemIconMetrics& metrics, bool wantsTint);
    static DockAppState fromPinnedItem(const DockItem& item, const platform::RunningApplicationRef& app,
                                       const DockItemIconMetrics& metrics, const QList<QColor>& tint);
    static DockAppState fromPinnedItemWindow(const DockItem& item, const platform::RunningApplicationRef& app,
                                             quint32 windowID, const QString& title, const DockItemIconMetrics& metrics,
                                             const QList<QColor>& tint);

    // The two dominant colours of the icon, cached per key and appearance for 300 s; the custom
    // icons changing (DockProfileManager::bumpCustomIconVersion) empties the cache. [main]
    static QList<QColor> computeCardTintColors(const QString& appKey, const QImage& icon);
    static constexpr double kTintLifetimeSeconds = 300;
    static constexpr qsizetype kTintCachePruneAbove = 255;
    static qsizetype tintCacheSize();
    static void resetTintCache();

    bool isAccessibilityExcluded() const;
    // Brings the application forward, launches it, or opens the pinned item.
    void activateOrLaunch() const;
};

}  // namespace varomint
