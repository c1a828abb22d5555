#pragma once

#include "Corvalle/controls/SettingsStepMotion.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace corvalle {

// Dots with a caption under each and lines between them that share the width. [main]
class SettingsLabeledStepIndicator : public QWidget {
    Q_OBJECT

public:
    SettingsLabeledStepIndicator(QStringList steps, int currentStep, QColor activeColor, QColor inactiveColor,
                                 double dotSize, bool animated = true, QWidget* parent = nullptr);

    void setCurrentStep(int step);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList steps_;
    int current_;
    QColor active_;
    QColor inactive_;
    double dotSize_;
    SettingsStepMotion motion_;
};

}  // namespace corvalle
