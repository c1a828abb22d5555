#include "Platform/files/NameCollation.h"

namespace platform {

NameCollation::NameCollation(const QLocale& locale) : collator_(locale) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collator_.setNumericMode(true);
    collator_.setIgnorePunctuation(false);
}

int NameCollation::compare(const QString& a, const QString& b) const {
    const int order = collator_.compare(a, b);
    // Names equal but for case still get one order, so that sorting is repeatable; their sort
    // keys tie, and a stable sort keeps them as listed.
    return order != 0 ? order : a.compare(b);
}

QCollatorSortKey NameCollation::sortKey(const QString& name) const { return collator_.sortKey(name); }

}  // namespace platform
