#pragma once

#include "VaroMint_Pro/dock/interaction/DockDropPayload.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

class QMimeData;

namespace platform {
class Platform;
}

namespace varomint {

class FileTrayState;

// The raw image formats a drop is written as, in the order they are tried.
struct DroppedImageFormat {
    QString mimeType;
    QString extension;
};
const QList<DroppedImageFormat>& droppedImageFormats();

// A loaded drag item as a URL: a URL unchanged, bytes read as a URL's data representation
// (absolute, no base); anything else gives none.
std::optional<QUrl> urlFromLoadedItem(const QVariant& item);

// What the tray takes from a drag, one payload per dragged thing: each dragged file and link,
// or the image of a drag of one web image, or else the drag's data, or a dragged text that is
// no link as data of its own.
QList<DockDropPayload> trayDropProviders(const QMimeData* mime);

// Turns each dropped thing into at most one tray item at the front of the tray: files are
// referenced where they lie, links become link items, data and images are written into the
// tray's drops folder off the main thread. `pasteboardURLs` are the drag's URLs, the links
// taken when no payload is of a kind the tray reads item by item. Returns at once; items arrive
// later on the main queue. A drop that does not fit into the free space is refused with a
// message. [main]
void ingestTrayDrop(const QList<DockDropPayload>& providers, const QList<QUrl>& pasteboardURLs, FileTrayState& state);
void ingestTrayDrop(const QMimeData* mime, FileTrayState& state);

// A new item for `url`, added now to the front of the state's storage. [main]
void addDroppedURL(const QUrl& url, FileTrayState& state);

}  // namespace varomint
