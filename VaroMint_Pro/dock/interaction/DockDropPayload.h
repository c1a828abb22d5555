#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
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
    // What the drag carries of the accepted types, in the order of `accepted`, and why each
    // dragged URL of an accepted type that is no payload is refused (a file URL naming no
    // absolute local path, an invalid link).
    struct Read {
        QList<DockDropPayload> payloads;
        QStringList refusals;
    };
    static Read read(const QMimeData* mime, const QList<DockDropType>& accepted);
    static QList<DockDropPayload> fromMimeData(const QMimeData* mime, const QList<DockDropType>& accepted) {
        return read(mime, accepted).payloads;
    }
    // Whether a drag carries anything of the accepted types.
    static bool carries(const QMimeData* mime, const QList<DockDropType>& accepted);
};

}  // namespace varomint
