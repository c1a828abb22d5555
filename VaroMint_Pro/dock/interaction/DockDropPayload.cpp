#include "VaroMint_Pro/dock/interaction/DockDropPayload.h"

#include "VaroMint_Pro/dock/interaction/DragPasteboard.h"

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

DockDropPayload::Read DockDropPayload::read(const QMimeData* mime, const QList<DockDropType>& accepted) {
    Read read;
    QList<DockDropPayload>& payloads = read.payloads;
    if (!mime) return read;
    const QList<QUrl> urls = mime->hasUrls() ? mime->urls() : QList<QUrl>();
    for (const DockDropType type : accepted) {
        switch (type) {
        case DockDropType::fileUrl: {
            DragPasteboard::FileUrls files = DragPasteboard::readFileUrls(mime);
            for (const QUrl& url : files.accepted) payloads.push_back(fileUrl(url));
            read.refusals += files.refusals;
            break;
        }
        case DockDropType::url:
            for (const QUrl& url : urls) {
                if (url.isLocalFile()) continue;
                if (url.isValid()) payloads.push_back({.type = DockDropType::url, .url = url});
                else read.refusals.push_back(QStringLiteral("reason=invalid-url"));
            }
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
    return read;
}

bool DockDropPayload::carries(const QMimeData* mime, const QList<DockDropType>& accepted) {
    return !fromMimeData(mime, accepted).isEmpty();
}

}  // namespace varomint
