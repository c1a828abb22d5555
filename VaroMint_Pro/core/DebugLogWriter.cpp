#include "VaroMint_Pro/core/DebugLogWriter.h"

#include "Platform/exec/Queue.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"


namespace varomint {

DebugLogWriter::DebugLogWriter(platform::FileSystem& fileSystem, const platform::Locations& locations,
                               platform::Queue& queue)
    : fileSystem_(fileSystem), locations_(locations), queue_(queue) {
    pending_.reserve(kFlushLineCount);
}

DebugLogWriter::~DebugLogWriter() { pendingFlush_.cancel(); }

void DebugLogWriter::beginSession(const QString& header) {
    sessionBegun_ = true;
    if (file_) {
        file_->close();
        file_.reset();
    }
    const auto path = filePath();
    const auto previous = filePath(kPreviousFileName);
    if (!path || !previous) return;
    // An instance still running from the last session (one this launch replaces) keeps writing
    // into its file under the rotated name.
    if (fileSystem_.exists(*path)) {
        (void)fileSystem_.remove(*previous);
        if (!fileSystem_.move(*path, *previous)) (void)fileSystem_.remove(*path);
    }
    if (!fileSystem_.createFile(*path)) return;
    if (!openFile(*path)) return;
    if (!file_->write(header.toUtf8()) || !file_->synchronize()) {
        file_.reset();
        return;
    }
    flush();
}

void DebugLogWriter::append(QString line) {
    pending_.push_back(std::move(line));
    pendingFlush_.cancel();
    if (pending_.size() >= std::size_t(kFlushLineCount)) {
        pendingFlush_ = {};
        flush();
        return;
    }
    // Each new line pushes the timed flush back.
    pendingFlush_ = queue_.postAfter(kFlushDelay, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->flush();
    });
}

void DebugLogWriter::flush() {
    if (pending_.empty() || !sessionBegun_) return;
    QString text;
    for (const QString& line : pending_) {
        text += line;
        text += QLatin1Char('\n');
    }
    pending_.clear();  // keeps the capacity for the next batch
    const QByteArray data = text.toUtf8();
    if (!file_) {
        const auto path = filePath();
        if (!path) return;
        if (!fileSystem_.exists(*path) && !fileSystem_.createFile(*path)) return;
        if (!openFile(*path)) return;
    }
    (void)file_->write(data);
}

void DebugLogWriter::flushAndSync() {
    pendingFlush_.cancel();
    pendingFlush_ = {};
    flush();
    if (file_) (void)file_->synchronize();
}

std::optional<QString> DebugLogWriter::existingFilePath() const {
    const auto path = filePath();
    if (path && fileSystem_.exists(*path)) return path;
    return std::nullopt;
}

std::optional<QString> DebugLogWriter::filePath(QLatin1StringView name) const {
    // A private per-user folder, so the fixed name cannot be planted or redirected by others.
    const auto folder = locations_.temporary();
    if (!folder) return std::nullopt;
    return *folder + QLatin1Char('/') + name;
}

bool DebugLogWriter::openFile(const QString& path) {
    auto opened = fileSystem_.openForAppend(path);
    if (!opened) return false;
    file_ = std::move(*opened);
    return true;
}

}  // namespace varomint
