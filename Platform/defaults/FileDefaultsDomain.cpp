#include "Platform/defaults/FileDefaultsDomain.h"

#include "Platform/codec/Plist.h"
#include "Platform/defaults/Constants.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Queue.h"
#include "Platform/files/AtomicWriteTemporaries.h"
#include "Platform/files/FileSystem.h"
#include "Platform/log/SystemLog.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace platform {

// Owns the file: the pending state, the delayed write and the writing itself. Delayed work
// holds it weakly, so it may outlive the domain only while such work runs.
class FileDefaultsDomain::Writer : public std::enable_shared_from_this<Writer> {
public:
    Writer(QString path, FileSystem& fileSystem, Queue& queue, SystemLog* log,
           std::function<void(const QString&)> onSaveFailure)
        : path_(std::move(path)), fileSystem_(fileSystem), queue_(queue), log_(log), onSaveFailure_(std::move(onSaveFailure)) {}

    const QString& path() const { return path_; }

    // The values the file holds, or nothing when it is missing; marks an unreadable file.
    ValueMap load() {
        if (!fileSystem_.exists(path_)) return {};
        auto bytes = fileSystem_.read(path_, plist::kMaxInputBytes);
        auto value = bytes ? plist::parse(*bytes) : Result<Value>(std::unexpected(bytes.error()));
        if (value && value->isMap()) return value->map();
        const QString reason = !value ? value.error().text : QStringLiteral("it does not hold a dictionary");
        std::lock_guard lock(stateMutex_);
        mustSetAside_ = true;
        loadFailure_ = DefaultsLoadFailure{path_, reason, asidePath().value_or(QString())};
        return {};
    }

    std::optional<DefaultsLoadFailure> loadFailure() const {
        std::lock_guard lock(stateMutex_);
        return loadFailure_;
    }

    // Writes cut short by a crash leave their temporary files beside ours; old ones go.
    void removeStaleTemporaries() {
        const QFileInfo file(path_);
        const QString name = file.fileName();
        const qint64 staleAge = std::chrono::seconds(kAtomicWriteTemporaryStaleAge).count();
        removeStaleAtomicWriteTemporaries(
            fileSystem_, file.path(), [&name](const QString& target) { return target == name; },
            queue_.clock().now().addSecs(-staleAge));
    }

    void changed(std::uint64_t generation, const ValueMap& persistent) {
        Duration delay{};
        {
            std::lock_guard lock(stateMutex_);
            // Writers on several threads may report out of order; the latest state wins.
            if (generation <= pendingGeneration_) return;
            pendingGeneration_ = generation;
            pending_ = persistent;
            // Each change pushes the write back, but never past the longest delay after the
            // first change that is not on disk, so changes that never pause are saved too.
            const Duration now = queue_.clock().uptime();
            if (!firstUnsaved_) firstUnsaved_ = now;
            delay = std::clamp<Duration>(*firstUnsaved_ + kDefaultsLongestWriteDelay - now, Duration::zero(),
                                         kDefaultsWriteDelay);
        }
        // Posted outside the lock: a queue may run or drop work while we would hold it.
        std::weak_ptr<Writer> weak = weak_from_this();
        WorkItem item = queue_.postAfter(delay, [weak] {
            if (auto writer = weak.lock()) writer->flush();
        });
        WorkItem superseded;
        {
            std::lock_guard lock(stateMutex_);
            if (generation == pendingGeneration_)
                superseded = std::exchange(delayed_, item);
            else
                superseded = item;
        }
        superseded.cancel();
    }

    // Writes the latest state if it is not on disk yet; false when that failed.
    bool flush() {
        std::lock_guard writing(writeMutex_);
        std::uint64_t generation = 0;
        ValueMap state;
        bool setAside = false;
        {
            std::lock_guard lock(stateMutex_);
            delayed_.cancel();
            if (pendingGeneration_ == writtenGeneration_) return true;
            generation = pendingGeneration_;
            state = pending_;
            setAside = mustSetAside_;
        }
        Result<void> written = setAside ? moveAside() : Result<void>();
        if (written) written = write(state);
        if (!written) {
            bool firstFailure = false;
            {
                std::lock_guard lock(stateMutex_);
                firstFailure = !std::exchange(failing_, true);
                // Later changes wait for a new window rather than each retrying at once.
                firstUnsaved_ = queue_.clock().uptime();
            }
            if (firstFailure) reportFailure(written.error());
            return false;
        }
        std::lock_guard lock(stateMutex_);
        failing_ = false;
        mustSetAside_ = false;
        writtenGeneration_ = generation;
        if (writtenGeneration_ == pendingGeneration_) {
            pending_ = {};  // nothing left to hold on to
            firstUnsaved_.reset();
        }
        return true;
    }

private:
    Result<void> write(const ValueMap& state) {
        const Result<QByteArray> bytes = plist::writeBinary(Value(state));
        if (!bytes) return std::unexpected(Error{bytes.error().domain, bytes.error().code, describe(bytes.error().text)});
        const QString folder = QFileInfo(path_).path();
        if (!fileSystem_.isDirectory(folder).value_or(false))
            if (Result<void> created = fileSystem_.createDirectory(folder); !created) return created;
        return fileSystem_.writeAtomically(path_, *bytes);
    }

    // Once per streak of failed writes: the settings live on in memory, the file keeps the
    // last ones that were saved, and a crash now would lose what changed since.
    void reportFailure(const Error& error) const {
        // File errors name the file already.
        const QString text = QStringLiteral("The settings could not be saved (%1); they stay in memory, and the file "
                                            "keeps the last settings saved")
                                 .arg(error.text);
        // Said once where the user can see it: the system log reaches standard error itself
        // where it is Qt's log, so it is written there only without one.
        if (log_) {
            log_->log(QString(kDefaultsLogSubsystem), QString(kDefaultsLogCategory), SystemLog::Type::error, text);
        } else {
            std::fprintf(stderr, "%s\n", text.toUtf8().constData());
            std::fflush(stderr);
        }
        if (onSaveFailure_) onSaveFailure_(text);
    }

    // A reason in the form the file system gives its own: "“<path>”: <why>".
    QString describe(const QString& why) const { return QStringLiteral("“%1”: %2").arg(path_, why); }

    // The first free name beside the file for keeping an unreadable copy.
    std::optional<QString> asidePath() const {
        for (int attempt = 1; attempt <= kDefaultsCorruptNameAttempts; ++attempt) {
            QString target = path_ + kDefaultsCorruptSuffix;
            if (attempt > 1) target += QStringLiteral("-%1").arg(attempt);
            if (!fileSystem_.exists(target)) return target;
        }
        return std::nullopt;
    }

    // Keeps an unreadable file under a free name beside it, never replacing an earlier one.
    Result<void> moveAside() {
        if (!fileSystem_.exists(path_)) return {};
        const std::optional<QString> target = asidePath();
        if (!target)
            return std::unexpected(Error{QString(kCocoaErrorDomain), kFileWriteFileExists,
                                         describe(QStringLiteral("unreadable, and no free name to set it aside"))});
        return fileSystem_.move(path_, *target);
    }

    const QString path_;
    FileSystem& fileSystem_;
    Queue& queue_;
    SystemLog* const log_;
    const std::function<void(const QString&)> onSaveFailure_;

    std::mutex writeMutex_;  // one write at a time, each of the newest state
    mutable std::mutex stateMutex_;
    ValueMap pending_;
    std::uint64_t pendingGeneration_ = 0;
    std::uint64_t writtenGeneration_ = 0;
    std::optional<Duration> firstUnsaved_;  // uptime of the first change not on disk
    bool failing_ = false;                 // the last write failed
    bool mustSetAside_ = false;
    std::optional<DefaultsLoadFailure> loadFailure_;
    WorkItem delayed_;
};

FileDefaultsDomain::FileDefaultsDomain(QString name, QString filePath, FileSystem& fileSystem, Queue& queue,
                                       SystemLog* log, std::function<void(const QString&)> onSaveFailure)
    : InMemoryDefaultsDomain(std::move(name)),
      writer_(std::make_shared<Writer>(std::move(filePath), fileSystem, queue, log, std::move(onSaveFailure))) {
    loadPersistent(writer_->load());
    writer_->removeStaleTemporaries();
}

FileDefaultsDomain::~FileDefaultsDomain() { writer_->flush(); }

QString FileDefaultsDomain::filePath() const { return writer_->path(); }

std::optional<DefaultsLoadFailure> FileDefaultsDomain::loadFailure() const { return writer_->loadFailure(); }

bool FileDefaultsDomain::synchronize() { return writer_->flush(); }

void FileDefaultsDomain::persistentChanged(std::uint64_t generation, const ValueMap& persistent) {
    writer_->changed(generation, persistent);
}

}  // namespace platform
