#pragma once

#include "Platform/defaults/UserDefaults.h"

#include <map>
#include <memory>
#include <mutex>

namespace platform {

class InMemoryDefaultsDomain;

// Domains that live only as long as this object (the simulator's, and tests').
class InMemoryUserDefaults final : public UserDefaults {
public:
    explicit InMemoryUserDefaults(QString standardName);
    ~InMemoryUserDefaults() override;

    DefaultsDomain& standard() override;
    DefaultsDomain& domain(const QString& name) override;
    void synchronizeAll() override {}

private:
    const QString standardName_;
    std::mutex mutex_;
    std::map<QString, std::unique_ptr<InMemoryDefaultsDomain>> domains_;
};

}  // namespace platform
