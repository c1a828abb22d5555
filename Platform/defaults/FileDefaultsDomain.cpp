#include "Platform/defaults/FileDefaultsDomain.h"

#include "Platform/codec/Plist.h"
#include "Platform/defaults/Constants.h"
#include "Platform/exec/Queue.h"
#include "Platform/files/FileSystem.h"

#include <QFileInfo>

#include <utility>

namespace platform {

// Owns the file: the pending state, the delayed write and the writing itself. Delayed work
// holds it weakly, so it may outlive the domain only while such work runs.
class FileDefaultsDomain::Writer : public std::enable_shared_from_this<Writer> {
public:
    Writer(QString path, FileSystem& fileSystem, Queue& queue)
        : path_(std::move(path)), fileSystem_(fileSystem), queue_(queue) {}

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

    void changed(std::uint64_t generation, const ValueMap& persistent) {
        {
            std::lock_guard lock(stateMutex_);
            // Writers on several threads may report out of order; the latest state wins.
            if (generation <= pendingGeneration_) return;
            pendingGeneration_ = generation;
            pending_ = persistent;
        }
        // Posted outside the lock: a queue may run or drop work while we would hold it.
        std::weak_ptr<Writer> weak = weak_from_this();
        WorkItem item = queue_.postAfter(kDefaultsWriteDelay, [weak] {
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
        if (setAside && !moveAside()) return false;
        if (!write(state)) return false;
        std::lock_guard lock(stateMutex_);
        mustSetAside_ = false;
        writtenGeneration_ = generation;
        if (writtenGeneration_ == pendingGeneration_) pending_ = {};  // nothing left to hold on to
        return true;
    }

private:
    bool write(const ValueMap& state) {
        const auto bytes = plist::writeBinary(Value(state));
        if (!bytes) return false;
        const QString folder = QFileInfo(path_).path();
        if (!fileSystem_.isDirectory(folder).value_or(false) && !fileSystem_.createDirectory(folder)) return false;
        return fileSystem_.writeAtomically(path_, *bytes).has_value();
    }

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
    bool moveAside() {
        if (!fileSystem_.exists(path_)) return true;
        const auto target = asidePath();
        return target && fileSystem_.move(path_, *target).has_value();
    }

    const QString path_;
    FileSystem& fileSystem_;
    Queue& queue_;

    std::mutex writeMutex_;  // one write at a time, each of the newest state
    mutable std::mutex stateMutex_;
    ValueMap pending_;
    std::uint64_t pendingGeneration_ = 0;
    std::uint64_t writtenGeneration_ = 0;
    bool mustSetAside_ = false;
    std::optional<DefaultsLoadFailure> loadFailure_;
    WorkItem delayed_;
};

FileDefaultsDomain::FileDefaultsDomain(QString name, QString filePath, FileSystem& fileSystem, Queue& queue)
    : InMemoryDefaultsDomain(std::move(name)),
      writer_(std::make_shared<Writer>(std::move(filePath), fileSystem, queue)) {
    loadPersistent(writer_->load());
}

FileDefaultsDomain::~FileDefaultsDomain() { writer_->flush(); }

QString FileDefaultsDomain::filePath() const { return writer_->path(); }

std::optional<DefaultsLoadFailure> FileDefaultsDomain::loadFailure() const { return writer_->loadFailure(); }

bool FileDefaultsDomain::synchronize() { return writer_->flush(); }

void FileDefaultsDomain::persistentChanged(std::uint64_t generation, const ValueMap& persistent) {
    writer_->changed(generation, persistent);
}

}  // namespace platform
