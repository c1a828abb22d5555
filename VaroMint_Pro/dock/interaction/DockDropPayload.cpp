#include "VaroMint_Pro/dock/interaction/DockDropPayload.h"

#include <QMimeData>

namespace varomint {

namespace {

// Formats another payload type already stands for.
bool isCoveredFormat(const QString& format) {
    return format == u"text/uri-list" || format == u"text/plain" || format.startsWith(u"image/") ||
           format.startsWith(u"application/x-qt-image");
}

}  // namespace

const QList<DockDropType>& dockAcceptedDropTypes() {
    static const QList<DockDropType> types{DockDropType::fileUrl, DockDropType::url, DockDropType::image, DockDropType::data};
    return types;
}

QList<DockDropPayload> DockDropPayload::fromMimeData(const QMimeData* mime, const QList<DockDropType>& accepted) {
    QList<DockDropPayload> payloads;
    if (!mime) return payloads;
    const QList<QUrl> urls = mime->hasUrls() ? mime->urls() : QList<QUrl>();
    for (const DockDropType type : accepted) {
        switch (type) {
        case DockDropType::fileUrl:
            for (const QUrl& url : urls)
                if (url.isLocalFile()) payloads.push_back(fileUrl(url));
            break;
        case DockDropType::url:
            for (const QUrl& url : urls)
                if (!url.isLocalFile() && url.isValid()) payloads.push_back({.type = DockDropType::url, .url = url});
            break;
        case DockDropType::image:
            if (mime->hasImage())
                if (const QImage image = qvariant_cast<QImage>(mime->imageData()); !image.isNull())
                    payloads.push_back({.type = DockDropType::image, .image = image});
            break;
        case DockDropType::data:
            for (const QString& format : mime->formats())
                if (!isCoveredFormat(format)) {
                    payloads.push_back({.type = DockDropType::data, .format = format, .data = mime->data(format)});
                    break;
                }
            break;
        }
    }
    return payloads;
}

bool DockDropPayload::carries(const QMimeData* mime, const QList<DockDropType>& accepted) {
    return !fromMimeData(mime, accepted).isEmpty();
}

}  // namespace varomint
