#pragma once

#include <QUuid>

#include <memory>
#include <optional>

class QMimeData;

namespace varomint {

class FileItem;

// What a drag of a tray item carries: the item's URL, as every drop target reads it, and the
// item's id, so that a tray of another dock window of this program takes the item over instead
// of taking in its file a second time.
struct FileTrayItemDrag {
    static constexpr const char* kMimeType = "application/x-varomint-tray-item";

    static std::unique_ptr<QMimeData> mimeData(const FileItem& item);
    // The tray item a drag carries; none for anything else.
    static std::optional<QUuid> itemId(const QMimeData* data);
};

}  // namespace varomint
