#pragma once

#include "Platform/files/FileSystem.h"

#include <functional>

namespace platform {

// The local file system through POSIX calls. Symbolic links are never followed when removing,
// copying or reading attributes, so a link inside a folder never leads an operation outside it.
class RealFileSystem final : public FileSystem {
public:
    // Forces what was written to an open file or folder onto the disk, as fsync() does: 0, or -1
    // with errno set. A test passes its own to watch when data is made durable.
    using SyncCall = std::function<int(int descriptor)>;

    RealFileSystem();
    explicit RealFileSystem(SyncCall sync);

    bool exists(const QString& path) const override;
    std::optional<bool> isDirectory(const QString& path) const override;
    [[nodiscard]] Result<QStringList> list(const QString& path) const override;
    [[nodiscard]] Result<qint64> directoryEntryCount(const QString& path) const override;
    [[nodiscard]] Result<void> createDirectory(const QString& path, std::optional<unsigned> permissions = {}) override;
    [[nodiscard]] Result<void> remove(const QString& path) override;
    [[nodiscard]] Result<void> move(const QString& from, const QString& to) override;
    [[nodiscard]] Result<void> copy(const QString& from, const QString& to) override;
    [[nodiscard]] Result<QByteArray> read(const QString& path, qint64 maxBytes = -1) const override;
    [[nodiscard]] Result<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) const override;
    [[nodiscard]] Result<void> createFile(const QString& path, const QByteArray& data = {}) override;
    [[nodiscard]] Result<void> writeAtomically(const QString& path, const QByteArray& data) override;
    [[nodiscard]] Result<std::unique_ptr<AppendFile>> openForAppend(const QString& path) override;
    [[nodiscard]] Result<void> createSymbolicLink(const QString& path, const QString& target) override;
    [[nodiscard]] Result<QString> destinationOfSymbolicLink(const QString& path) const override;
    [[nodiscard]] Result<QString> resolvedPath(const QString& path) const override;
    [[nodiscard]] Result<FileAttributes> attributes(const QString& path) const override;
    [[nodiscard]] Result<void> setPermissions(const QString& path, unsigned permissions) override;
    [[nodiscard]] Result<qint64> availableSpace(const QString& path) const override;

private:
    SyncCall sync_;
};

}  // namespace platform
