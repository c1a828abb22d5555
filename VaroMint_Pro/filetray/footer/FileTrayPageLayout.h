#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolder.h"

#include <QList>

#include <optional>

namespace varomint {

// How many slots one section of the file tray page shows, and how long each is.
struct FileTraySectionSlots {
    int count = 1;
    double extent = 0;

    bool operator==(const FileTraySectionSlots&) const = default;
};

// The two extents the page hands out along the dock: each flexible section's and the AirDrop
// zone's (0 when the zone is off).
struct FileTrayPageSectionExtents {
    double flexible = 0;
    double airDrop = 0;

    bool operator==(const FileTrayPageSectionExtents&) const = default;
};

// One pinned folder's place on the page.
struct FileTrayPageFolderSection {
    FileTrayPinnedFolder folder;
    double extent = 0;
    FileTraySectionSlots sectionSlots;

    bool operator==(const FileTrayPageFolderSection&) const = default;
};

// Every section of the page in order: the tray, the AirDrop zone when shown, the folders.
struct FileTrayPagePlan {
    double trayExtent = 0;
    FileTraySectionSlots traySlots;
    std::optional<double> airDropExtent;
    QList<FileTrayPageFolderSection> folders;

    bool operator==(const FileTrayPagePlan&) const = default;
};

// Divides the file tray page's length among the tray, the AirDrop zone and the first three
// pinned folders. Pure; called by the page view and by tests.
class FileTrayPageLayout {
public:
    static constexpr int preferredAirDropSlotCount = 2;
    static constexpr int maximumSectionSlotCount = 12;
    static constexpr double sectionSlotSpacing = 2;
    static constexpr double sectionInnerPadding = 8;
    // A section's title and its gap lie along the main axis on a vertical dock.
    static constexpr double verticalTitleExtent = 25;
    static constexpr double minimumAirDropExtent = 72;

    double iconSize = 48;
    double spacing = 8;
    double referenceLength = 0;
    DockPosition dockPosition = DockPosition::bottom;
    bool showAirDropZone = true;
    QList<FileTrayPinnedFolder> pinnedFolders;

    // The folders that get a section: the first three.
    QList<FileTrayPinnedFolder> shownFolders() const;
    FileTrayPageSectionExtents sectionExtents() const;
    // The summed extent of the shown folders with a fixed slot count.
    double fixedSectionsExtent() const;
    // The folder's extent when its slot count is fixed, else `fallback`.
    double fixedSectionExtent(const FileTrayPinnedFolder& folder, double fallback) const;
    // The slots that fit into a section of that extent: 1 to 12, each at least the icon size.
    FileTraySectionSlots slotCount(double extent) const;
    FileTrayPagePlan plan() const;

private:
    bool isVertical() const;
};

}  // namespace varomint
