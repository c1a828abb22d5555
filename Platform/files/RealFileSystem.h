#pragma once

#include "Platform/files/FileSystem.h"

namespace platform {

// The local file system through POSIX calls. Symbolic links are never followed when removing,
// copying or reading attributes, so a link inside a folder never leads an operation outside it.
class RealFileSystem final : public FileSystem {
public:
    bool exists(const QString& path) const override;
    std::optional<bool> isDirectory(const QString& path) const override;
    Result<QStringList> list(const QString& path) const override;
    Result<qint64> directoryEntryCount(const QString& path) const override;
    Result<void> createDirectory(const QString& path, std::optional<unsigned> permissions = {}) override;
    Result<void> remove(const QString& path) override;
    Result<void> move(const QString& from, const QString& to) override;
    Result<void> copy(const QString& from, const QString& to) override;
    Result<QByteArray> read(const QString& path, qint64 maxBytes = -1) const override;
    Result<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) const override;
    Result<void> createFile(const QString& path, const QByteArray& data = {}) override;
    Result<void> writeAtomically(const QString& path, const QByteArray& data) override;
    Result<std::unique_ptr<AppendFile>> openForAppend(const QString& path) override;
    Result<void> createSymbolicLink(const QString& path, const QString& target) override;
    Result<QString> destinationOfSymbolicLink(const QString& path) const override;
    Result<QString> resolvedPath(const QString& path) const override;
    Result<FileAttributes> attributes(const QString& path) const override;
    Result<void> setPermissions(const QString& path, unsigned permissions) override;
    Result<qint64> availableSpace(const QString& path) const override;
};

}  // namespace platform
