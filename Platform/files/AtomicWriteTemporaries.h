#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace platform {

class FileSystem;

// The temporaries FileSystem::writeAtomically and FileSystem::copy write beside a file or folder
// before renaming them into place, ".<name>.<random hex>.tmp". One that stays behind is a write
// that was cut short; the real file system keeps its own locked while it writes it.

// A temporary this old is no write in progress, even on a slow disk.
inline constexpr std::chrono::minutes kAtomicWriteTemporaryStaleAge{1};

QString atomicWriteTemporaryName(const QString& name, quint64 random);
// The name of the file that `entryName` was the temporary of; nothing for any other name.
std::optional<QString> atomicWriteTarget(const QString& entryName);
// Removes the regular files in `folder` that are temporaries of the names `isOwn` accepts and
// were last modified before `staleBefore`; nothing else is touched. Returns how many went.
int removeStaleAtomicWriteTemporaries(FileSystem& fileSystem, const QString& folder,
                                      const std::function<bool(const QString&)>& isOwn, const QDateTime& staleBefore);

}  // namespace platform
