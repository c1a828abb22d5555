#include "Platform/trash/TrashInfo.h"

#include <QByteArrayList>

namespace platform::trashinfo {

namespace {
constexpr QByteArrayView kGroup = "[Trash Info]";
constexpr QByteArrayView kDateFormat = "yyyy-MM-ddTHH:mm:ss";
}  // namespace

QByteArray format(const QByteArray& path, const QDateTime& deletionDate) {
    // Slashes stay readable; everything else outside the unreserved set is escaped, newlines too.
    return kGroup.toByteArray() + "\nPath=" + path.toPercentEncoding("/") + "\nDeletionDate=" +
           deletionDate.toLocalTime().toString(QString::fromLatin1(kDateFormat)).toLatin1() + '\n';
}

std::optional<Parsed> parse(const QByteArray& contents) {
    const QByteArrayList lines = contents.split('\n');
    qsizetype first = 0;
    while (first < lines.size() && (lines[first].trimmed().isEmpty() || lines[first].startsWith('#'))) ++first;
    if (first == lines.size() || lines[first].trimmed() != kGroup) return std::nullopt;

    std::optional<QByteArray> path;
    Parsed parsed;
    for (qsizetype i = first + 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.startsWith('[')) break;  // only the first group is ours
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (key == "Path" && !path) {
            path = QByteArray::fromPercentEncoding(value);
        } else if (key == "DeletionDate" && !parsed.deletionDate.isValid()) {
            parsed.deletionDate = QDateTime::fromString(QString::fromLatin1(value), QString::fromLatin1(kDateFormat));
        }
    }
    if (!path || path->isEmpty() || path->contains('\0')) return std::nullopt;
    parsed.path = *path;
    return parsed;
}

std::optional<QByteArray> normalised(const QByteArray& path, const QByteArray& base) {
    const bool relative = !path.startsWith('/');
    if (relative && !base.startsWith('/')) return std::nullopt;
    QByteArrayList kept = relative ? base.split('/') : QByteArrayList{};
    kept.removeAll(QByteArray());
    const qsizetype floor = kept.size();
    for (const QByteArray& part : path.split('/')) {
        if (part.isEmpty() || part == ".") continue;
        if (part == "..") {
            if (relative && kept.size() == floor) return std::nullopt;
            if (!kept.isEmpty()) kept.removeLast();
            continue;
        }
        kept.append(part);
    }
    if (kept.isEmpty() || (relative && kept.size() == floor)) return std::nullopt;  // never the base itself
    return '/' + kept.join('/');
}

}  // namespace platform::trashinfo
