#include "VaroMint_Pro/settingspages/search/SearchRows.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint::search {

namespace {

QString text(const char* english, const char* comment, const char* fallbackComment) {
    return localizedText(QString::fromUtf8(english), QString::fromUtf8(comment ? comment : fallbackComment));
}

}  // namespace

corvalle::SettingsSearchItem localizedItem(const SearchRow& row) {
    return {
        .id = QString::fromUtf8(row.id),
        .title = row.localizedTitle ? *row.localizedTitle : text(row.title, row.titleComment, "Settings search title"),
        .description = row.localizedDescription
                           ? *row.localizedDescription
                           : text(row.description, row.descriptionComment, "Settings search description"),
        .keywords = row.keywords,
        .tab = row.tab,
        .section = row.localizedSection ? *row.localizedSection
                                        : text(row.section, row.sectionComment, "Settings search section"),
        .icon = QString::fromUtf8(row.icon),
        .priority = row.priority,
    };
}

QList<corvalle::SettingsSearchItem> localizedItems(std::initializer_list<SearchRow> rows) {
    QList<corvalle::SettingsSearchItem> items;
    items.reserve(qsizetype(rows.size()));
    for (const SearchRow& row : rows) items.append(localizedItem(row));
    return items;
}

}  // namespace varomint::search
