#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>

namespace platform {

// File names in the order a person reads them in `locale`: letter case ignored, digit runs
// compared as numbers ("file9" before "file10"). Copies are independent.
class NameCollation {
public:
    explicit NameCollation(const QLocale& locale = QLocale());

    int compare(const QString& a, const QString& b) const;
    bool lessThan(const QString& a, const QString& b) const { return compare(a, b) < 0; }
    // For sorting many names: compute each key once and compare the keys.
    QCollatorSortKey sortKey(const QString& name) const;

private:
    QCollator collator_;
};

}  // namespace platform
