#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedDockControlItem.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

// What a paged dock control draws for its current item and how large its tile is: a user image
// (plain and rounded, or as a full application-style dock icon when icon styling is on) or a
// symbol glyph. Decided without painting.
struct PagedDockControlIcon {
    enum class Kind { plainImage, applicationIcon, symbol };

    using ImageLoader = std::function<std::optional<QImage>(const QString& path)>;

    struct Inputs {
        QList<PagedDockControlItem> items;
        int currentIndex = 0;  // the live index; outside the items means no current item
        double iconSize = 48;
        DockPosition dockPosition = DockPosition::bottom;
        bool compact = false;
        bool profileButtonIconStyling = false;
        QMap<QString, double> customIconScales;
        ImageLoader loadImage;  // the custom icon manager's when none
    };

    Kind kind = Kind::symbol;
    QString symbol;            // for `symbol`
    std::optional<QImage> image;  // for the two image kinds
    std::optional<QString> imagePath;
    double scale = 1;          // the image's clamped custom scale
    QSizeF frame;              // the image side squared, or the glyph's frame
    double cornerRadius = 0;   // of a plain image's clip

    static constexpr double kImageSideFraction = 0.85;
    static constexpr double kImageCornerFraction = 0.2237;

    // Styling is on and some item's custom image loads.
    static bool anyStyledCustomIcon(const Inputs& inputs);
    static QSizeF tileSize(const Inputs& inputs);
    static PagedDockControlIcon choose(const Inputs& inputs);
};

}  // namespace varomint
