#include "Platform/metadata/MetadataCatalog.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

namespace platform {

namespace {

QString displayNameOf(const MetadataItem& item) { return item.displayName.toString().value_or(QString()); }

}  // namespace

QString MetadataCatalog::foldedForMatching(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing) out += c;
    return out.toCaseFolded();
}

MetadataCatalog::MetadataCatalog(QList<MetadataItem> items, const QLocale& locale) : items_(std::move(items)) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    foldedNames_.reserve(items_.size());
    sortKeys_.reserve(items_.size());
    for (const MetadataItem& item : std::as_const(items_)) {
        const QString name = displayNameOf(item);
        foldedNames_.append(foldedForMatching(name));
        // Folded first: in the C locale the collator's keys would otherwise keep letter case.
        sortKeys_.push_back(collator.sortKey(name.toCaseFolded()));
    }
}

QList<MetadataItem> MetadataCatalog::matching(const QString& contentType, const std::optional<QString>& nameContains,
                                              bool sortByDisplayName) const {
    const QString folded = nameContains ? foldedForMatching(*nameContains) : QString();
    std::vector<qsizetype> found;
    for (qsizetype i = 0; i < items_.size(); ++i) {
        if (items_[i].contentType.toString() != contentType) continue;
        if (nameContains && (!items_[i].displayName.isString() || !foldedNames_[i].contains(folded))) continue;
        found.push_back(i);
    }
    if (sortByDisplayName)
        std::ranges::stable_sort(found, [this](qsizetype a, qsizetype b) { return sortKeys_[a].compare(sortKeys_[b]) < 0; });
    QList<MetadataItem> out;
    out.reserve(qsizetype(found.size()));
    for (const qsizetype i : found) out.append(items_[i]);
    return out;
}

}  // namespace platform
