#pragma once

// A process's memory as /proc shows it, for the benchmarks that measure the program from outside:
// its resident and anonymous totals, and its mappings' resident memory grouped by what they hold;
// and the processor time it has used.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <thread>

#include <unistd.h>

namespace varomint::bench {

struct Memory {
    double residentKb = 0;
    double anonymousKb = 0;
    double residentMb() const { return residentKb / 1024; }
    double anonymousMb() const { return anonymousKb / 1024; }
};

// utime + stime, fields 14 and 15 of its stat line (counted after the command name, which may hold
// spaces), in seconds; none when the process is gone.
inline std::optional<double> cpuSeconds(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray line = file.readAll();
    const qsizetype end = line.lastIndexOf(')');
    if (end < 0) return std::nullopt;
    const QList<QByteArray> fields = line.mid(end + 2).split(' ');
    // After the name: state is field 3, so utime (14) and stime (15) are at 11 and 12.
    if (fields.size() < 13) return std::nullopt;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(::sysconf(_SC_CLK_TCK));
}

namespace detail {
inline double kilobytes(const QByteArray& line) { return line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toDouble(); }
}  // namespace detail

// From smaps_rollup; zero when the process is gone.
inline Memory memoryOf(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    Memory memory;
    if (!file.open(QIODevice::ReadOnly)) return memory;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("Rss:")) memory.residentKb = detail::kilobytes(line);
        else if (line.startsWith("Anonymous:")) memory.anonymousKb = detail::kilobytes(line);
    }
    return memory;
}

// The resident memory once three readings half a second apart lie within 64 kB of each other;
// none when it has not settled within `timeout`.
inline std::optional<double> settledResidentKilobytes(qint64 pid, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    QList<double> last;
    while (std::chrono::steady_clock::now() < deadline) {
        const double now = memoryOf(pid).residentKb;
        if (now <= 0) return std::nullopt;
        last.append(now);
        if (last.size() > 3) last.removeFirst();
        if (last.size() == 3 && std::abs(last[0] - last[2]) <= 64 && std::abs(last[1] - last[2]) <= 64) return now;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return std::nullopt;
}

// Resident memory by kind of mapping: the main heap, the malloc arenas of other threads (anonymous
// mappings at 64 MB boundaries), other anonymous memory (Qt's images, thread stacks, large blocks),
// shared memory (X images, memfd), fonts, libraries and other files.
class MemoryGroups {
public:
    void add(const QString& group, double kb) { kb_[group] += kb; }

    MemoryGroups minus(const MemoryGroups& before) const {
        MemoryGroups out = *this;
        for (const auto& [group, kb] : before.kb_) out.kb_[group] -= kb;
        return out;
    }
    QString describe() const {
        QStringList parts;
        for (const auto& [group, kb] : kb_) parts.append(QStringLiteral("%1 %2 MB").arg(group).arg(kb / 1024, 0, 'f', 1));
        return parts.join(QStringLiteral(", "));
    }

private:
    std::map<QString, double> kb_;
};

inline QString mappingGroup(const QByteArray& header) {
    const QList<QByteArray> fields = header.simplified().split(' ');
    const QByteArray path = fields.size() >= 6 ? fields.mid(5).join(' ') : QByteArray();
    if (path == "[heap]") return QStringLiteral("heap");
    if (path == "[stack]") return QStringLiteral("anonymous");
    if (path.isEmpty()) {
        constexpr quint64 kArenaAlignment = quint64(64) << 20;
        const quint64 start = fields.first().split('-').first().toULongLong(nullptr, 16);
        return start % kArenaAlignment == 0 ? QStringLiteral("arenas") : QStringLiteral("anonymous");
    }
    if (path.startsWith("/memfd:") || path.startsWith("/dev/shm") || path.startsWith("/SYSV") || fields[1].endsWith('s'))
        return QStringLiteral("shared");
    const QByteArray lower = path.toLower();
    if (lower.endsWith(".ttf") || lower.endsWith(".otf") || lower.endsWith(".ttc") || lower.endsWith(".pcf.gz") ||
        lower.contains("fontconfig") || lower.endsWith(".cache-8"))
        return QStringLiteral("fonts");
    if (lower.contains(".so")) return QStringLiteral("libraries");
    return QStringLiteral("files");
}

inline MemoryGroups memoryGroups(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/smaps").arg(pid));
    MemoryGroups groups;
    if (!file.open(QIODevice::ReadOnly)) return groups;
    QString group;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty()) continue;
        const QByteArray first = line.left(line.indexOf(' '));
        if (first.contains('-') && !first.endsWith(':')) {
            group = mappingGroup(line);
        } else if (line.startsWith("Rss:")) {
            groups.add(group, detail::kilobytes(line));
        }
    }
    return groups;
}

}  // namespace varomint::bench
