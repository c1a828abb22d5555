#include "VaroMint_Pro/app/DisplayKeyMigration.h"

#include <QUuid>

namespace varomint {

namespace {

std::optional<quint32> unsignedNumber(QStringView text) {
    if (text.startsWith(u'+')) text = text.mid(1);
    if (text.isEmpty()) return std::nullopt;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const quint32 value = text.toUInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace

QString migrateDisplayKey(const QString& key) {
    // Split at the first three hyphens; the fourth part keeps the rest.
    QStringList parts;
    qsizetype start = 0;
    for (int splits = 0; splits < 3; ++splits) {
        const qsizetype hyphen = key.indexOf(u'-', start);
        if (hyphen < 0) break;
        parts.append(key.mid(start, hyphen - start));
        start = hyphen + 1;
    }
    parts.append(key.mid(start));
    if (parts.size() < 4) return key;
    const std::optional<quint32> number = unsignedNumber(parts[2]);
    if (!number || *number == 0) return key;
    if (!QUuid::fromString(QString(parts[2] + u'-' + parts[3])).isNull()) return key;
    return parts[0] + u'-' + parts[1] + u'-' + parts[2];
}

}  // namespace varomint
