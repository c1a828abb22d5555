#include "Platform/calendar/IcalCalendarStore.h"

#include "Platform/calendar/ICalendarReader.h"
#include "Platform/core/Subscribers.h"
#include "Platform/log/SystemLog.h"
#include "Platform/watch/FolderWatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Saves come as bursts of writes and renames; one notification per burst is enough.
constexpr Duration kTreeLatency = 250ms;

void debug(SystemLog& log, const QString& text) {
    log.log(QString(kCalendarLogSubsystem), QString(kCalendarLogCategory), SystemLog::Type::debug, text);
}

bool before(const CalendarEvent& a, const CalendarEvent& b) {
    const QDateTime distantPast = QDateTime::fromSecsSinceEpoch(0).addYears(-10000);
    return a.start.value_or(distantPast) < b.start.value_or(distantPast);
}

class IcalCalendarDatabase final : public CalendarDatabase {
public:
    using Files = std::move_only_function<std::vector<IcalCalendarStore::CalendarFile>() const>;

    IcalCalendarDatabase(Files files, QStringList watched,
                         QString evolutionFolder, qint64 maxFileBytes, FolderWatcher& watcher, SystemLog& log)
        : files_(std::move(files)),
          watched_(std::move(watched)),
          evolutionFolder_(std::move(evolutionFolder)),
          maxFileBytes_(maxFileBytes),
          watcher_(watcher),
          log_(log) {}

    std::vector<CalendarEvent> events(const QDateTime& start, const QDateTime& end) override {
        std::vector<CalendarEvent> all;
        for (const auto& file : currentFiles()) {
            QFile f(file.path);
            if (!f.open(QIODevice::ReadOnly)) {
                debug(log_, QStringLiteral("Calendar %1 skipped: %2").arg(file.path, f.errorString()));
                continue;
            }
            if (f.size() > maxFileBytes_) {
                debug(log_, QStringLiteral("Calendar %1 skipped: larger than %2 bytes").arg(file.path).arg(maxFileBytes_));
                continue;
            }
            // Read one byte past the bound, so that a file grown since size() is still refused.
            const QByteArray text = f.read(maxFileBytes_ + 1);
            if (text.size() > maxFileBytes_) {
                debug(log_, QStringLiteral("Calendar %1 skipped: larger than %2 bytes").arg(file.path).arg(maxFileBytes_));
                continue;
            }
            auto reading = ICalendarReader::read(text, file.calendar, start, end);
            for (const QString& problem : reading.problems)
                debug(log_, QStringLiteral("Calendar %1: %2").arg(file.path, problem));
            std::ranges::move(reading.events, std::back_inserter(all));
        }
        std::ranges::stable_sort(all, before);
        return all;
    }

    Subscription onChanged(Cb<> onChange) override {
        if (watches_.empty()) startWatching();
        return changed_.add(std::move(onChange));
    }

private:
    // Evolution calendars made since the database was created count too.
    std::vector<IcalCalendarStore::CalendarFile> currentFiles() const { return files_(); }

    void startWatching() {
        auto notify = [this] { changed_.notify(); };
        if (!evolutionFolder_.isEmpty())
            if (auto s = watcher_.watchTree(evolutionFolder_, kTreeLatency, notify)) watches_.push_back(std::move(*s));
        for (const QString& folder : watched_)
            if (auto s = watcher_.watchNode(folder, notify)) watches_.push_back(std::move(*s));
        if (watches_.empty()) debug(log_, QStringLiteral("No calendar folder could be watched"));
    }

    Files files_;
    QStringList watched_;
    QString evolutionFolder_;
    qint64 maxFileBytes_;
    FolderWatcher& watcher_;
    SystemLog& log_;
    Subscribers<> changed_;
    std::vector<Subscription> watches_;
};

}  // namespace

IcalCalendarStore::IcalCalendarStore(Options options, FolderWatcher& watcher, SystemLog& log)
    : options_(std::move(options)), watcher_(watcher), log_(log) {}

QString IcalCalendarStore::defaultEvolutionFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/evolution/calendar");
}

std::vector<IcalCalendarStore::CalendarFile> IcalCalendarStore::calendarFiles() const { return calendarFiles(options_); }

std::vector<IcalCalendarStore::CalendarFile> IcalCalendarStore::calendarFiles(const Options& options) {
    std::vector<CalendarFile> files;
    if (!options.evolutionFolder.isEmpty()) {
        const QDir root(options.evolutionFolder);
        for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString path = root.filePath(name + QStringLiteral("/calendar.ics"));
            if (QFileInfo(path).isFile()) files.push_back({path, name});
        }
    }
    for (const QString& source : options.sources) {
        const QFileInfo info(source);
        if (info.isDir()) {
            const QDir folder(source);
            for (const QString& name : folder.entryList({QStringLiteral("*.ics")}, QDir::Files, QDir::Name))
                files.push_back({folder.filePath(name), info.fileName()});
        } else if (info.isFile()) {
            files.push_back({source, info.completeBaseName()});
        }
    }
    return files;
}

CalendarAuthorization IcalCalendarStore::authorizationStatus() const {
    const auto files = calendarFiles();
    if (files.empty()) return CalendarAuthorization::notDetermined;
    const bool anyReadable = std::ranges::any_of(files, [](const CalendarFile& f) {
        QFile file(f.path);
        return file.open(QIODevice::ReadOnly);
    });
    return anyReadable ? CalendarAuthorization::fullAccess : CalendarAuthorization::denied;
}

Task<Result<bool>> IcalCalendarStore::requestFullAccess() {
    // Nothing to prompt for: the answer is whether the files can be read.
    co_return authorizationStatus() == CalendarAuthorization::fullAccess;
}

std::unique_ptr<CalendarDatabase> IcalCalendarStore::newDatabase() {
    // A named file is watched through its folder: editors save by replacing the file.
    QStringList watched;
    for (const QString& source : options_.sources) {
        const QFileInfo info(source);
        const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
        if (!watched.contains(folder)) watched.append(folder);
    }
    return std::make_unique<IcalCalendarDatabase>(
        [options = options_] { return calendarFiles(options); }, watched, options_.evolutionFolder, options_.maxFileBytes, watcher_, log_);
}

}  // namespace platform
