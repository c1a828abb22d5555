#pragma once

#include "Corvalle/controls/SettingsSection.h"

#include <chrono>
#include <memory>

namespace corvalle {
class SettingsPicker;
class SettingsPrimaryButton;
class SettingsRow;
class SettingsToggle;
}  // namespace corvalle

namespace platform {
class Platform;
}

namespace varomint {

class UpdateServiceProtocol;

// The about page's "Updates" section: status, automatic checks, channel and a check by hand.
// Follows the service's state while shown. Where the program does not update itself, it says how
// it is updated. [main]
class UpdateSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kCheckingShownFor{2};

    explicit UpdateSection(UpdateServiceProtocol& service, QWidget* parent = nullptr,
                           platform::Platform* platform = nullptr);
    ~UpdateSection() override;

    QString statusText() const;
    QString lastCheckText() const;
    bool isCheckNowEnabled() const;
    bool isChecking() const { return isChecking_; }
    void pressCheckNow();

    corvalle::SettingsToggle* automaticToggle() const { return automatic_; }
    corvalle::SettingsPicker* channelPicker() const { return channel_; }
    corvalle::SettingsPrimaryButton* checkNowButton() const { return checkNow_; }

private:
    void refresh();
    void showStatus();

    platform::Platform& platform_;
    UpdateServiceProtocol& service_;
    bool isChecking_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Holds the status row, made again when the status text changes.
    QWidget* status_ = nullptr;
    QString shownStatus_;
    corvalle::SettingsToggle* automatic_ = nullptr;
    corvalle::SettingsPicker* channel_ = nullptr;
    corvalle::SettingsRow* checkRow_ = nullptr;
    corvalle::SettingsPrimaryButton* checkNow_ = nullptr;
};

}  // namespace varomint
