#include "Platform/process/RealProcessInfo.h"

#include "Platform/process/Constants.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The system files read here are small; this bounds a read of a strange one.
constexpr qint64 kMaxSystemFileBytes = 1024 * 1024;

// Read in small pieces with the system's own calls: the dock reads a few of these for every
// process each time its lists change, and a buffered file with room for the bound allocated
// up front costs far more than the few hundred bytes a /proc file holds.
std::optional<QByteArray> readSmallFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    QByteArray bytes;
    char piece[4096];
    while (bytes.size() < kMaxSystemFileBytes) {
        const ssize_t got = ::read(fd, piece, size_t(std::min<qint64>(sizeof piece, kMaxSystemFileBytes - bytes.size())));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        bytes.append(piece, qsizetype(got));
    }
    return bytes;
}

// The first 20 fields of a process's stat line, after its command name: that may hold blanks
// and parentheses, so they follow its last ')'. Field 0 is the state. Views into `stat`, taken
// out without splitting the whole line, as the dock reads it for every process its lists look
// at; none when the line has fewer.
std::optional<std::array<QByteArrayView, 20>> statFields(const QByteArray& stat) {
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0) return std::nullopt;
    const QByteArrayView after = QByteArrayView(stat).sliced(std::min(stat.size(), close + 2));
    std::array<QByteArrayView, 20> fields;
    qsizetype found = 0;
    for (qsizetype start = 0; found < qsizetype(fields.size()) && start <= after.size(); ++found) {
        qsizetype end = after.indexOf(' ', start);
        if (end < 0) end = after.size();
        fields[size_t(found)] = after.sliced(start, end - start);
        start = end + 1;
    }
    if (found < qsizetype(fields.size())) return std::nullopt;
    return fields;
}

// The text up to the first zero byte, trimmed; none when that is empty.
std::optional<QString> textValue(QByteArray bytes) {
    if (const auto zero = bytes.indexOf('\0'); zero >= 0) bytes.truncate(zero);
    const QString text = QString::fromUtf8(bytes).trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

}  // namespace

std::optional<ProcessInfo::ProcessRecord> RealProcessInfo::processRecord(qint64 pid) const {
    if (pid <= 0 || pid > INT_MAX) return std::nullopt;
    const auto stat = readSmallFile(QStringLiteral("%1/%2/stat").arg(procRoot_).arg(pid));
    if (!stat) return std::nullopt;
    // Field 1 is the parent, 19 the start time in clock ticks after boot.
    const auto fields = statFields(*stat);
    if (!fields) return std::nullopt;
    bool ok = false;
    ProcessRecord record;
    record.parentPid = (*fields)[1].toLongLong(&ok);
    if (!ok) return std::nullopt;
    const qint64 ticks = (*fields)[19].toLongLong(&ok);
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (ok && ticksPerSecond > 0) {
        if (const std::optional<qint64> boot = bootSeconds()) {
            record.startSeconds = *boot + ticks / ticksPerSecond;
            record.startMicroseconds = qint32((ticks % ticksPerSecond) * 1000000 / ticksPerSecond);
        }
    }
    return record;
}

std::optional<qint64> RealProcessInfo::bootSeconds() const {
    if (const qint64 known = bootSeconds_.load(std::memory_order_relaxed); known >= 0) return known;
    const auto stat = readSmallFile(procRoot_ + QStringLiteral("/stat"));
    if (!stat) return std::nullopt;
    for (const QByteArray& line : stat->split('\n')) {
        if (!line.startsWith("btime ")) continue;
        bool ok = false;
        const qint64 boot = line.mid(6).trimmed().toLongLong(&ok);
        if (!ok || boot < 0) return std::nullopt;
        // Threads that read it together read the same line; the first answer stays.
        qint64 unknown = -1;
        bootSeconds_.compare_exchange_strong(unknown, boot, std::memory_order_relaxed);
        return bootSeconds_.load(std::memory_order_relaxed);
    }
    return std::nullopt;
}

std::optional<TaskInfo> RealProcessInfo::taskInfo(qint64 pid) const {
    if (pid <= 0 || pid > INT_MAX) return std::nullopt;
    const auto stat = readSmallFile(QStringLiteral("%1/%2/stat").arg(procRoot_).arg(pid));
    const auto statm = readSmallFile(QStringLiteral("%1/%2/statm").arg(procRoot_).arg(pid));
    if (!stat || !statm) return std::nullopt;
    // Field 11 is the user time, 12 the system time (clock ticks), 19 the start.
    const auto fields = statFields(*stat);
    const QList<QByteArray> pages = statm->trimmed().split(' ');
    if (!fields || pages.size() < 2) return std::nullopt;
    bool userOk = false, systemOk = false, startOk = false, residentOk = false;
    const quint64 userTicks = (*fields)[11].toULongLong(&userOk);
    const quint64 systemTicks = (*fields)[12].toULongLong(&systemOk);
    const qint64 start = (*fields)[19].toLongLong(&startOk);
    const quint64 residentPages = pages[1].toULongLong(&residentOk);
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (!userOk || !systemOk || !startOk || !residentOk || ticksPerSecond <= 0 || pageSize <= 0) return std::nullopt;
    const quint64 nanosecondsPerTick = 1'000'000'000ull / quint64(ticksPerSecond);
    TaskInfo info;
    info.totalUserNanoseconds = userTicks * nanosecondsPerTick;
    info.totalSystemNanoseconds = systemTicks * nanosecondsPerTick;
    info.residentBytes = residentPages * quint64(pageSize);
    info.startTime = start;
    return info;
}

std::optional<QByteArray> RealProcessInfo::argumentArea(qint64 pid) const {
    if (pid <= 0 || pid > INT_MAX) return std::nullopt;
    const auto cmdline = readSmallFile(QStringLiteral("%1/%2/cmdline").arg(procRoot_).arg(pid));
    if (!cmdline) return std::nullopt;
    QList<QByteArray> arguments = cmdline->split('\0');
    if (!arguments.isEmpty() && arguments.back().isEmpty()) arguments.pop_back();
    const qint32 count = qint32(arguments.size());
    QByteArray area(reinterpret_cast<const char*>(&count), sizeof count);
    area += executablePath(pid).value_or(QString()).toUtf8();
    area += QByteArray(4, '\0');
    for (const QByteArray& argument : arguments) area += argument + '\0';
    return area;
}

std::optional<quint64> RealProcessInfo::coalition(qint64 pid) const {
    if (!exists(pid)) return std::nullopt;
    return 0;
}

QList<qint64> RealProcessInfo::allPids() const {
    QList<qint64> pids;
    for (const QString& name : QDir(procRoot_).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = name.toLongLong(&ok);
        if (ok && pid > 0) pids.push_back(pid);
    }
    return pids;
}

RealProcessInfo::RealProcessInfo(QString procRoot, QString sysRoot)
    : procRoot_(std::move(procRoot)), sysRoot_(std::move(sysRoot)) {}

qint64 RealProcessInfo::processIdentifier() const { return ::getpid(); }

bool RealProcessInfo::exists(qint64 pid) const {
    // 0 and negative numbers name process groups for kill(); they are no process.
    if (pid <= 0 || pid > INT_MAX) return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

std::optional<QString> RealProcessInfo::executablePath(qint64 pid) const {
    if (pid <= 0 || pid > INT_MAX) return std::nullopt;
    // The kernel's link holds the absolute path; read as it stands rather than resolved anew.
    const QByteArray link = QFile::encodeName(QStringLiteral("%1/%2/exe").arg(procRoot_).arg(pid));
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    if (length <= 0 || size_t(length) >= sizeof target) return std::nullopt;
    return QFile::decodeName(QByteArray(target, qsizetype(length)));
}

std::optional<QString> RealProcessInfo::environment(const QString& name) const {
    const QByteArray key = name.toLocal8Bit();
    if (!qEnvironmentVariableIsSet(key.constData())) return std::nullopt;
    return qEnvironmentVariable(key.constData());
}

std::optional<QString> RealProcessInfo::sysctlString(const QString& name) const {
    if (name == kSysctlHardwareModel) return hardwareModel();
    if (name == kSysctlCPUBrandString) return cpuBrand();
    return std::nullopt;
}

std::optional<QString> RealProcessInfo::hardwareModel() const {
    for (const QString& path : {sysRoot_ + QStringLiteral("/devices/virtual/dmi/id/product_name"),
                                procRoot_ + QStringLiteral("/device-tree/model")}) {
        if (const auto bytes = readSmallFile(path))
            if (auto text = textValue(*bytes)) return text;
    }
    return std::nullopt;
}

std::optional<QString> RealProcessInfo::cpuBrand() const {
    const auto bytes = readSmallFile(procRoot_ + QStringLiteral("/cpuinfo"));
    if (!bytes) return std::nullopt;
    for (const QByteArray& line : bytes->split('\n')) {
        const auto colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != "model name") continue;
        return textValue(line.mid(colon + 1));
    }
    return std::nullopt;
}

QString RealProcessInfo::operatingSystemName() const {
    const QString kernel = QSysInfo::kernelType();
    if (kernel == QLatin1String("linux")) return QStringLiteral("Linux");
    return kernel.isEmpty() ? QSysInfo::productType() : kernel;
}

QString RealProcessInfo::operatingSystemVersionString() const {
    return QStringLiteral("%1, kernel %2").arg(QSysInfo::prettyProductName(), QSysInfo::kernelVersion());
}

quint64 RealProcessInfo::physicalMemory() const {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return quint64(pages) * quint64(pageSize);
}

int RealProcessInfo::processorCount() const {
    const long count = ::sysconf(_SC_NPROCESSORS_CONF);
    return count > 0 ? int(count) : 1;
}

}  // namespace platform
