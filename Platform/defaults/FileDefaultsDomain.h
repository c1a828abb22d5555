#pragma once

#include "Platform/defaults/InMemoryDefaultsDomain.h"

#include <functional>
#include <memory>

namespace platform {

class FileSystem;
class Queue;
class SystemLog;

// A domain kept in a binary property-list file. The file is read when the domain is built and
// written atomically kDefaultsWriteDelay after the last change (each change pushes the write
// back, but not past kDefaultsLongestWriteDelay after the first unsaved one), at once by
// synchronize(), and on destruction when changes are pending. The first failed write of a
// streak is told in the system log (on standard error when there is none) and to `onSaveFailure`.
// Temporary files that interrupted
// writes left beside the file are removed when the domain is built.
//
// A file that cannot be read as a dictionary leaves the domain empty; it is kept as it is until
// the first write, which first moves it aside to "<file>.corrupt" (or a numbered variant). If
// that move fails, nothing is written over it.
class FileDefaultsDomain final : public InMemoryDefaultsDomain {
public:
    // `queue` runs the delayed write; `fileSystem`, `queue` and `log` (optional) outlive the domain.
    // `onSaveFailure` (optional) hears the text of each streak's first failure, on the saving
    // thread.
    FileDefaultsDomain(QString name, QString filePath, FileSystem& fileSystem, Queue& queue, SystemLog* log = nullptr,
                       std::function<void(const QString&)> onSaveFailure = {});
    ~FileDefaultsDomain() override;

    QString filePath() const;
    // Set when the file existed but could not be read (it is set aside before the first write).
    std::optional<DefaultsLoadFailure> loadFailure() const override;
    bool loadFailed() const { return loadFailure().has_value(); }
    bool synchronize() override;

private:
    class Writer;

    void persistentChanged(std::uint64_t generation, const ValueMap& persistent) override;

    std::shared_ptr<Writer> writer_;
};

}  // namespace platform
