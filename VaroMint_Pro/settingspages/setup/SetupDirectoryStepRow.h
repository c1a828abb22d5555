#pragma once

#include "VaroMint_Pro/settingspages/setup/SetupDirectoryStep.h"

#include <QWidget>

class QLabel;

namespace corvalle {
class SettingsSecondaryButton;
}

namespace varomint {

// One row of the set-up directory: the step's number, symbol, title and description, and the
// button that runs its action or opens the tab and row it names. [main]
class SetupDirectoryStepRow : public QWidget {
    Q_OBJECT

public:
    SetupDirectoryStepRow(SetupDirectoryStep step, int index, QWidget* parent = nullptr);

    const SetupDirectoryStep& step() const { return step_; }
    int index() const { return index_; }
    // The step's action when it has one, else the settings window's jump to its tab and row.
    void activate() const;

    QLabel* numberLabel() const { return number_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* descriptionLabel() const { return description_; }
    corvalle::SettingsSecondaryButton* button() const { return button_; }

private:
    SetupDirectoryStep step_;
    int index_;
    QLabel* number_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* description_ = nullptr;
    corvalle::SettingsSecondaryButton* button_ = nullptr;
};

}  // namespace varomint
