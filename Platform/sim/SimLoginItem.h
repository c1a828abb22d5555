#pragma once

#include "Platform/loginitem/LoginItem.h"

#include <optional>

namespace platform::sim {

class Journal;

// A login item the test sets up and can make fail; each call that changes it is journalled as
// "loginItem.register" or "loginItem.unregister" with "ok". [main]
class SimLoginItem : public LoginItem {
public:
    explicit SimLoginItem(Journal& journal) : journal_(journal) {}

    Status status() const override { return status_; }
    [[nodiscard]] Result<void> registerMainApp() override;
    [[nodiscard]] Result<void> unregisterMainApp() override;

    void setStatus(Status status) { status_ = status; }
    // While set, every registration change fails with this error and changes nothing.
    void setFailure(std::optional<Error> failure) { failure_ = std::move(failure); }

private:
    [[nodiscard]] Result<void> change(Status to, const QString& kind);

    Journal& journal_;
    Status status_ = Status::notRegistered;
    std::optional<Error> failure_;
};

}  // namespace platform::sim
