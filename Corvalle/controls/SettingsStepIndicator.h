#pragma once

#include "Corvalle/controls/SettingsStepMotion.h"

#include <QColor>
#include <QWidget>

namespace corvalle {

// A row of dots, one per step: reached steps in the active colour, the current one enlarged.
// [main]
class SettingsStepIndicator : public QWidget {
    Q_OBJECT

public:
    SettingsStepIndicator(int totalSteps, int currentStep, QColor activeColor, QColor inactiveColor, double dotSize,
                          double spacing, bool animated = true, QWidget* parent = nullptr);

    void setCurrentStep(int step);
    int currentStep() const { return current_; }
    const SettingsStepMotion& motion() const { return motion_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int total_;
    int current_;
    QColor active_;
    QColor inactive_;
    double dotSize_;
    double spacing_;
    SettingsStepMotion motion_;
};

}  // namespace corvalle
