#include "Platform/files/NameCollation.h"

namespace platform {

namespace {

// The C locale collates by code point in Qt, without numbers or case folding; a user who set no
// language still reads "file9" before "file10".
QLocale collatingLocale(const QLocale& locale) {
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

}  // namespace

NameCollation::NameCollation(const QLocale& locale) : collator_(collatingLocale(locale)) {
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
