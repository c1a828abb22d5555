#include "Platform/launcher/LauncherEntryTable.h"

#include <QMetaType>

#include <limits>

namespace platform {

namespace {

constexpr QLatin1StringView kScheme{"application://"};
constexpr QLatin1StringView kSuffix{".desktop"};

// Senders differ in the integer type of "count" (libunity sends a 64-bit one, shell tools a
// 32-bit one): any integer is taken, nothing else.
std::optional<qint64> integerOf(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return value.toLongLong();
    case QMetaType::ULongLong: {
        const qulonglong n = value.toULongLong();
        return n > qulonglong(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(n);
    }
    default:
        return std::nullopt;
    }
}

}  // namespace

std::optional<QString> LauncherEntryTable::desktopIdOf(const QString& appUri) {
    if (!appUri.startsWith(kScheme) || !appUri.endsWith(kSuffix)) return std::nullopt;
    const QString id = appUri.mid(kScheme.size(), appUri.size() - kScheme.size() - kSuffix.size());
    if (id.isEmpty() || id.contains(u'/')) return std::nullopt;
    return id;
}

std::optional<QString> LauncherEntryTable::apply(const QString& appUri, const QVariantMap& properties) {
    const std::optional<QString> id = desktopIdOf(appUri);
    if (!id) return std::nullopt;
    Entry entry = entries_.value(*id);
    const std::optional<QString> before = labelOf(entry);
    if (const auto count = properties.constFind(QStringLiteral("count")); count != properties.constEnd())
        if (const std::optional<qint64> n = integerOf(*count)) entry.count = *n;
    if (const auto visible = properties.constFind(QStringLiteral("count-visible")); visible != properties.constEnd())
        if (visible->metaType().id() == QMetaType::Bool) entry.countVisible = visible->toBool();
    entries_.insert(*id, entry);
    if (labelOf(entry) == before) return std::nullopt;
    return id;
}

std::optional<QString> LauncherEntryTable::label(const QString& desktopId) const {
    const auto it = entries_.constFind(desktopId);
    if (it == entries_.constEnd()) return std::nullopt;
    return labelOf(*it);
}

std::optional<QString> LauncherEntryTable::labelOf(const Entry& entry) {
    if (!entry.countVisible || entry.count <= 0) return std::nullopt;
    return QString::number(entry.count);
}

}  // namespace platform
