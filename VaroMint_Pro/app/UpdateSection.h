#pragma once

#include <QGroupBox>

#include <chrono>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace platform {
class Platform;
}

namespace varomint {

class UpdateServiceProtocol;
class UpdaterState;

// The settings window's updates section: status, automatic checks, channel and a check by
// hand. Follows the service's state while shown. Where the program does not update itself, it
// says how it is updated. [main]
class UpdateSection : public QGroupBox {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kCheckingShownFor{2};

    // Without a service it works on the shared update state.
    explicit UpdateSection(UpdateServiceProtocol* service = nullptr, QWidget* parent = nullptr,
                           platform::Platform* platform = nullptr);
    ~UpdateSection() override;

    QString statusText() const;
    QString lastCheckText() const;
    bool isCheckNowEnabled() const;
    bool isChecking() const { return isChecking_; }
    void pressCheckNow();

private:
    void refresh();

    platform::Platform& platform_;
    std::shared_ptr<UpdaterState> fallback_;
    UpdateServiceProtocol& service_;
    bool isChecking_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    QLabel* status_ = nullptr;
    QLabel* unavailable_ = nullptr;
    QCheckBox* automatic_ = nullptr;
    QComboBox* channel_ = nullptr;
    QLabel* lastCheck_ = nullptr;
    QPushButton* checkNow_ = nullptr;
};

}  // namespace varomint
