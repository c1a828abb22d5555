#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/defaults/UserDefaults.h"

#include <map>
#include <memory>
#include <mutex>

namespace platform {

class FileDefaultsDomain;
class FileSystem;
class Queue;
class SystemLog;

// Domains kept as binary property lists in one folder, "<folder>/<domain name>.plist"; the
// standard domain is the one named `standardName`.
class FileUserDefaults final : public UserDefaults {
public:
    // `queue` runs the delayed writes; failed writes are told in `log` (optional). All three
    // outlive this object.
    FileUserDefaults(QString folder, QString standardName, FileSystem& fileSystem, Queue& queue,
                     SystemLog* log = nullptr);
    ~FileUserDefaults() override;

    DefaultsDomain& standard() override;
    DefaultsDomain& domain(const QString& name) override;
    void synchronizeAll() override;
    Subscription observeSaveFailures(SaveFailureObserver observer) override;

    // Where the domain `name` is kept. Characters other than letters, digits and "-._~" are
    // percent-encoded, so every name stays one file inside the folder.
    QString filePath(const QString& name) const;

private:
    const QString folder_;
    const QString standardName_;
    FileSystem& fileSystem_;
    Queue& queue_;
    SystemLog* const log_;
    // Shared with the domains' writers, which may finish a write after this object is gone.
    const std::shared_ptr<Subscribers<QString>> saveFailures_ = std::make_shared<Subscribers<QString>>();
    std::mutex mutex_;
    std::map<QString, std::unique_ptr<FileDefaultsDomain>> domains_;
};

}  // namespace platform
