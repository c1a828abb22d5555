#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>

namespace varomint {

// The window filter keys of one preview context (dock preview or switcher), applied in order:
// hidden and minimized windows, desktop space, display.
struct PreviewWindowFilterSettings {
    bool currentSpaceOnly = false;
    bool currentMonitorOnly = false;
    bool includeHiddenWindows = true;
};

// What the filter needs of one tracked window.
struct PreviewFilterWindow {
    bool isMinimized = false;
    bool isOwnerHidden = false;
    QList<quint64> spaces;  // the desktop spaces holding it; empty when on none
    std::optional<std::uint32_t> owningDisplay;
};

// The state of the desktop the filter compares against.
struct PreviewFilterDesktop {
    std::optional<QSet<quint64>> currentSpaces;  // the spaces shown now; empty when unreadable
    std::optional<std::uint32_t> pointerDisplay;
};

// Whether the window stays in the list. A window on no desktop space is left out by the space
// filter unless the current spaces cannot be read; one without an owning display, or a desktop
// whose pointer display is unknown, is kept by the display filter.
bool passesPreviewWindowFilter(const PreviewWindowFilterSettings& settings, const PreviewFilterWindow& window,
                               const PreviewFilterDesktop& desktop);

// With instances not grouped, a dock preview for one running application keeps only the
// windows of that application's own process.
bool passesInstanceGrouping(bool groupAppInstances, qint64 windowOwnerProcess,
                            std::optional<qint64> previewedProcess);

// The indices of the windows (given by owner bundle identifier, in list order) whose
// application has more than one window in the list; windows without an identifier count
// together.
QList<qsizetype> windowsOfMultiWindowApps(const QList<std::optional<QString>>& ownerBundleIds);

}  // namespace varomint
