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
#include <limits>
#include <mutex>
#include <utility>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Saves come as bursts of writes and renames; one notification per burst is enough.
constexpr Duration kTreeLatency = 250ms;

void debug(SystemLog& log, const QString& text) {
    log.log(QString(kCalendarLogSubsystem), QString(kCalendarLogCategory), SystemLog::Type::debug, text);
}

// `events` by start, those without one first, in their order otherwise. Each start is turned
// into an instant once: comparing local times converts them on every comparison.
std::vector<CalendarEvent> sortedByStart(std::vector<CalendarEvent> events) {
    std::vector<std::pair<qint64, std::size_t>> keys;
    keys.reserve(events.size());
    for (std::size_t i = 0; i < events.size(); ++i)
        keys.emplace_back(events[i].start ? events[i].start->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min(), i);
    std::ranges::stable_sort(keys, {}, &std::pair<qint64, std::size_t>::first);
    std::vector<CalendarEvent> sorted;
    sorted.reserve(events.size());
    for (const auto& key : keys) sorted.push_back(std::move(events[key.second]));
    return sorted;
}

// A named file is watched through its folder: editors save by replacing the file.
QStringList watchedFolders(const QStringList& sources) {
    QStringList watched;
    for (const QString& source : sources) {
        const QFileInfo info(source);
        const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
        if (!watched.contains(folder)) watched.append(folder);
    }
    return watched;
}

}  // namespace

// The files and folders the user named, shared by the store and its live databases.
struct IcalCalendarStore::NamedSources {
    explicit NamedSources(QStringList initial) : sources(std::move(initial)) {}

    QStringList current() const {
        std::lock_guard lock(mutex);
        return sources;
    }

    mutable std::mutex mutex;
    QStringList sources;
    Subscribers<> changed;
};

namespace {

class IcalCalendarDatabase final : public CalendarDatabase {
public:
    IcalCalendarDatabase(IcalCalendarStore::Options options, std::shared_ptr<IcalCalendarStore::NamedSources> named,
                         FolderWatcher& watcher, SystemLog& log)
        : options_(std::move(options)),
          named_(std::move(named)),
          evolutionFolder_(options_.evolutionFolder),
          maxFileBytes_(options_.maxFileBytes),
          watcher_(watcher),
          log_(log) {
        options_.sources = named_->current();
        watched_ = watchedFolders(options_.sources);
        // A new list of named files is read from the next query on, and watched in place of the old.
        sourcesChanged_ = named_->changed.add([this] {
            options_.sources = named_->current();
            watched_ = watchedFolders(options_.sources);
            if (watching_) {
                for (Subscription& s : watches_) s.cancel();
                std::ranges::move(watches_, std::back_inserter(retiredWatches_));
                watches_.clear();
                watchNamed();
            }
            changed_.notify();
        });
    }

    std::vector<CalendarEvent> events(const QDateTime& start, const QDateTime& end) override {
        if (watching_ && !watchingEvolutionTree_) watchEvolution();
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
        return sortedByStart(std::move(all));
    }

    Subscription onChanged(Cb<> onChange) override {
        if (!watching_) startWatching();
        return changed_.add(std::move(onChange));
    }

private:
    // Evolution calendars made since the database was created count too.
    std::vector<IcalCalendarStore::CalendarFile> currentFiles() const { return IcalCalendarStore::calendarFiles(options_); }

    void startWatching() {
        watching_ = true;
        watchNamed();
        watchEvolution();
    }

    void watchNamed() {
        for (const QString& folder : watched_)
            if (auto s = watcher_.watchNode(folder, [this] { changed_.notify(); })) watches_.push_back(std::move(*s));
    }

    // Evolution's folder may only appear once the user makes a first calendar: until then the
    // nearest folder above it is watched, and the tree from the first query after it appeared
    // (a receiver queries after each report).
    void watchEvolution() {
        if (evolutionFolder_.isEmpty()) return;
        auto onEvent = [this] { changed_.notify(); };
        if (auto s = watcher_.watchTree(evolutionFolder_, kTreeLatency, onEvent)) {
            replaceEvolutionWatch(std::move(*s), evolutionFolder_);
            watchingEvolutionTree_ = true;
            return;
        }
        QString above = QFileInfo(evolutionFolder_).absolutePath();
        while (!QFileInfo(above).isDir() && above != QFileInfo(above).absolutePath()) above = QFileInfo(above).absolutePath();
        if (above == evolutionWatchPath_ && evolutionWatch_) return;
        if (auto s = watcher_.watchNode(above, std::move(onEvent))) replaceEvolutionWatch(std::move(*s), above);
    }

    // The query may run inside the old watch's own callback, so the old watch is cancelled but
    // kept (a few at most, one per folder level) rather than destroyed while it runs.
    void replaceEvolutionWatch(Subscription watch, const QString& path) {
        evolutionWatch_.cancel();
        retiredWatches_.push_back(std::move(evolutionWatch_));
        evolutionWatch_ = std::move(watch);
        evolutionWatchPath_ = path;
    }

    IcalCalendarStore::Options options_;
    const std::shared_ptr<IcalCalendarStore::NamedSources> named_;
    QStringList watched_;
    QString evolutionFolder_;
    qint64 maxFileBytes_;
    FolderWatcher& watcher_;
    SystemLog& log_;
    Subscribers<> changed_;
    bool watching_ = false;
    std::vector<Subscription> watches_;
    Subscription evolutionWatch_;
    QString evolutionWatchPath_;
    std::vector<Subscription> retiredWatches_;
    bool watchingEvolutionTree_ = false;
    // Last, so that it goes first: no change of sources reaches a half-destroyed database.
    Subscription sourcesChanged_;
};

}  // namespace

IcalCalendarStore::IcalCalendarStore(Options options, FolderWatcher& watcher, SystemLog& log)
    : options_(std::move(options)),
      named_(std::make_shared<NamedSources>(options_.sources)),
      watcher_(watcher),
      log_(log) {}

void IcalCalendarStore::setNamedSources(const QStringList& sources) {
    {
        std::lock_guard lock(named_->mutex);
        if (named_->sources == sources) return;
        named_->sources = sources;
    }
    named_->changed.notify();
}

QString IcalCalendarStore::defaultEvolutionFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/evolution/calendar");
}

std::vector<IcalCalendarStore::CalendarFile> IcalCalendarStore::calendarFiles() const {
    Options current = options_;
    current.sources = named_->current();
    return calendarFiles(current);
}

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

namespace {

bool readable(const IcalCalendarStore::CalendarFile& f) {
    QFile file(f.path);
    return file.open(QIODevice::ReadOnly);
}

}  // namespace

CalendarAuthorization IcalCalendarStore::authorizationStatus() const {
    const auto files = calendarFiles();
    if (files.empty()) return CalendarAuthorization::notDetermined;
    return std::ranges::any_of(files, readable) ? CalendarAuthorization::fullAccess : CalendarAuthorization::denied;
}

QStringList IcalCalendarStore::unreadableFiles() const {
    QStringList paths;
    for (const CalendarFile& f : calendarFiles())
        if (!readable(f)) paths.append(f.path);
    return paths;
}

Task<Result<bool>> IcalCalendarStore::requestFullAccess() {
    // Nothing to prompt for: the answer is whether the files can be read.
    co_return authorizationStatus() == CalendarAuthorization::fullAccess;
}

std::unique_ptr<CalendarDatabase> IcalCalendarStore::newDatabase() {
    return std::make_unique<IcalCalendarDatabase>(options_, named_, watcher_, log_);
}

}  // namespace platform
