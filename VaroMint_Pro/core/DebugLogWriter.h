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
// 0.1 s after the last one. The file lives in the user's private temporary folder. Nothing
// reaches it before the launch's session begins (a start that hands over to a running instance
// never begins one, so it never touches that instance's file); the previous session's file is
// kept beside it as one rotated copy.
class DebugLogWriter : public std::enable_shared_from_this<DebugLogWriter> {
public:
    static constexpr QLatin1StringView kFileName{"VaroMintPro-Debug.log"};
    static constexpr QLatin1StringView kPreviousFileName{"VaroMintPro-Debug.previous.log"};
    static constexpr int kFlushLineCount = 200;
    static constexpr std::chrono::milliseconds kFlushDelay{100};

    DebugLogWriter(platform::FileSystem& fileSystem, const platform::Locations& locations, platform::Queue& queue);
    ~DebugLogWriter();
    DebugLogWriter(const DebugLogWriter&) = delete;
    DebugLogWriter& operator=(const DebugLogWriter&) = delete;

    // Starts this launch's file: the earlier file becomes the rotated copy (replacing an older
    // one), and the new file gets `header`, forced to disk, then the lines logged so far.
    void beginSession(const QString& header);
    void append(QString line);
    // Writes the pending lines at the end of the file; a batch that cannot be written is lost.
    void flush();
    // Cancels the timed flush, flushes, then forces the file to disk.
    void flushAndSync();
    // The log file's path when a file exists there.
    std::optional<QString> existingFilePath() const;

private:
    std::optional<QString> filePath(QLatin1StringView name = kFileName) const;
    bool openFile(const QString& path);

    platform::FileSystem& fileSystem_;
    const platform::Locations& locations_;
    platform::Queue& queue_;
    std::vector<QString> pending_;
    platform::WorkItem pendingFlush_;
    std::unique_ptr<platform::AppendFile> file_;
    bool sessionBegun_ = false;
};

}  // namespace varomint
