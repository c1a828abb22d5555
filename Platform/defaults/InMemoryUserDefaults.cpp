#include "Platform/defaults/InMemoryUserDefaults.h"

#include "Platform/defaults/InMemoryDefaultsDomain.h"

namespace platform {

InMemoryUserDefaults::InMemoryUserDefaults(QString standardName) : standardName_(std::move(standardName)) {}

InMemoryUserDefaults::~InMemoryUserDefaults() = default;

DefaultsDomain& InMemoryUserDefaults::standard() { return domain(standardName_); }

DefaultsDomain& InMemoryUserDefaults::domain(const QString& name) {
    std::lock_guard lock(mutex_);
    auto& slot = domains_[name];
    if (!slot) slot = std::make_unique<InMemoryDefaultsDomain>(name);
    return *slot;
}

}  // namespace platform
