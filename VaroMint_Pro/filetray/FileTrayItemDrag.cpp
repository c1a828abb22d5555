#include "VaroMint_Pro/filetray/FileTrayItemDrag.h"

#include "VaroMint_Pro/filetray/FileItem.h"

#include <QMimeData>

namespace varomint {

std::unique_ptr<QMimeData> FileTrayItemDrag::mimeData(const FileItem& item) {
    auto data = std::make_unique<QMimeData>();
    data->setUrls({item.originalURL()});
    data->setData(QString::fromLatin1(kMimeType), item.id().toByteArray(QUuid::WithoutBraces));
    return data;
}

std::optional<QUuid> FileTrayItemDrag::itemId(const QMimeData* data) {
    if (!data || !data->hasFormat(QString::fromLatin1(kMimeType))) return std::nullopt;
    const QUuid id = QUuid::fromString(QString::fromLatin1(data->data(QString::fromLatin1(kMimeType))));
    if (id.isNull()) return std::nullopt;
    return id;
}

}  // namespace varomint
