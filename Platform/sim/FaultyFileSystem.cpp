#include "Platform/sim/FaultyFileSystem.h"

#include "Platform/files/FileErrors.h"
#include "Platform/sim/FaultPoints.h"
#include "Platform/sim/Faults.h"

#include <atomic>

namespace platform::sim {

// Consults the fault table; delays and hangs happen here, failures are returned.
class FaultyFileSystem::Injector {
public:
    Injector(std::weak_ptr<Faults> faults, Options options) : faults_(std::move(faults)), options_(std::move(options)) {}

    // Once the file system is gone, its append files write without faults.
    void retire() { alive_.store(false, std::memory_order_release); }

    // The failure to report, or none when the call goes ahead.
    std::optional<Error> failure(QLatin1StringView point, const QString& path, bool writing,
                                 const QString& destination = {}, Value* response = nullptr) {
        const auto action = check(point, path, destination, response);
        if (!action) return std::nullopt;
        if (action->error) return *action->error;
        if (const auto code = action->value.toInteger()) return cocoaFileError(*code, path);
        return cocoaFileError(writing ? kFileWriteNoPermission : kFileReadNoPermission, path);
    }

    // For the calls that report no error: whether they fail ("nothing there").
    bool fails(QLatin1StringView point, const QString& path) { return check(point, path, {}).has_value(); }

private:
    // A fail action, after carrying out a delay or a hang.
    // A respond action leaves its value in `response`, where the call takes one.
    std::optional<FaultAction> check(QLatin1StringView point, const QString& path, const QString& destination,
                                     Value* response = nullptr) {
        if (!alive_.load(std::memory_order_acquire)) return std::nullopt;
        const auto faults = faults_.lock();
        if (!faults) return std::nullopt;
        ValueMap arguments{{QString(kFaultArgumentPath), path}};
        if (!destination.isEmpty()) arguments.insert(QString(kFaultArgumentDestination), destination);
        auto action = faults->check(QString(point), arguments);
        if (!action) return std::nullopt;
        switch (action->kind) {
        case FaultAction::Kind::fail: return action;
        case FaultAction::Kind::delay:
            if (options_.passTime && action->delay > Duration::zero()) options_.passTime(action->delay);
            return std::nullopt;
        case FaultAction::Kind::hang:
            if (options_.onHang) options_.onHang();
            else faults->waitWhileHung();
            return std::nullopt;
        case FaultAction::Kind::missing: return std::nullopt;
        case FaultAction::Kind::respond:
            if (response) *response = action->value;
            return std::nullopt;
        }
        return std::nullopt;
    }

    std::weak_ptr<Faults> faults_;
    Options options_;
    std::atomic<bool> alive_{true};
};

namespace {

class FaultyAppendFile final : public AppendFile {
public:
    FaultyAppendFile(std::unique_ptr<AppendFile> inner, std::shared_ptr<FaultyFileSystem::Injector> injector, QString path)
        : inner_(std::move(inner)), injector_(std::move(injector)), path_(std::move(path)) {}

    Result<void> write(const QByteArray& data) override {
        if (auto e = injector_->failure(kFsAppend, path_, true)) return std::unexpected(*e);
        return inner_->write(data);
    }
    Result<void> synchronize() override { return inner_->synchronize(); }
    void close() override { inner_->close(); }

private:
    std::unique_ptr<AppendFile> inner_;
    std::shared_ptr<FaultyFileSystem::Injector> injector_;
    QString path_;
};

}  // namespace

FaultyFileSystem::FaultyFileSystem(std::unique_ptr<FileSystem> inner, std::weak_ptr<Faults> faults, Options options)
    : inner_(std::move(inner)), injector_(std::make_shared<Injector>(std::move(faults), std::move(options))) {}

FaultyFileSystem::~FaultyFileSystem() { injector_->retire(); }

bool FaultyFileSystem::exists(const QString& path) const {
    return !injector_->fails(kFsExists, path) && inner_->exists(path);
}

std::optional<bool> FaultyFileSystem::isDirectory(const QString& path) const {
    if (injector_->fails(kFsIsDirectory, path)) return std::nullopt;
    return inner_->isDirectory(path);
}

Result<QStringList> FaultyFileSystem::list(const QString& path) const {
    if (auto e = injector_->failure(kFsList, path, false)) return std::unexpected(*e);
    return inner_->list(path);
}

Result<qint64> FaultyFileSystem::directoryEntryCount(const QString& path) const {
    if (auto e = injector_->failure(kFsDirectoryEntryCount, path, false)) return std::unexpected(*e);
    return inner_->directoryEntryCount(path);
}

Result<void> FaultyFileSystem::createDirectory(const QString& path, std::optional<unsigned> permissions) {
    if (auto e = injector_->failure(kFsCreateDirectory, path, true)) return std::unexpected(*e);
    return inner_->createDirectory(path, permissions);
}

Result<void> FaultyFileSystem::remove(const QString& path) {
    if (auto e = injector_->failure(kFsRemove, path, true)) return std::unexpected(*e);
    return inner_->remove(path);
}

Result<void> FaultyFileSystem::move(const QString& from, const QString& to) {
    if (auto e = injector_->failure(kFsMove, from, true, to)) return std::unexpected(*e);
    return inner_->move(from, to);
}

Result<void> FaultyFileSystem::copy(const QString& from, const QString& to) {
    if (auto e = injector_->failure(kFsCopy, from, true, to)) return std::unexpected(*e);
    return inner_->copy(from, to);
}

Result<QByteArray> FaultyFileSystem::read(const QString& path, qint64 maxBytes) const {
    if (auto e = injector_->failure(kFsRead, path, false)) return std::unexpected(*e);
    return inner_->read(path, maxBytes);
}

Result<QByteArray> FaultyFileSystem::readRegularFile(const QString& path, qint64 maxBytes) const {
    if (auto e = injector_->failure(kFsRead, path, false)) return std::unexpected(*e);
    return inner_->readRegularFile(path, maxBytes);
}

Result<void> FaultyFileSystem::createFile(const QString& path, const QByteArray& data) {
    if (auto e = injector_->failure(kFsCreateFile, path, true)) return std::unexpected(*e);
    return inner_->createFile(path, data);
}

Result<void> FaultyFileSystem::writeAtomically(const QString& path, const QByteArray& data) {
    if (auto e = injector_->failure(kFsWriteAtomically, path, true)) return std::unexpected(*e);
    return inner_->writeAtomically(path, data);
}

Result<std::unique_ptr<AppendFile>> FaultyFileSystem::openForAppend(const QString& path) {
    if (auto e = injector_->failure(kFsOpenForAppend, path, true)) return std::unexpected(*e);
    auto file = inner_->openForAppend(path);
    if (!file) return file;
    return std::make_unique<FaultyAppendFile>(std::move(*file), injector_, path);
}

Result<void> FaultyFileSystem::createSymbolicLink(const QString& path, const QString& target) {
    if (auto e = injector_->failure(kFsCreateSymbolicLink, path, true)) return std::unexpected(*e);
    return inner_->createSymbolicLink(path, target);
}

Result<QString> FaultyFileSystem::destinationOfSymbolicLink(const QString& path) const {
    if (auto e = injector_->failure(kFsDestinationOfSymbolicLink, path, false)) return std::unexpected(*e);
    return inner_->destinationOfSymbolicLink(path);
}

Result<QString> FaultyFileSystem::resolvedPath(const QString& path) const {
    if (auto e = injector_->failure(kFsResolvedPath, path, false)) return std::unexpected(*e);
    return inner_->resolvedPath(path);
}

Result<FileAttributes> FaultyFileSystem::attributes(const QString& path) const {
    if (auto e = injector_->failure(kFsAttributes, path, false)) return std::unexpected(*e);
    return inner_->attributes(path);
}

Result<void> FaultyFileSystem::setPermissions(const QString& path, unsigned permissions) {
    if (auto e = injector_->failure(kFsSetPermissions, path, true)) return std::unexpected(*e);
    return inner_->setPermissions(path, permissions);
}

Result<qint64> FaultyFileSystem::availableSpace(const QString& path) const {
    Value response;
    if (auto e = injector_->failure(kFsAvailableSpace, path, false, {}, &response)) return std::unexpected(*e);
    if (const auto bytes = response.toInteger()) return *bytes;
    return inner_->availableSpace(path);
}

}  // namespace platform::sim
