#pragma once

#include "Corvalle/controls/ValueBinding.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace corvalle {
class SettingsPrimaryButton;
class SettingsSecondaryButton;
}  // namespace corvalle

namespace quellarix {
class SystemPermissions;
}

namespace varomint {

// The step-by-step explanation of the permissions the system will ask for. The step belongs to
// the presenter; the sheet reads it, writes it on Back and Next, and says it is finished through
// `onFinished`, never closing itself. [main]
class PermissionPreflightSheet : public QWidget {
    Q_OBJECT

public:
    // The steps are those of `permissions`' state, and follow it.
    PermissionPreflightSheet(std::shared_ptr<corvalle::ValueBinding<int>> step, std::function<void()> onFinished,
                             quellarix::SystemPermissions& permissions, QWidget* parent = nullptr);

    int currentIndex() const;

    QLabel* counterLabel() const { return counter_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* promptLabel() const { return prompt_; }
    QLabel* whyLabel() const { return why_; }
    QLabel* reassuranceLabel() const { return reassurance_; }
    corvalle::SettingsSecondaryButton* backButton() const { return back_; }
    // Hidden on steps without a request.
    corvalle::SettingsSecondaryButton* requestButton() const { return request_; }
    corvalle::SettingsSecondaryButton* skipButton() const { return skip_; }
    corvalle::SettingsPrimaryButton* primaryButton() const { return primary_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void refresh();
    void goBack();
    void goForward();
    void runRequest();

    std::shared_ptr<corvalle::ValueBinding<int>> step_;
    std::function<void()> onFinished_;
    quellarix::SystemPermissions& permissions_;
    // The number of steps at the last refresh; the desktop decides which exist.
    int count_ = 1;
    QWidget* iconTile_ = nullptr;
    QLabel* counter_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLabel* why_ = nullptr;
    QLabel* reassurance_ = nullptr;
    corvalle::SettingsSecondaryButton* back_ = nullptr;
    corvalle::SettingsSecondaryButton* request_ = nullptr;
    corvalle::SettingsSecondaryButton* skip_ = nullptr;
    corvalle::SettingsPrimaryButton* primary_ = nullptr;
};

}  // namespace varomint
