#pragma once

#include "Platform/exec/WorkItem.h"

#include <QLatin1StringView>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class AppendFile;
class FileSystem;
class Locations;
class Queue;
}  // namespace platform

namespace varomint {

// The buffer and the file of the debug log. Every member runs on the log's serial queue,
// which owns all of this state; nothing here locks.
//
// Lines wait in a buffer and reach the file in batches: at once when 200 are waiting, else
// 0.1 s after the last one. The file lives in the user's private temporary folder.
class DebugLogWriter : public std::enable_shared_from_this<DebugLogWriter> {
public:
    static constexpr QLatin1StringView kFileName{"VaroMintPro-Debug.log"};
    static constexpr int kFlushLineCount = 200;
    static constexpr std::chrono::milliseconds kFlushDelay{100};

    DebugLogWriter(platform::FileSystem& fileSystem, const platform::Locations& locations, platform::Queue& queue);
    ~DebugLogWriter();
    DebugLogWriter(const DebugLogWriter&) = delete;
    DebugLogWriter& operator=(const DebugLogWriter&) = delete;

    // Starts this launch's file: drops what is pending, replaces any earlier file and writes
    // `header` to it, forced to disk.
    void beginSession(const QString& header);
    void append(QString line);
    // Writes the pending lines at the end of the file; a batch that cannot be written is lost.
    void flush();
    // Cancels the timed flush, flushes, then forces the file to disk.
    void flushAndSync();
    // The log file's path when a file exists there.
    std::optional<QString> existingFilePath() const;

private:
    std::optional<QString> filePath() const;
    bool openFile(const QString& path);

    platform::FileSystem& fileSystem_;
    const platform::Locations& locations_;
    platform::Queue& queue_;
    std::vector<QString> pending_;
    platform::WorkItem pendingFlush_;
    std::unique_ptr<platform::AppendFile> file_;
};

}  // namespace varomint
