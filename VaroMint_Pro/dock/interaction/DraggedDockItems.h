#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QList>
#include <QUrl>

#include <optional>

namespace varomint {

// The dock items a drag from outside brings: one for each local file it carries that exists,
// an application for an application bundle or desktop entry, else a folder or a file. What a
// drag carries is outside input: other schemes, remote hosts, relative or missing paths give
// nothing.
class DraggedDockItems {
public:
    DraggedDockItems() = delete;

    static QList<DockItem> fromUrls(const QList<QUrl>& urls);
    // One dragged URL's item, or none when it names no local file that exists.
    static std::optional<DockItem> fromFileUrl(const QUrl& url);
};

}  // namespace varomint
