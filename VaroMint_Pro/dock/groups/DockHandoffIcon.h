#pragma once

#include "VaroMint_Pro/dockmodel/DockTileAppearance.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/icons/SoftShadow.h"
#include "VaroMint_Pro/dock/icons/UtilityDockIcon.h"
#include "VaroMint_Pro/dockmodel/HandoffActivity.h"

namespace platform {
class Queue;
}
namespace quellarix {
class Quellarix;
}

namespace varomint {

class Crossfade;

// The tile of an activity another device offers: the application's icon with a badge of the
// device's kind; a click continues the activity here. [main]
class DockHandoffIcon {
public:
    static inline const QString kTileId = QStringLiteral("handoff-tile");
    // Another activity's icon fades in over the last one's for this long.
    static constexpr double kIconCrossfadeSeconds = 0.3;

    struct Dock {
        DockTileAppearance appearance;
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        double iconInsetPadding = 0;
        double hoverActivateDelay = 0.3;
        double longPressDelay = 0.3;
        bool showsTooltip = true;
    };

    // The device badge in the bottom-trailing corner of the tile's `frame`.
    struct Badge {
        QRectF circle;
        QRectF symbol;
        SoftShadow shadow;
    };

    // The application's name, with the device it comes from when that is known.
    static QString tooltipText(const HandoffActivity& activity);
    static UtilityDockIcon::Fields fields(const HandoffActivity& activity, const Dock& dock);
    static Badge badge(const QRectF& frame, double iconSize);
    static DockIcon* create(const HandoffActivity& activity, const Dock& dock, quellarix::Quellarix& facade,
                            platform::Queue& main, DockIconEnvironment environment, QWidget* parent = nullptr);
    // The tile made by create takes another activity (or the same one anew): its name, badge and
    // action follow, and its icon cross-fades when the activity is another. False for a tile
    // that create did not make.
    static bool update(DockIcon& tile, const HandoffActivity& activity, const Dock& dock, quellarix::Quellarix& facade,
                       platform::Queue& main);
    // The cross-fade of the tile's icon; none for a tile that create did not make.
    static const Crossfade* iconCrossfade(const DockIcon& tile);
};

}  // namespace varomint
