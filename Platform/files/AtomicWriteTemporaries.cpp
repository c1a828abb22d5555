#include "Platform/files/AtomicWriteTemporaries.h"

#include "Platform/files/FileSystem.h"

#include <QRegularExpression>

namespace platform {

namespace {

constexpr QLatin1StringView kTemporarySuffix{".tmp"};

const QRegularExpression& temporaryPattern() {
    // The random part is a 64-bit number in lower-case hexadecimal.
    static const QRegularExpression pattern(QStringLiteral("^\\.(.+)\\.[0-9a-f]{1,16}\\.tmp$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

}  // namespace

QString atomicWriteTemporaryName(const QString& name, quint64 random) {
    return u'.' + name + u'.' + QString::number(random, 16) + kTemporarySuffix;
}

std::optional<QString> atomicWriteTarget(const QString& entryName) {
    const QRegularExpressionMatch match = temporaryPattern().match(entryName);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1);
}

int removeStaleAtomicWriteTemporaries(FileSystem& fileSystem, const QString& folder,
                                      const std::function<bool(const QString&)>& isOwn, const QDateTime& staleBefore) {
    const Result<QStringList> entries = fileSystem.list(folder);
    if (!entries) return 0;
    int removed = 0;
    for (const QString& entry : *entries) {
        const std::optional<QString> target = atomicWriteTarget(entry);
        if (!target || !isOwn(*target)) continue;
        const QString path = folder + u'/' + entry;
        const Result<FileAttributes> attributes = fileSystem.attributes(path);
        if (!attributes || attributes->isDirectory || attributes->isSymbolicLink) continue;
        if (!attributes->modified.isValid() || attributes->modified >= staleBefore) continue;
        if (fileSystem.remove(path)) ++removed;
    }
    return removed;
}

}  // namespace platform
