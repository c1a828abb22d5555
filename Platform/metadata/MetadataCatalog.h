#pragma once

#include "Platform/metadata/MetadataItem.h"

#include <QCollatorSortKey>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

namespace platform {

// A loaded set of index items with what matching and ordering them by display name needs,
// computed once, so that each search is a pass over prepared keys. Immutable; shared across
// threads.
class MetadataCatalog {
public:
    explicit MetadataCatalog(QList<MetadataItem> items, const QLocale& locale = QLocale());

    // The items of `contentType` whose display name contains `nameContains` regardless of case
    // and diacritics (every one of the type without it), in the catalog's order or by display
    // name. The text is compared as text, nothing in it has a meaning of its own.
    QList<MetadataItem> matching(const QString& contentType, const std::optional<QString>& nameContains,
                                 bool sortByDisplayName) const;

    const QList<MetadataItem>& items() const { return items_; }

    // The text as matching compares it: decomposed, without combining marks, case-folded.
    static QString foldedForMatching(const QString& text);

private:
    QList<MetadataItem> items_;
    QStringList foldedNames_;
    std::vector<QCollatorSortKey> sortKeys_;
};

}  // namespace platform
