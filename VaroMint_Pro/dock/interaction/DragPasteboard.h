#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QMimeData;

namespace varomint {

// What a drag over the dock carries, read from its data at the moment of the call; nothing is
// kept. Every drop target of the dock reads drags through here.
class DragPasteboard {
public:
    DragPasteboard() = delete;

    // The dock items a drag becomes, or none and why: one URL that cannot become an item spoils
    // the whole drag, so a drop never pins half of what was dragged.
    struct DockItems {
        QList<DockItem> items;
        QString refusal;  // empty when there are items
    };

    // The dragged URLs, the first of equal ones kept; without any, a dragged text that is one
    // URL with a scheme.
    static QList<QUrl> urls(const QMimeData* data);
    // The dragged file URLs that name an absolute path on this machine (platform::localFilePath),
    // and for every other file URL why it is refused ("reason=relative-path"); the URLs
    // themselves stay out of the reasons.
    struct FileUrls {
        QList<QUrl> accepted;
        QStringList refusals;
    };
    static FileUrls readFileUrls(const QMimeData* data);
    static QList<QUrl> fileUrls(const QMimeData* data) { return readFileUrls(data).accepted; }
    // Why a dragged file URL becomes no file argument, as a log reason; empty when it does.
    static std::optional<QString> fileUrlRefusal(const QUrl& url);
    static DockItems dockItems(const QMimeData* data);
    static DockItems dockItemsFromUrls(const QList<QUrl>& urls);

    // Links are pinned only for schemes the dock can hand on safely.
    static bool isPinnableLinkScheme(const QString& scheme);
    // An item as a log line names it: links only by kind, since a link can carry a token.
    static QString loggedName(const DockItem& item);
    static QString loggedNames(const QList<DockItem>& items);
    // The drag as a refusal log line records it: its types, how many URLs, the items' logged
    // names. The URLs themselves stay out of the log.
    static QString describe(const QMimeData* data);
};

}  // namespace varomint
