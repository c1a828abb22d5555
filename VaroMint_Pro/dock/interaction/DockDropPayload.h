#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

class QMimeData;

namespace varomint {

// The kinds of things dock drop targets take, in the order they are offered.
enum class DockDropType { fileUrl, url, image, data };

// fileUrl, url, image, data: what every dock drop target registers for.
const QList<DockDropType>& dockAcceptedDropTypes();

// One thing a drop hands to a tile's action: a file URL, another URL, an image, or raw data of
// one format.
struct DockDropPayload {
    DockDropType type = DockDropType::data;
    QUrl url;
    QImage image;
    QString format;
    QByteArray data;

    static DockDropPayload fileUrl(const QUrl& url) { return {.type = DockDropType::fileUrl, .url = url}; }
    // What the drag carries of the accepted types, in the order of `accepted`.
    static QList<DockDropPayload> fromMimeData(const QMimeData* mime, const QList<DockDropType>& accepted);
    // Whether a drag carries anything of the accepted types.
    static bool carries(const QMimeData* mime, const QList<DockDropType>& accepted);
};

}  // namespace varomint
