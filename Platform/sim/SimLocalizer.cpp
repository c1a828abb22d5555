#include "Platform/sim/SimLocalizer.h"

namespace platform::sim {

SimLocalizer::SimLocalizer(QStringList preferredLanguages) : languages_(std::move(preferredLanguages)) {}

QString SimLocalizer::localized(const QString& english, const QString& comment) const {
    std::lock_guard lock(mutex_);
    if (const auto it = table_.constFind({english, comment}); it != table_.constEnd()) return *it;
    if (const auto it = table_.constFind({english, QString()}); it != table_.constEnd()) return *it;
    return english;
}

QStringList SimLocalizer::preferredLanguages() const {
    std::lock_guard lock(mutex_);
    return languages_;
}

void SimLocalizer::setTranslation(const QString& english, const QString& translation, const QString& comment) {
    std::lock_guard lock(mutex_);
    table_.insert({english, comment}, translation);
}

void SimLocalizer::setPreferredLanguages(QStringList languages) {
    std::lock_guard lock(mutex_);
    languages_ = std::move(languages);
}

void SimLocalizer::clear() {
    std::lock_guard lock(mutex_);
    table_.clear();
}

}  // namespace platform::sim
