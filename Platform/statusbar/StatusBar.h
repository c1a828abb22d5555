#pragma once

#include <memory>

namespace platform {

class StatusItem;

// The system status bar. [main]
class StatusBar {
public:
    static constexpr double kVariableLength = -1.0;

    virtual ~StatusBar() = default;
    virtual std::shared_ptr<StatusItem> createItem(double length) = 0;
    virtual void removeItem(const std::shared_ptr<StatusItem>& item) = 0;
};

}  // namespace platform
