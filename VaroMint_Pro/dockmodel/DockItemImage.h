#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace varomint {

class DockItem;

// The picture of a dock item that has no running application (settings lists, pinned items that
// are not running, card tints): its custom icon, else what the system shows for it. Never null
// for items that have a picture; separators, spacers, boundaries, anchors and stack references
// get an empty image.
class DockItemImage {
public:
    DockItemImage() = delete;

    static QImage of(const DockItem& item);
    // A system symbol of the platform's set, black at the icon size; none for a name the set lacks.
    static std::optional<QImage> symbol(const QString& name);
    // The symbol an image of `symbol` shows; empty for any other image. Views draw such images
    // in their foreground colour, as the system draws symbol images.
    static QString symbolNameOf(const QImage& image);

    // The generic icons of the content types the fallbacks name.
    static constexpr QLatin1StringView kApplicationBundleType{"com.apple.application-bundle"};
    static constexpr QLatin1StringView kFolderType{"public.folder"};
    static constexpr QLatin1StringView kUrlType{"public.url"};
    // The drawing size of symbol and system icons, in points.
    static constexpr int kIconSize = 128;
};

}  // namespace varomint
