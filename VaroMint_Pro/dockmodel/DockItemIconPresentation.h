#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"

#include <QImage>
#include <QMap>
#include <QString>

#include <optional>

namespace varomint {


// How one icon is drawn: a symbol, an image, or the marks of a separator and a spacer, and for
// a custom icon its scale and padding. A value.
struct DockItemIconPresentation {
    struct Content {
        enum class Kind { symbol, image, separator, spacer };
        Kind kind = Kind::image;
        QString symbolName{};
        QImage image{};
        bool operator==(const Content& other) const {
            return kind == other.kind && symbolName == other.symbolName && image.cacheKey() == other.image.cacheKey();
        }
        static Content symbol(const QString& name) { return {Kind::symbol, name, {}}; }
        static Content fromImage(const QImage& image) { return {Kind::image, {}, image}; }
        // The image of the content: a symbol's (the generic application icon for an unknown
        // one) at 128 x 128, an image itself, an empty image for the marks.
        QImage toImage() const;
    };

    Content content;
    // Present only when a custom icon was loaded and `content` is its image.
    std::optional<QString> customIconPath{};
    double customIconScale = 1;
    double customIconInsetPadding = 0;
    double customIconBaseSize = 0;
    // A custom icon is configured (for an item it stays set when the file failed to load).
    bool hasConfiguredCustomIcon = false;

    bool operator==(const DockItemIconPresentation&) const = default;

    // The path override: not given (the item's own), given as none (no custom icon), or a path.
    using PathOverride = std::optional<std::optional<QString>>;

    static DockItemIconPresentation forItem(const DockItem& item, const DockItemIconMetrics& metrics,
                                            const PathOverride& override = std::nullopt);
    // A running application with or without the pinned item it matches. [main]
    static DockItemIconPresentation forApp(const platform::RunningApplicationRef& app, const std::optional<DockItem>& item,
                                           const DockItemIconMetrics& metrics);
    // The item's own custom icon, else the one the profiles give its application.
    static std::optional<QString> effectiveCustomIconPath(const DockItem& item);
    static QImage defaultIcon(const platform::RunningApplicationRef& app, const std::optional<DockItem>& item);
    // The default icons resolved per application key, emptied when it reaches 512 entries. [main]
    static constexpr qsizetype kAppIconCacheLimit = 512;
    static void resetAppIconCache();
};

}  // namespace varomint
