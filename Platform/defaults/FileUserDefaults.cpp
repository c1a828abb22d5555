#include "Platform/defaults/FileUserDefaults.h"

#include "Platform/defaults/Constants.h"
#include "Platform/defaults/FileDefaultsDomain.h"

#include <vector>

namespace platform {

FileUserDefaults::FileUserDefaults(QString folder, QString standardName, FileSystem& fileSystem, Queue& queue,
                                   SystemLog* log)
    : folder_(std::move(folder)),
      standardName_(std::move(standardName)),
      fileSystem_(fileSystem),
      queue_(queue),
      log_(log) {}

FileUserDefaults::~FileUserDefaults() = default;

QString FileUserDefaults::filePath(const QString& name) const {
    const QByteArray fileName = name.toUtf8().toPercentEncoding();
    return folder_ + u'/' + QString::fromLatin1(fileName) + kDefaultsFileExtension;
}

DefaultsDomain& FileUserDefaults::standard() { return domain(standardName_); }

DefaultsDomain& FileUserDefaults::domain(const QString& name) {
    std::lock_guard lock(mutex_);
    auto& slot = domains_[name];
    if (!slot)
        slot = std::make_unique<FileDefaultsDomain>(name, filePath(name), fileSystem_, queue_, log_,
                                                    [failures = saveFailures_](const QString& text) { failures->notify(text); });
    return *slot;
}

Subscription FileUserDefaults::observeSaveFailures(SaveFailureObserver observer) {
    return saveFailures_->add(std::move(observer));
}

void FileUserDefaults::synchronizeAll() {
    std::vector<FileDefaultsDomain*> domains;
    {
        std::lock_guard lock(mutex_);
        for (auto& [name, domain] : domains_) domains.push_back(domain.get());
    }
    for (FileDefaultsDomain* domain : domains) domain->synchronize();
}

}  // namespace platform
