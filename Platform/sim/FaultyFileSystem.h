#pragma once

#include "Platform/core/Types.h"
#include "Platform/files/FileSystem.h"

#include <QLatin1StringView>

#include <memory>

namespace platform::sim {

class Faults;
struct FaultAction;

// Real files with injected failures: each call first consults its fault point ("fs.read", ...,
// FaultPoints.h) with the path, so a test can deny access even when it runs as root.
class FaultyFileSystem final : public FileSystem {
public:
    struct Options {
        Cb<Duration> passTime;  // a delay lets this much time pass inside the call
        Fn onHang;              // a hang; by default the call waits until the faults release it
    };

    FaultyFileSystem(std::unique_ptr<FileSystem> inner, std::weak_ptr<Faults> faults, Options options = {});
    ~FaultyFileSystem() override;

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

    // Shared with the append files it opens, which may outlive it.
    class Injector;

private:
    std::unique_ptr<FileSystem> inner_;
    std::shared_ptr<Injector> injector_;
};

}  // namespace platform::sim
